/*
 * Asks the user to describe a weather station and keeps the answers as plain values. The
 * constructor builds the controls and fills the country list, with each country's number held in a
 * vector that runs parallel to it. accept() copies the controls into members, and station() and
 * the value getters read those copies, so they give the user's answers only after OK. An empty
 * name keeps the dialog open.
 */
#include "desktop/climate/generator/CGdsDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/GdsCountryList.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace {

QSpinBox* spinBox(int id, int low, int high) {
    // Made without a parent; the layouts it is put into give it one, and it is then deleted along
    // with the dialog.
    auto* s = new QSpinBox;
    s->setObjectName(res::controlName(id));
    // The range comes before any value, since a spin box limits values to its range and Qt's
    // default stops at 99.
    s->setRange(low, high);
    s->setValue(0);
    return s;
}

QWidget* degreesAndMinutes(QSpinBox* degrees, QSpinBox* minutes) {
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(degrees);
    row->addWidget(new QLabel(QStringLiteral("Degrees")));
    row->addWidget(minutes);
    row->addWidget(new QLabel(QStringLiteral("Minutes")));
    row->addStretch();
    return w;
}

}  // namespace

CGdsDlg::CGdsDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(res::dialogName(res::GdsInformationDialog));
    setWindowTitle(QStringLiteral("GDS Information"));
    name_ = new QLineEdit;
    name_->setObjectName(res::controlName(NameEdit));
    country_ = new QComboBox;
    country_->setObjectName(res::controlName(CountryList));
    elevationBox_ = spinBox(ElevationBox, -100, 29000);
    latDeg_ = spinBox(LatitudeDegrees, 0, 360);
    latMin_ = spinBox(LatitudeMinutes, 0, 60);
    lonDeg_ = spinBox(LongitudeDegrees, 0, 360);
    lonMin_ = spinBox(LongitudeMinutes, 0, 60);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Station Name"), name_);
    form->addRow(QStringLiteral("Country"), country_);
    form->addRow(QStringLiteral("Latitude"), degreesAndMinutes(latDeg_, latMin_));
    form->addRow(QStringLiteral("Longitude"), degreesAndMinutes(lonDeg_, lonMin_));
    form->addRow(QStringLiteral("Elevation(m)"), elevationBox_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CGdsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CGdsDlg::reject);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addWidget(buttons);

    // OnInitDialog: the countries of the climate generator's list, its first line passed over.
    const auto countries =
        gds_countries::readCountries(trov::joinPath(gDirectories.climateGeneratorDir(), "allcountries.txt"), true);
    for (const auto& c : countries) {
        country_->addItem(QString::fromStdString(c.name));
        // Added in step with the combo entry, so one index serves both. Sorting or filtering the
        // combo alone would pair countries with wrong numbers.
        countryNumbers_.push_back(c.number);
    }
    if (country_->count() > 0) country_->setCurrentIndex(0);
}

// The numbers are those of the Control enum, for example 1594 for LatitudeDegrees; any other
// number gives nullptr.
QSpinBox* CGdsDlg::spin(int control) const {
    switch (control) {
        case 1228: return elevationBox_;
        case 1592: return latMin_;
        case 1593: return lonMin_;
        case 1594: return latDeg_;
        case 1595: return lonDeg_;
        default: return nullptr;
    }
}

void CGdsDlg::accept() {
    // Takes in text that is still being typed, so that value() below returns what the user sees.
    for (QSpinBox* s : {elevationBox_, latDeg_, latMin_, lonDeg_, lonMin_}) s->interpretText();
    elevation_ = elevationBox_->value();
    latitudeDegrees_ = latDeg_->value();
    latitudeMinutes_ = latMin_->value();
    longitudeDegrees_ = lonDeg_->value();
    longitudeMinutes_ = lonMin_->value();
    countryIndex_ = country_->currentIndex();
    countryName_ = country_->currentText().toStdString();
    std::string name = name_->text().toStdString();
    // Drops leading blanks and tabs: "  Mill" becomes "Mill". A name of blanks only has no first
    // other character, so its whole length is erased and the test below refuses it. Trailing
    // blanks stay.
    name.erase(0, name.find_first_not_of(" \t") == std::string::npos ? name.size() : name.find_first_not_of(" \t"));
    stationName_ = name;
    // The members are already filled at this point; after a refusal the next OK simply overwrites
    // them.
    if (stationName_.empty()) {
        trov::showErrorBox("Station Name", "Missing Station name");
        return;
    }
    QDialog::accept();
}

int CGdsDlg::countryNumber() const {
    // The index is -1 when the country list is empty, and the number is then 0.
    if (countryIndex_ < 0 || countryIndex_ >= static_cast<int>(countryNumbers_.size())) return 0;
    return countryNumbers_[static_cast<std::size_t>(countryIndex_)];
}

observed_weather::GdsStation CGdsDlg::station() const {
    return {stationName_, countryName_, countryNumber(), latitudeDegrees_, latitudeMinutes_,
            longitudeDegrees_, longitudeMinutes_, elevation_};
}
