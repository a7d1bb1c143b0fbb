// The climate dialog's other ways to a station (the station picker program and
// the international maps) and the climate types whose data are imported
// (observed daily weather through the climate wizard, observed breakpoint
// precipitation through the breakpoint importer).

#include "desktop/climate/generator/CClidlg.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

#include "desktop/climate/breakpoint/CBreakPointViewDlg.h"
#include "desktop/climate/generator/PluvexAnswers.h"
#include "desktop/climate/intlmap/CCliIntlMap.h"
#include "desktop/climate/intlmap/CMapChooserDlg.h"
#include "desktop/climate/intlmap/IntlMapData.h"
#include "desktop/climate/stations/CliStationCatalog.h"
#include "desktop/climate/stations/CliStationPicker.h"
#include "desktop/climate/wizard/CClimWizard.h"
#include "desktop/climate/wizard/ClimateWizardYears.h"
#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/X11Windows.h"

namespace {

// Shown by importBreakpointData() before the first file is asked for.
constexpr const char* kBreakpointSteps =
    "This will import climate breakpoint data.\n\nStep 1: Choose a file containing the precip events\n\nStep 2: "
    "Choose a containg other daily parameters\n\nStep 3: The breakpoint import window is displayed to review the "
    "data and create the climate file";

// Map files spell a country in lower case with "_" for blanks; the lists hold "Mexico" or "CANADA".
bool sameCountry(std::string mapCountry, const std::string& entry) {
    // mapCountry is a copy, so the caller's spelling stays as it was. "south_africa" becomes
    // "south africa" here and then equals an entry "South Africa", since case is ignored. Only the
    // map's side is converted; an entry is compared as it stands.
    for (char& c : mapCountry)
        if (c == '_') c = ' ';
    return equalsIgnoringCase(mapCountry, entry);
}

}  // namespace

// Both map routes end here. The state is selected and its change handled before the station list
// is searched, so the search runs over the list as that handling leaves it; searching first would
// look through the previous state's list.
void CClidlg::takeStation(const std::string& stateEntry, const std::string& stationName) {
    stateText_ = stateEntry;
    selectState(stateText_);
    OnSelchangeState();
    const QString wanted = QString::fromStdString(stationName);
    for (int i = 0; i < stationList_->count(); ++i)
        if (stationList_->itemText(i).startsWith(wanted)) {
            // The first entry that begins with the name wins, with case respected, so text after
            // the name in an entry does not matter. When nothing matches, the current station is
            // left alone.
            stationList_->setCurrentIndex(i);
            break;
        }
}

// Returns the entry in the list's own spelling, not the map's, because takeStation() hands it on
// to selectState().
std::string CClidlg::stateEntryForCountry(const std::string& country) const {
    for (int i = 0; i < stateList_->count(); ++i) {
        const std::string entry = stateList_->itemText(i).toStdString();
        if (sameCountry(country, entry)) return entry;
    }
    return {};
}

void CClidlg::OnMapUs() {
    // The texts of the first two edits are put in fields_ before takeStation() can change the
    // state and the station.
    fields_.first = edits_[0]->text().toStdString();
    fields_.second = edits_[1]->text().toStdString();
    // picker_ exists from before run() until its result has been read, so finding it set means
    // that a picker is still up and a second one must not be started.
    if (picker_) {
        trov::showErrorBox("Warning", "Map application is running!");
        bringPickerToFront();
        return;
    }
    picker_ = std::make_unique<CliStationPicker>(false);
    if (picker_->run(stateList_->currentText().toStdString(), true, this))
        takeStation(picker_->getStateFolder(), picker_->getStationName());
    // Released only after takeStation() has had the state and station from it, and also when run()
    // gave no station; left set, it would make the next click end in the warning above.
    picker_.reset();
}

void CClidlg::OnMapIntl() {
    const std::string folder = trov::joinPath(gDirectories.climatesDir(), "maps");
    const std::vector<std::string> maps = intl_map::mapFiles(folder);
    // Without map files there is nothing to open, and the click ends without a message.
    if (maps.empty()) return;
    std::string chosen = maps.front();
    // A single map is opened at once; the chooser appears only for two or more. A negative choice
    // means that no map was picked and counts as a cancel.
    if (maps.size() > 1) {
        CMapChooserDlg chooser(maps, this);
        if (chooser.exec() != QDialog::Accepted || chooser.getChoice() < 0) return;
        chosen = chooser.getChosenName();
    }
    CCliIntlMap map(trov::joinPath(folder, chosen), this);
    if (map.exec() != QDialog::Accepted) return;
    // A country without installed stations has nothing to select: the choice stays
    // as it was, and the user is told why the confirmed station was not taken.
    const std::string entry = stateEntryForCountry(map.getCountry());
    if (entry.empty()) {
        std::string country = map.getCountry();
        // For the message only: "south_africa" is shown as "south africa".
        std::replace(country.begin(), country.end(), '_', ' ');
        trov::showErrorBox("Warning", trov::strprintf("No climate stations of %s are installed, so the station %s "
                                                      "cannot be selected.",
                                                      country.c_str(), map.getStationName().c_str()));
        return;
    }
    // Stored only now that the country is known to be listed, so a cancelled map or an unlisted
    // country leaves fields_ untouched.
    fields_.first = edits_[0]->text().toStdString();
    fields_.second = edits_[1]->text().toStdString();
    takeStation(entry, map.getStationName());
}

void CClidlg::bringPickerToFront() {
    trov::qt::x11::showNormalInFront(QString::fromStdString(CliStationPicker::windowTitle()));
}

void CClidlg::closePicker() {
    // The picker is asked to close but is not released here, because OnMapUs() may still be inside
    // run() on this same object and does the release itself.
    if (picker_) picker_->close();
    CliStationCatalog::clearCombo(*stationList_);
}

// Asks for one existing file, starting in the climates folder; a cancelled dialog comes back as
// nullopt, which the callers take as the end of the import.
std::optional<std::string> CClidlg::chooseDataFile(const char* title, const char* filter, const char* suffix) {
    trov::qt::FileDialogOptions options;
    options.title = QString::fromUtf8(title);
    options.filter = QString::fromUtf8(filter);
    options.defaultSuffix = QString::fromUtf8(suffix);
    options.initialPath = QString::fromStdString(gDirectories.climatesDir());
    options.parent = this;
    const auto chosen = trov::qt::chooseOpenFile(options);
    return chosen ? std::optional(chosen->toStdString()) : std::nullopt;
}

bool CClidlg::importObservedDaily() {
    const auto chosen = chooseDataFile("Select a file containing the daily climate data:",
                                       "GDS Climate Files (*.gds)|*.gds|Global Data Climate Network Files "
                                       "(*.dly)|*.dly|Climate Data Files(*.txt)|*.txt|All Files(*.*)|*.*||",
                                       "gds");
    if (!chosen) return false;
    CClimWizard wizard(QStringLiteral("Import Actual Climate Data"), this, ClimateWizardState::ImportDaily);
    // Set before exec(), because the wizard starts at its ImportDaily state with the file already
    // chosen.
    wizard.state().dailyDataPath = *chosen;
    return wizard.exec() == QDialog::Accepted;
}

bool CClidlg::importBreakpointData() {
    trov::showInfoBox(gDirectories.climatesDir(), kBreakpointSteps);
    const auto events = chooseDataFile("Select a file containing the breakpoint climate data:",
                                       "Breakpoint Climate Files (*.txt;*.csv)|*.txt;*.csv|All Files(*.*)|*.*||", "txt");
    // Each cancelled question returns before the importer is built, so no import starts with only
    // one of the two files.
    if (!events) return false;
    const auto daily = chooseDataFile("Select a file containing the supporting daily climate data:",
                                      "Daily Climate Files (*.txt;*.csv)|*.txt;*.csv|All Files(*.*)|*.*||", "txt");
    if (!daily) return false;
    CBreakPointViewDlg importer(*events, *daily, pluvex_answers::kStationFile, pluvex_answers::kOutputFile, nullptr);
    return importer.doModal() == QDialog::Accepted;
}

void CClidlg::setObservedYears(const std::string& climateFile, const std::string& dailyFile) {
    // When no years can be had from the daily file, the climate file is left as it is.
    if (const auto years = climate_wizard_years::observedYears(dailyFile))
        climate_wizard_years::patchYears(climateFile, *years);
}
