/*
 * Collects the name and place of a new climate location and gets its first station parameter file
 * in one of three ways. A file the user already has is chosen in a dialog, a place on the US
 * mainland is picked on a station map, and any other place takes the nearest station by latitude
 * and longitude. The controls are gathered into a Choice, which validatePage() hands to a
 * LocationMaker working on the shared wizard state. nextId() tests the same answers as
 * validatePage(), so the two must be changed together.
 */
#include "desktop/climate/wizard/CCliObserved.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>

#include "desktop/climate/stations/CliStationCatalog.h"
#include "desktop/climate/stations/CliStationPicker.h"
#include "desktop/common/ResourceIds.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "platform/qt/FileDialogs.h"

namespace cl = climate_location;
namespace fs = std::filesystem;

namespace {

// The range is the same on both sides of zero, and the box rounds to two decimals: 45.678 becomes
// 45.68.
QDoubleSpinBox* degreesBox(double limit) {
    auto* box = new QDoubleSpinBox;
    box->setRange(-limit, limit);
    box->setDecimals(2);
    return box;
}

}  // namespace

// Without a configuration the catalogue is made with no station list file name instead of reading
// through a null pointer.
CCliObserved::CCliObserved(ClimateWizardState& wizard, QWidget* parent)
    : QWizardPage(parent),
      wizard_(wizard),
      catalogue_(std::make_unique<CliStationCatalog>(
          gConfiguration ? std::optional(gConfiguration->stationListFileName()) : std::nullopt)) {
    setObjectName(res::dialogName(res::ClimateLocationPage));
    setTitle(QStringLiteral("Step 1: Choose a name for the new climate location"));
    name_ = new QLineEdit;
    name_->setObjectName(res::controlName(StationName));
    country_ = new QComboBox;
    country_->setObjectName(res::controlName(CountryList));
    state_ = new QComboBox;
    state_->setObjectName(res::controlName(StateList));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("New Station Name"), name_);
    form->addRow(QStringLiteral("Country"), country_);
    form->addRow(QStringLiteral("State (US Only)"), state_);

    // Places off the station map are found by the latitude the user gives.
    auto* place = new QGroupBox(QStringLiteral("Location (outside the US mainland)"));
    latitude_ = degreesBox(90);
    latitude_->setObjectName(QStringLiteral("latitude"));
    longitude_ = degreesBox(180);
    longitude_->setObjectName(QStringLiteral("longitude"));
    auto* placeForm = new QFormLayout(place);
    placeForm->addRow(QStringLiteral("Latitude (north +)"), latitude_);
    placeForm->addRow(QStringLiteral("Longitude (east +)"), longitude_);

    auto* question = new QGroupBox(QStringLiteral("Do you already have a PLUVEX PAR file for this location?"));
    yes_ = new QRadioButton(QStringLiteral("Yes"));
    yes_->setObjectName(res::controlName(YesChoice));
    no_ = new QRadioButton(QStringLiteral("No"));
    no_->setObjectName(res::controlName(NoChoice));
    auto* answers = new QHBoxLayout(question);
    answers->addWidget(yes_);
    answers->addWidget(no_);
    answers->addStretch();

    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addWidget(question);
    top->addWidget(place);
    top->addStretch();

    connect(country_, &QComboBox::currentIndexChanged, this, [this] { updateEnabled(); });
    connect(state_, &QComboBox::currentIndexChanged, this, [this] { updateEnabled(); });
    // Watching "Yes" is enough: the two buttons share a parent and exclude each other, so choosing
    // "No" while "Yes" is on also toggles "Yes".
    connect(yes_, &QRadioButton::toggled, this, [this] { updateEnabled(); });
}

// Defined here, where CliStationCatalog is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
CCliObserved::~CCliObserved() = default;

// Refills both lists and goes back to the first country, Alabama and "No". The name, latitude and
// longitude are not touched, so what the user typed there survives a return to the page.
void CCliObserved::initializePage() {
    countries_ = cl::readCountries(fs::path(gDirectories.climateGeneratorDir()) / "allcountries.txt");
    country_->clear();
    for (const auto& c : countries_) country_->addItem(QString::fromStdString(c.name));
    if (country_->count() > 0) country_->setCurrentIndex(0);
    state_->clear();
    for (const auto& s : cl::stateNames()) state_->addItem(QString::fromStdString(s));
    state_->setCurrentText(QStringLiteral("Alabama"));
    no_->setChecked(true);
    // Called directly because the first setChecked() on "No" does not toggle "Yes", so no signal
    // would set the coordinate boxes.
    updateEnabled();
}

void CCliObserved::updateEnabled() {
    // Goes by row, not by name: the state list is open on the first country, and also at -1, when
    // the country list is empty.
    state_->setEnabled(country_->currentIndex() <= 0);
    const bool ownPlace = no_->isChecked() && !isUsMainland();
    latitude_->setEnabled(ownPlace);
    longitude_->setEnabled(ownPlace);
}

bool CCliObserved::isUsMainland() const {
    return cl::isUsMainland(country_->currentText().toStdString(), state_->currentText().toStdString());
}

cl::Choice CCliObserved::choice() const {
    cl::Choice c;
    // A name that cleanStationName() rejects becomes empty, which validatePage() treats as
    // missing.
    c.stationName = cl::cleanStationName(name_->text().toStdString()).value_or(std::string());
    c.country = country_->currentText().toStdString();
    const int index = country_->currentIndex();
    // Rows of the list match countries_ because initializePage() adds them in that order. The
    // range check covers -1 for an empty list, and for the United States the code is left at its
    // default.
    if (index >= 0 && index < static_cast<int>(countries_.size()) && !cl::isUnitedStates(c.country))
        c.countryCode = countries_[static_cast<std::size_t>(index)].code;
    c.state = state_->currentText().toStdString();
    // Copied even when the boxes are disabled; the branch taken in validatePage() decides whether
    // nearest-station matching uses them.
    c.latitude = static_cast<float>(latitude_->value());
    c.longitude = static_cast<float>(longitude_->value());
    return c;
}

int CCliObserved::nextId() const {
    return yes_->isChecked() || isUsMainland() ? res::ActualDataPage : res::EquivalentStationPage;
}

// Each branch returns false when a step fails or is cancelled, which keeps the page open.
bool CCliObserved::validatePage() {
    const cl::Choice c = choice();
    if (c.stationName.empty()) {
        trov::showInfoBox("Station name missing", "Enter a new station name.");
        return false;
    }
    // Stored before the maker is built on the wizard state, so the steps below work under the new
    // name.
    wizard_.stationName = c.stationName;
    const cl::LocationMaker maker(wizard_, *catalogue_);
    if (yes_->isChecked()) return withOwnFile(c, maker);
    if (isUsMainland()) return withStationMap(c, maker);
    const auto folder = maker.prepareFolder(c);
    return folder && maker.adoptNearestStation(c, *folder);
}

// The folder is prepared before the dialog opens, so cancelling the dialog ends here with that
// step already done. Both optionals are tested before they are used.
bool CCliObserved::withOwnFile(const cl::Choice& c, const cl::LocationMaker& maker) {
    const auto folder = maker.prepareFolder(c);
    if (!folder) return false;
    trov::qt::FileDialogOptions options;
    options.title = QStringLiteral("Select a PLUVEX Parameter File:");
    options.filter = QStringLiteral("PLUVEX PAR Files(*.par)|*.par||");
    options.defaultSuffix = QStringLiteral("par");
    options.initialPath = QString::fromStdString(gDirectories.climateGeneratorDir());
    options.parent = this;
    const auto chosen = trov::qt::chooseOpenFile(options);
    return chosen && maker.adoptExistingFile(chosen->toStdString(), c, *folder);
}

// Unlike the other two ways, no folder is prepared here; adoptPickedFile() gets the picked state
// folder and station, with the Choice still carrying the new location's name.
bool CCliObserved::withStationMap(const cl::Choice& c, const cl::LocationMaker& maker) {
    trov::showInfoBox("Choose Location", "Pick the Approximate location of the station on the following map");
    CliStationPicker picker(true);
    picker.setStationName(c.stationName);
    if (!picker.run(c.state, true, this)) return false;
    return maker.adoptPickedFile(picker.getStateFolder(), picker.getStationName(), c);
}
