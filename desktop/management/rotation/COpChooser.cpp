/*
 * Offers one list of names and keeps the entry picked when the dialog is accepted. setSource and
 * setTexts only store their arguments; the first show builds the list from them, so they must be
 * called before it, and later calls change nothing on screen. The name given to the constructor
 * preselects an entry through findEntry, and getChoice is empty until accept has stored one.
 */
#include "desktop/management/rotation/COpChooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"
#include "engine/config/databases/Database.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"

namespace {
constexpr std::size_t kNameLength = 127;
constexpr std::size_t kTextLength = 255;

bool beginsWithIgnoringCase(const std::string& text, const std::string& start) {
    return text.size() >= start.size() && compareNamesIgnoringCase(text.substr(0, start.size()), start) == 0;
}
}  // namespace

COpChooser::COpChooser(const std::string& initialName, QWidget* parent)
    : QDialog(parent), initial_(initialName.substr(0, kNameLength)), list_(new QComboBox(this)),
      prompt_(new QLabel("Operation", this)) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle("Choose Operation");
    list_->setObjectName(res::controlName(OperationList));
    list_->setMinimumContentsLength(30);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("Save", QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void COpChooser::setSource(bool operationTypes, const std::vector<std::string>* list) {
    operationTypes_ = operationTypes;
    callerList_ = list;
}

void COpChooser::setTexts(const std::string& title, const std::string& prompt) {
    title_ = title.substr(0, kTextLength);
    promptText_ = prompt.substr(0, kTextLength);
}

int COpChooser::findEntry(const std::vector<std::string>& entries, const std::string& name) {
    const int n = static_cast<int>(entries.size());
    // With three entries the indices tried are 1, 2 and 0. With no entries the loop is skipped,
    // which also avoids a remainder by zero.
    for (int k = 1; k <= n; ++k) {
        const int i = k % n;
        if (beginsWithIgnoringCase(entries[static_cast<std::size_t>(i)], name)) return i;
    }
    return -1;
}

void COpChooser::showEvent(QShowEvent* event) {
    if (!initialised_) {
        initialised_ = true;
        initDialog();
    }
    QDialog::showEvent(event);
}

void COpChooser::initDialog() {
    result_.clear();
    std::vector<std::string> entries;
    if (operationTypes_) {
        std::vector<std::string> cropland, rangeland;
        // The call fills both lists, but only the cropland names are offered. Without a
        // configuration the list stays empty.
        if (gConfiguration) gConfiguration->getOperationTypeNames(cropland, rangeland);
        for (const std::string& name : cropland)
            if (!name.empty() && compareNamesIgnoringCase(name, "Initial Conditions") != 0) entries.push_back(name);
    } else if (callerList_) {
        entries = *callerList_;
    }
    list_->clear();
    for (const std::string& e : entries) list_->addItem(QString::fromStdString(e));
    // An index of -1 leaves the box with nothing selected.
    list_->setCurrentIndex(findEntry(entries, initial_));
    if (!title_.empty()) setWindowTitle(QString::fromStdString(title_));
    if (!promptText_.empty()) prompt_->setText(QString::fromStdString(promptText_));
}

void COpChooser::accept() {
    // With nothing selected the dialog still closes as accepted and the choice stays empty, so
    // callers must check for that.
    if (list_->currentIndex() >= 0) result_ = list_->currentText().toStdString().substr(0, kNameLength);
    QDialog::accept();
}
