/*
 * Lists the prebuilt climate files and applies a choice to the watershed as soon as it is made.
 * Both ways of changing the file, the list and the edit button, end in setClimateFile on the
 * watershed, after which the station line is read back from it. Because a choice takes effect at
 * once, Cancel closes the dialog without undoing it.
 */
#include "desktop/climate/stations/CClimateSelectDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "desktop/climate/breakpoint/BreakClimate.h"
#include "desktop/climate/generator/CClidlg.h"
#include "desktop/common/ResourceIds.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Files.h"

namespace {

constexpr int kClimateList = 1253, kEditButton = 1286, kStation = 1268;

QString cClimateSelectDlgQ(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CClimateSelectDlg::CClimateSelectDlg(ProjectNet* watershed, bool flag, QWidget* parent)
    : QDialog(parent), watershed_(watershed), flag_(flag) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle("Climate Selection");
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Prebuilt Climate Files", this), 0, 0);
    list_ = new QComboBox(this);
    list_->setObjectName(res::controlName(kClimateList));
    list_->setMinimumContentsLength(30);
    // The width follows the minimum length set above, not the longest file name.
    list_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    grid->addWidget(list_, 1, 0);
    edit_ = new QToolButton(this);
    edit_->setObjectName(res::controlName(kEditButton));
    edit_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    edit_->setToolTip("Create or edit a climate file");
    edit_->setFixedSize(28, 28);
    grid->addWidget(edit_, 1, 1);
    station_ = new QLabel(this);
    station_->setObjectName(res::controlName(kStation));
    station_->setWordWrap(true);
    grid->addWidget(station_, 2, 0, 1, 2);
    // The station line stands apart from the list above it and the buttons below it.
    grid->setRowMinimumHeight(2, station_->fontMetrics().height() + 12);
    grid->setVerticalSpacing(8);
    top->addLayout(grid);
    top->addSpacing(12);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(res::controlName(1));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(res::controlName(2));
    top->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // activated comes from the user's choice only, not from setCurrentIndex, so fillList can
    // select an entry without applying it to the watershed again.
    connect(list_, &QComboBox::activated, this, [this](int) { OnSelchangeClimate(); });
    connect(edit_, &QToolButton::clicked, this, &CClimateSelectDlg::OnEditClimate);
    // Comes last because it fills widgets created above.
    fillList();
}

// Rebuilds entries_ and the box together: an index in one must mean the same entry in the other,
// as OnSelchangeClimate relies on it.
void CClimateSelectDlg::fillList() {
    list_->clear();
    entries_ = climate_select::prebuiltClimates(gDirectories.climatesDir());
    for (const auto& e : entries_) list_->addItem(cClimateSelectDlgQ(e.name));
    // Qt selects the first item added to an empty box. Clearing that keeps the list from showing a
    // choice nobody made when there is no watershed.
    list_->setCurrentIndex(-1);
    if (!watershed_) return;
    list_->setCurrentIndex(climate_select::entryFor(entries_, watershed_->climateFileName()));
    station_->setText(cClimateSelectDlgQ(climate_select::stationText(watershed_->getClimate())));
}

void CClimateSelectDlg::OnSelchangeClimate() {
    const int i = list_->currentIndex();
    if (i < 0 || i >= static_cast<int>(entries_.size()) || !watershed_) return;
    watershed_->setClimateFile(trov::joinPath(gDirectories.climatesDir(), entries_[static_cast<std::size_t>(i)].file));
    // Read after setClimateFile, so that the text describes the new file's climate.
    station_->setText(cClimateSelectDlgQ(climate_select::stationText(watershed_->getClimate())));
}

void CClimateSelectDlg::OnEditClimate() {
    if (!watershed_) return;
    const std::string path = watershed_->climateFileName();
    const climate* header = watershed_->getClimate();
    std::string result;
    // A null header takes the other branch, so CClidlg also serves a watershed that has no climate
    // yet.
    if (header && header->isGenerated()) {
        BreakClimate dialog(header, path, this);
        // Cancelling returns before setClimateFile, and the watershed keeps its file.
        if (dialog.exec() != QDialog::Accepted) return;
        result = dialog.resultPath();
    } else {
        const bool showConsole = gConfiguration && gConfiguration->getPluvexDos();
        CClidlg dialog(header, path, showConsole, this, flag_);
        if (dialog.exec() != QDialog::Accepted) return;
        result = dialog.climateFilePath();
    }
    watershed_->setClimateFile(result);
    // The folder may hold a new file now; refilling lists it and also renews the selection and the
    // station line.
    fillList();
}
