#include "desktop/map/editors/CHillNew.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "desktop/common/NumberBox.h"
#include "desktop/common/Units.h"
#include "desktop/common/ValueDialog.h"
#include "engine/config/databases/Database.h"
#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"

namespace fs = std::filesystem;

CHillNew::CHillNew(QWidget* parent, int mode, bool metric)
    : QDialog(parent),
      mode_(mode),
      metric_(metric),
      projects_(new QComboBox(this)),
      useProjectSizeBox_(new QCheckBox(QStringLiteral("Use project size for hillslope"), this)),
      lengthLabel_(new QLabel(metric ? QStringLiteral("Length (m)") : QStringLiteral("Length (ft)"), this)),
      lengthEdit_(new QLineEdit(this)),
      widthLabel_(new QLabel(metric ? QStringLiteral("Width (m)") : QStringLiteral("Width (ft)"), this)),
      widthEdit_(new QLineEdit(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)) {
    setWindowTitle(QStringLiteral("Add Hillslope"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(projects_);
    layout->addWidget(useProjectSizeBox_);
    auto* sizes = new QGridLayout;
    sizes->addWidget(lengthLabel_, 0, 0);
    sizes->addWidget(lengthEdit_, 0, 1);
    sizes->addWidget(widthLabel_, 1, 0);
    sizes->addWidget(widthEdit_, 1, 1);
    layout->addLayout(sizes);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &CHillNew::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(useProjectSizeBox_, &QCheckBox::toggled, this, &CHillNew::showSizes);

    for (const std::string& name : projectNames(gDirectories.getProjectsDir()))
        projects_->addItem(QString::fromStdString(name));
    projects_->setCurrentIndex(projects_->count() > 0 ? 0 : -1);
    useProjectSizeBox_->setChecked(true);
    showSizes(true);
    lengthEdit_->setText(ValueDialog::formatFloat(length_));
    widthEdit_->setText(ValueDialog::formatFloat(width_));
    projects_->setMinimumContentsLength(24);
}

std::vector<std::string> CHillNew::projectNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (it->is_regular_file(ec) && equalsIgnoringCase(p.extension().string(), ".prj"))
            names.push_back(p.stem().string());
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return compareNamesIgnoringCase(a, b) < 0; });
    return names;
}

float CHillNew::getLength() const { return metric_ ? length_ : feetToMeters(length_); }

float CHillNew::getWidth() const { return metric_ ? width_ : feetToMeters(width_); }

void CHillNew::showSizes(bool useProjectSize) {
    lengthLabel_->setVisible(!useProjectSize);
    lengthEdit_->setVisible(!useProjectSize);
    widthLabel_->setVisible(!useProjectSize && mode_ == 3);
    widthEdit_->setVisible(!useProjectSize && mode_ == 3);
}

bool CHillNew::exchange() {
    const auto length = readFloatBox(lengthEdit_, QStringLiteral("Length"), 0.0, kLargestSize);
    if (!length) return false;
    const auto width = readFloatBox(widthEdit_, QStringLiteral("Width"), 0.0, kLargestSize);
    if (!width) return false;
    length_ = *length;
    width_ = *width;
    return true;
}

void CHillNew::accept() {
    useProjectSize_ = useProjectSizeBox_->isChecked();
    // The hidden edits are checked too, as the dialog's exchange checks every one.
    if (!exchange()) return;
    projectFile_ = projects_->currentIndex() >= 0 ? projects_->currentText().toStdString() + ".prj" : std::string();
    QDialog::accept();
}
