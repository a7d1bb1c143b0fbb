/*
 * Asks for one length in feet or metres and hands it back in metres. Until acceptance length_ is
 * in the unit named by unitFlag_ (1 for feet), and unitListClosed() converts both together when
 * the user picks the other unit. accept() converts the typed value to metres, tests it against
 * largest_, which is in metres throughout, and closes the dialog only when it fits.
 */
#include "desktop/common/CSectLenDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "desktop/common/TitleWidth.h"
#include "desktop/common/Units.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

CSectLenDlg::CSectLenDlg(int unitFlag, QWidget* parent)
    : ValueDialog("Change Section Length", parent), unitList_(new QComboBox(this)), unitFlag_(unitFlag) {
    lengthEdit_ = addLineEdit("Length");
    // The order matters: feetSelected() takes index 0 for feet.
    unitList_->addItems({"Feet", "Meters"});  // the list is sorted
    form()->addRow(QString(), unitList_);
    connect(unitList_, &QComboBox::activated, this, &CSectLenDlg::unitListClosed);
}

// The length must be in the unit of the constructor's flag, since it is displayed without
// conversion.
void CSectLenDlg::setLength(float length, float largest, const std::string& caption) {
    length_ = length;
    largest_ = largest;
    caption_ = caption;
}

void CSectLenDlg::setTitle(const std::string& title) { title_ = title; }

void CSectLenDlg::setQuantity(const QString& name) {
    quantity_ = name;
    if (auto* label = qobject_cast<QLabel*>(form()->labelForField(lengthEdit_))) label->setText(name);
}

bool CSectLenDlg::feetSelected() const { return unitList_->currentIndex() == 0; }

void CSectLenDlg::initDialog() {
    unitList_->setCurrentIndex(unitFlag_ == 1 ? 0 : 1);
    if (!title_.empty()) setWindowTitle(QString::fromStdString(title_));
    keepTitleWhole(*this);
    lengthEdit_->setText(formatFloat(static_cast<double>(length_)));
    // The length takes what the user types (the buttons come first in the tab
    // order, so OK would otherwise have the focus and Return keep the old length).
    lengthEdit_->selectAll();
    lengthEdit_->setFocus(Qt::OtherFocusReason);
}

// unitFlag_ still names the old unit here, so comparing it with the list shows whether anything
// changed. Picking the same unit again returns early; otherwise the value would be converted
// twice.
void CSectLenDlg::unitListClosed() {
    const bool toFeet = feetSelected() && unitFlag_ != 1;
    const bool toMetres = !feetSelected() && unitFlag_ == 1;
    if (!toFeet && !toMetres) return;
    bool ok = false;
    const float shown = lengthEdit_->text().toFloat(&ok);
    // Text that is not a number is dropped and the last good length is converted instead. With 100
    // typed in feet, choosing metres shows about 30.48.
    if (ok) length_ = shown;
    length_ = toFeet ? metersToFeet(length_) : feetToMeters(length_);
    unitFlag_ = toFeet ? 1 : 0;
    lengthEdit_->setText(formatFloat(static_cast<double>(length_)));
}

void CSectLenDlg::accept() {
    // The range applies to the number as typed, in whichever unit is shown; the limit in metres is
    // tested separately below.
    const auto shown = readFloat(lengthEdit_, quantity_, 0.0, 10000.0);
    if (!shown) return;
    const bool feet = feetSelected();
    const float metres = feet ? feetToMeters(*shown) : *shown;
    // A box without a caption of its own is captioned as the dialog is.
    const std::string caption = caption_.empty() ? windowTitle().toStdString() : caption_;
    const std::string what = quantity_.toLower().toStdString();
    if (metres <= 0.0f) {
        trov::showInfoBox(caption, "The " + what + " must be greater than 0.");
        return;
    }
    // With a limit of 100 m, 400 ft is about 122 m and is refused; the message names the limit in
    // the shown unit first, then in the other.
    if (metres > largest_) {
        const double inMetres = static_cast<double>(largest_);
        const double inFeet = static_cast<double>(metersToFeet(largest_));
        const std::string text =
            feet ? trov::strprintf("The %s is limited to %.2f ft (%.2f m)", what.c_str(), inFeet, inMetres)
                 : trov::strprintf("The %s is limited to %.2f m (%.2f ft)", what.c_str(), inMetres, inFeet);
        trov::showInfoBox(caption, text);
        return;
    }
    // From here length_ is in metres even if the list shows feet, as getLength() requires.
    length_ = metres;
    QDialog::accept();
}
