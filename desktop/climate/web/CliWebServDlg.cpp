/*
 * Lets the user choose a county or a point, a number of years and the GRIDNORM option, and
 * requests a climate file for them from the web service. The constructor builds the controls and
 * fills them from a climate header, or without one from the default state and its first county.
 * Position and years live in members: showValues copies them to the edit fields, and readValues
 * takes them back before a request. OK and Save As both go through createClimateFile, which checks
 * the inputs and settles the file name, and accept the dialog only when it succeeds.
 */
#include "desktop/climate/web/CliWebServDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "desktop/climate/stations/CliStationCatalog.h"
#include "desktop/climate/web/ClimateSourceNote.h"
#include "desktop/climate/web/ClimateWebNames.h"
#include "desktop/climate/web/ClimateWebService.h"
#include "desktop/common/AppServices.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/ResourceIds.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/WaitCursor.h"

namespace fs = std::filesystem;

namespace {

constexpr int kModeList = 1635, kStateList = 1370, kCountyList = 1374, kLatitude = 1636, kLongitude = 1637,
              kYears = 1638, kGridnorm = 1639, kSaveAs = 1072, kCliWebServDlgHelp = 1007;
constexpr const char* kFirstState = "Alabama";
constexpr const char* kLatitudeLabel = "Latitude:";
constexpr const char* kLongitudeLabel = "Longitude:";
constexpr const char* kCliWebServDlgYearsLabel = "Years of Climate:";

QString cliWebServDlgQ(const std::string& s) { return QString::fromStdString(s); }
std::string cliWebServDlgS(const QString& q) { return q.toStdString(); }

// A value as the dialog shows it: every digit a double holds, none it does not.
QString shown(double value) { return cliWebServDlgQ(trov::strprintf("%.15g", value)); }
// Header values are floats: their shortest text, so 42.04 stays 42.04.
double fromFloat(float value) { return scanDouble(trov::strprintf("%.7g", static_cast<double>(value))).value_or(0); }

// The entry that begins with the text (letter case ignored), searched from the
// second entry on and ending with the first; -1 when none does.
int findPrefix(const QComboBox& combo, const std::string& text) {
    const int n = combo.count();
    // k % n gives the order: with three entries 1, 2, 0. An empty combo never enters the loop, so
    // there is no division by zero.
    for (int k = 1; k <= n; ++k) {
        const int i = k % n;
        if (combo.itemText(i).startsWith(cliWebServDlgQ(text), Qt::CaseInsensitive)) return i;
    }
    return -1;
}

}  // namespace

CliWebServDlg::CliWebServDlg(const climate* header, const std::string& fileName, QWidget* parent)
    : ValueDialog("Climate Web Service", parent),
      header_(header),
      catalogue_(std::make_unique<CliStationCatalog>(
          gConfiguration ? std::optional(gConfiguration->stationListFileName()) : std::nullopt)),
      fileName_(fileName) {
    setObjectName(res::dialogName(kResource));
    buildControls();
    OnInitDialog();
}

CliWebServDlg::CliWebServDlg(QWidget* parent) : CliWebServDlg(nullptr, std::string(), parent) {}

CliWebServDlg::~CliWebServDlg() = default;

void CliWebServDlg::buildControls() {
    auto named = [](auto* w, int id) {
        w->setObjectName(res::controlName(id));
        return w;
    };
    auto* location = new QGroupBox("Location", this);
    auto* form = new QFormLayout(location);
    modeList_ = named(new QComboBox(location), kModeList);
    modeList_->addItems({"County", "Latitude and Longitude"});
    stateList_ = named(new QComboBox(location), kStateList);
    countyList_ = named(new QComboBox(location), kCountyList);
    countyList_->setMinimumContentsLength(20);
    latitude_ = named(new QLineEdit(location), kLatitude);
    longitude_ = named(new QLineEdit(location), kLongitude);
    // The mode starts as County, where the point comes from the county; OnSelchangeLocationMode
    // and applySourceNote switch the fields.
    latitude_->setEnabled(false);
    longitude_->setEnabled(false);
    form->addRow("Choose Location By", modeList_);
    form->addRow("State:", stateList_);
    form->addRow("County:", countyList_);
    form->addRow(kLatitudeLabel, latitude_);
    form->addRow(kLongitudeLabel, longitude_);
    content()->addWidget(location);

    auto* climateBox = new QGroupBox("Climate", this);
    auto* cf = new QFormLayout(climateBox);
    years_ = named(new QLineEdit(climateBox), kYears);
    gridnorm_ = named(new QCheckBox("Apply GRIDNORM adjustments", climateBox), kGridnorm);
    cf->addRow(kCliWebServDlgYearsLabel, years_);
    cf->addRow(gridnorm_);
    content()->addWidget(climateBox);

    saveAs_ = named(buttons()->addButton("Save As", QDialogButtonBox::ActionRole), kSaveAs);
    auto* help = named(buttons()->addButton(QDialogButtonBox::Help), kCliWebServDlgHelp);
    connect(saveAs_, &QPushButton::clicked, this, &CliWebServDlg::OnSaveAs);
    connect(help, &QPushButton::clicked, this, &CliWebServDlg::OnHelp);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &CliWebServDlg::OnHelp);
    // activated comes only from a choice by the user, not from setCurrentIndex. The values set
    // from a header are thus not overwritten by the county's point while the dialog fills.
    connect(modeList_, &QComboBox::activated, this, [this](int) { OnSelchangeLocationMode(); });
    connect(stateList_, &QComboBox::activated, this, [this](int) { OnSelchangeState(); });
    connect(countyList_, &QComboBox::activated, this, [this](int) { OnSelchangeCounty(); });
}

void CliWebServDlg::OnInitDialog() {
    catalogue_->fillStateCombo(*stateList_, false, catalogue_->folders().install);
    modeList_->setCurrentIndex(0);
    if (header_) {
        setWindowTitle(cliWebServDlgQ("Climate: " + header_->getFileName()));
        stateName_ = header_->getState();
        selectHeaderState();
        // This selects the state's first county but leaves the point alone; the header's own
        // position is set below.
        refillCounties(stateName_);
        yearCount_ = header_->getYears();
        latitudeValue_ = fromFloat(header_->getLatitude());
        longitudeValue_ = fromFloat(header_->getLongitude());
        // Comes last, since a readable source note replaces the choices and the position set so
        // far; the years stay the header's.
        applySourceNote();
    } else {
        stateName_ = kFirstState;
        const int alabama = stateList_->findText(kFirstState, Qt::MatchExactly);
        stateList_->setCurrentIndex(alabama >= 0 ? alabama : (stateList_->count() > 0 ? 0 : -1));
        refillCounties(stateName_);
        takeCountyPoint();
    }
    showValues();
}

// Tries the header's state as a full name, then as a code (ID would lead to Idaho), and falls back
// on the first entry. stateName_ follows the entry chosen, because the counties are fetched by it
// next; with an empty list it stays as it was.
void CliWebServDlg::selectHeaderState() {
    int index = stateList_->findText(cliWebServDlgQ(stateName_), Qt::MatchExactly);
    if (index < 0) {
        if (const auto name = catalogue_->nameForCode(stateName_)) {
            index = stateList_->findText(cliWebServDlgQ(*name), Qt::MatchExactly);
            if (index >= 0) stateName_ = *name;
        }
    }
    if (index < 0 && stateList_->count() > 0) {
        index = 0;
        stateName_ = cliWebServDlgS(stateList_->itemText(0));
    }
    stateList_->setCurrentIndex(index);
}

void CliWebServDlg::applySourceNote() {
    const auto note = header_ ? readSourceNote(header_->getSourceNote()) : std::nullopt;
    if (!note) return;
    const bool latLong = note->mode == ClimateWebChoice::Mode::LatLong;
    modeList_->setCurrentIndex(latLong ? 1 : 0);
    const int state = findPrefix(*stateList_, note->state);
    // findPrefix gives -1 when nothing fits, which clears the selection; stateName_ then takes the
    // note's text.
    stateList_->setCurrentIndex(state);
    stateName_ = state >= 0 ? cliWebServDlgS(stateList_->itemText(state)) : note->state;
    refillCounties(note->state);
    // Must follow the refill, which empties the list and selects its first county.
    countyList_->setCurrentIndex(findPrefix(*countyList_, note->county));
    if (note->latitude) latitudeValue_ = *note->latitude;
    if (note->longitude) longitudeValue_ = *note->longitude;
    gridnorm_->setChecked(note->gridnorm);
    // setCurrentIndex does not run the mode handler, so the fields are switched here.
    latitude_->setEnabled(latLong);
    longitude_->setEnabled(latLong);
}

void CliWebServDlg::refillCounties(const std::string& state) { catalogue_->fillCountyStationCombo(state, *countyList_); }

// The county's "lat|longitude" from the county database; without a county the point stays.
void CliWebServDlg::takeCountyPoint() {
    const std::string point = CliStationCatalog::itemText(*countyList_, countyList_->currentIndex());
    // "43.5|-116.2" splits at the bar into 43.5 and -116.2; an empty text, as with no county
    // selected, has no bar and changes nothing.
    const auto bar = point.find('|');
    if (bar == std::string::npos) return;
    const auto lat = scanDouble(std::string_view(point).substr(0, bar));
    const auto lon = scanDouble(std::string_view(point).substr(bar + 1));
    if (lat) latitudeValue_ = *lat;
    if (lon) longitudeValue_ = *lon;
}

void CliWebServDlg::showValues() {
    years_->setText(QString::number(yearCount_));
    latitude_->setText(shown(latitudeValue_));
    longitude_->setText(shown(longitudeValue_));
}

void CliWebServDlg::OnSelchangeState() {
    stateName_ = cliWebServDlgS(stateList_->currentText());
    // The order matters: the refill selects the new state's first county, takeCountyPoint reads
    // the point of that selection, and showValues displays it.
    refillCounties(stateName_);
    takeCountyPoint();
    showValues();
}

void CliWebServDlg::OnSelchangeCounty() {
    takeCountyPoint();
    showValues();
}

void CliWebServDlg::OnSelchangeLocationMode() {
    const bool latLong = modeList_->currentIndex() == 1;
    latitude_->setEnabled(latLong);
    longitude_->setEnabled(latLong);
}

void CliWebServDlg::OnHelp() { appServices().openHelpTopic(res::dialogHelpTopic(kResource)); }

// Takes the typed values into the members, and only when all three are good, so a refused input
// leaves the former values whole. The point is read in County mode too, although its fields are
// disabled then.
bool CliWebServDlg::readValues() {
    const auto years = readInt(years_, kCliWebServDlgYearsLabel);
    if (!years) return false;
    // Checked as numbers first (with the message), then read in full precision.
    if (!readFloat(latitude_, kLatitudeLabel) || !readFloat(longitude_, kLongitudeLabel)) return false;
    yearCount_ = *years;
    // readFloat above serves as the check; a float holds about seven digits, so 42.12345678 is
    // read again from the text as a double.
    latitudeValue_ = scanDouble(cliWebServDlgS(latitude_->text())).value_or(latitudeValue_);
    longitudeValue_ = scanDouble(cliWebServDlgS(longitude_->text())).value_or(longitudeValue_);
    return true;
}

// Mixes controls and members: position and years come from the members, so readValues must have
// run for typed text to count.
ClimateWebChoice CliWebServDlg::choice() const {
    ClimateWebChoice c;
    c.mode = modeList_->currentIndex() == 1 ? ClimateWebChoice::Mode::LatLong : ClimateWebChoice::Mode::County;
    c.state = cliWebServDlgS(stateList_->currentText());
    c.county = cliWebServDlgS(countyList_->currentText());
    c.latitude = latitudeValue_;
    c.longitude = longitudeValue_;
    c.years = yearCount_;
    c.gridnorm = gridnorm_->isChecked();
    return c;
}

// The :: is needed: within the class the plain name finds this member, which takes no argument.
std::string CliWebServDlg::makeSourceNote() const { return ::makeSourceNote(choice()); }

// An absolute path stands as it is; a bare name, as made from the county or the point, lies in the
// generator's data folder. requestClimateFile resolves names in the same way.
fs::path CliWebServDlg::filePath() const {
    const fs::path name(fileName_);
    return name.is_absolute() ? name : fs::path(gDirectories.climateGeneratorDir()) / name;
}

// The path is given by Save As and absent for OK, where the name is made from the location. The
// location is checked in both cases before a given path takes over.
bool CliWebServDlg::createClimateFile(const std::optional<std::string>& path) {
    if (!readValues()) return false;
    std::string name;
    if (modeList_->currentIndex() == 1) {
        if (!isPointInRange(latitudeValue_, longitudeValue_)) {
            trov::showErrorBox("Error in inputs",
                               "Latitude must be in the range -90 to 90 and Longitude in the range -180 to 180");
            return false;
        }
        name = pointClimateFileName(latitudeValue_, longitudeValue_);
    } else {
        // Without a county there is no point to ask for (a state may list none).
        if (countyList_->currentIndex() < 0) {
            trov::showErrorBox("Error in inputs",
                               "No county is chosen: choose one of the state's counties, or choose the location by "
                               "Latitude and Longitude.");
            return false;
        }
        name = countyClimateFileName(cliWebServDlgS(stateList_->currentText()), cliWebServDlgS(countyList_->currentText()));
    }
    if (path) name = *path;
    // fileName_ names the new file while the request runs and returns to the old one on failure,
    // so filePath does not point to a file that was not made.
    const std::string previous = fileName_;
    fileName_ = name;
    // Save As asked before an existing file was chosen.
    if (requestClimateFile(name, !path)) return true;
    fileName_ = previous;
    return false;
}

bool CliWebServDlg::requestClimateFile(const std::string& fileName, bool askBeforeReplacing) {
    const fs::path target =
        fs::path(fileName).is_absolute() ? fs::path(fileName) : fs::path(gDirectories.climateGeneratorDir()) / fileName;
    const trov::qt::WaitCursor wait;
    return ClimateWebService().requestClimateFile(choice(), target, fileName, askBeforeReplacing);
}

// On failure the dialog stays open with its inputs, so that they can be corrected.
void CliWebServDlg::accept() {
    if (createClimateFile()) QDialog::accept();
}

void CliWebServDlg::OnSaveAs() {
    const std::string folder = gDirectories.climateGeneratorDir();
    CSaveCheckFileDlg chooser(false, "cli", trov::joinPath(folder, "example.cli"),
                              "TROV PLUVEX File (*.cli)|*.cli|All Files (*.*)|*.*||", this);
    chooser.setWindowTitle("Save a TROV Climate File");
    chooser.setRequiredFolder(folder);
    if (chooser.doModal() != QDialog::Accepted) return;
    // QDialog::accept is called by its full name because the dialog's own accept would make a
    // second request, without the chosen path.
    if (createClimateFile(chooser.getPathName())) QDialog::accept();
}
