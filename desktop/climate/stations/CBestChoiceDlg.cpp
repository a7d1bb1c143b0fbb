/*
 * Shows the collected candidates in a combo box and keeps the user's pick for the caller.
 * Candidates must be added before exec, which rebuilds the box on each run; getChoice is meant for
 * after an accepted run.
 */
#include "desktop/climate/stations/CBestChoiceDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"

CBestChoiceDlg::CBestChoiceDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(res::dialogName(res::BestChoiceDialog));
    setWindowTitle(QStringLiteral("Stations Found"));
    auto* text = new QLabel(
        QStringLiteral("The following stations are listed in order of the best choice for a similar US station. "));
    text->setWordWrap(true);
    list1010_ = new QComboBox;
    list1010_->setObjectName(res::controlName(StationList));
    list1010_->setMinimumContentsLength(46);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CBestChoiceDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CBestChoiceDlg::reject);
    auto* top = new QVBoxLayout(this);
    top->addWidget(text);
    top->addWidget(list1010_);
    top->addStretch();
    top->addWidget(buttons);
}

void CBestChoiceDlg::OnInitDialog() {
    list1010_->clear();
    // Entries are filled from 1 without gaps, so box index 0 is entry 1.
    for (int n = 1; n <= BestChoiceList::kEntries; ++n)
        if (!list_.entry(n).empty()) list1010_->addItem(QString::fromStdString(list_.entry(n)));
    if (list1010_->count() > 0) list1010_->setCurrentIndex(0);
}

int CBestChoiceDlg::exec() {
    OnInitDialog();
    return QDialog::exec();
}

// Stores the pick before the dialog closes. The text includes the entry's number. Cancel does not
// come through here and leaves the earlier values, -1 and empty at first.
void CBestChoiceDlg::accept() {
    chosenText_.clear();
    chosenIndex_ = list1010_->currentIndex();
    if (chosenIndex_ >= 0) chosenText_ = list1010_->itemText(chosenIndex_).toStdString();
    QDialog::accept();
}

int CBestChoiceDlg::getChoice(std::string& text) const {
    text = chosenText_;
    return chosenIndex_;
}
