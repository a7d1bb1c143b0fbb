/*
 * Lets the user pick a US station whose parameters stand in for a new location, by hand from two
 * combos or through a search based on daily data. Both ways end in the same selection of state,
 * station and parameter file. On Next, validatePage copies that station's file to a working file
 * in the data folder, merges local statistics into it if a search candidate was chosen, and copies
 * the result to the wizard's parameter file. The candidate index and the wizard's
 * fromEquivalentStation flag carry the outcome of the search to that step and to the choice of the
 * next page.
 */
#include "desktop/climate/equivalent/CCliUSEquivDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

#include "desktop/climate/equivalent/EquivalentStationCandidates.h"
#include "desktop/climate/equivalent/EquivalentStationMerge.h"
#include "desktop/climate/equivalent/EquivalentStationSearch.h"
#include "desktop/climate/stations/CBestChoiceDlg.h"
#include "desktop/climate/stations/CliStationCatalog.h"
#include "desktop/common/ResourceIds.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/StationPar.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/core/PlainFileName.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/WaitCursor.h"

namespace es = equivalent_station;
namespace fs = std::filesystem;

namespace {

// Where the companion programs of the climate generator can be downloaded: a setting of the URL table.
std::string downloadPage() {
    // Without a configuration, or without an entry for this key, the fixed address below is used.
    const auto url = gConfiguration ? gConfiguration->getUrl("pluvex-programs") : std::nullopt;
    return url.value_or("https://www.trovmodel.gov/climate-generator/");
}

std::string notInstalledText(const std::string& folder) {
    return "The programs to find a matching US station are not installed in:\n" + folder +
           "\n\nGo to the climate generator's download page " + downloadPage() + "\n" +
           "and download the programs to build stations from international data.\n" +
           "The programs wxforge and lookstat and the file allstations.par belong in the climate generator's "
           "subfolder \"pluvex\".";
}

// The wizard's parameter file lies in the climate generator folder unless it is absolute.
fs::path parFileTarget(const std::string& folder, const std::string& parFilePath) {
    return fs::path(parFilePath).is_absolute() ? fs::path(parFilePath) : fs::path(folder) / parFilePath;
}

}  // namespace

CCliUSEquivDlg::CCliUSEquivDlg(ClimateWizardState& wizard, QWidget* parent)
    : QWizardPage(parent),
      wizard_(wizard),
      catalog_(std::make_unique<CliStationCatalog>(
          gConfiguration ? std::optional(gConfiguration->stationListFileName()) : std::nullopt)) {
    setObjectName(res::dialogName(res::EquivalentStationPage));
    setTitle(QStringLiteral("Select Equivalent US Station"));
    auto* text = new QLabel(QStringLiteral(
        "Choose a US climate station whose parameters stand in for the new location where local data are "
        "missing. With daily data of the location in a GDS file, \"Help me find a station\" lists the US "
        "stations with the most similar precipitation and builds the local statistics into the station's "
        "parameters."));
    text->setWordWrap(true);
    stateList_ = new QComboBox;
    stateList_->setObjectName(res::controlName(StateList));
    stationList_ = new QComboBox;
    stationList_->setObjectName(res::controlName(StationList));
    stationList_->setMinimumContentsLength(32);
    auto* station = new QGroupBox(QStringLiteral("US station"));
    auto* form = new QFormLayout(station);
    form->addRow(QStringLiteral("State:"), stateList_);
    form->addRow(QStringLiteral("Station:"), stationList_);
    find_ = new QPushButton(QStringLiteral("Help me find a station"));
    find_->setObjectName(res::controlName(FindButton));
    auto* top = new QVBoxLayout(this);
    top->addWidget(text);
    top->addWidget(station);
    top->addWidget(find_, 0, Qt::AlignLeft);
    top->addStretch();

    // These signals also come when code changes the current index, which is why the functions that
    // refill a combo block them meanwhile.
    connect(stateList_, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeState(); });
    connect(stationList_, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeStation(); });
    connect(find_, &QPushButton::clicked, this, [this] { OnHelpFind(); });
}

// Defined here, where the catalogue's type is complete, as its owning pointer needs for deleting
// it.
CCliUSEquivDlg::~CCliUSEquivDlg() = default;

std::string CCliUSEquivDlg::dataFile(const char* name) const { return trov::joinPath(catalog_->folders().data, name); }

// Fills the states and then tries to restore the station whose parameters are in the working file
// from an earlier pass.
void CCliUSEquivDlg::initializePage() {
    const std::string install = catalog_->folders().install;
    // The search runs both programs one after the other, so the button needs both.
    find_->setEnabled(es::programInstalled(install, es::kLookProgram) &&
                      es::programInstalled(install, es::kForgeProgram));
    {
        // Filling the combo would otherwise fire a state change and refill the stations along the
        // way. The block ends with this scope, because selectState below relies on the signal.
        const QSignalBlocker block(stateList_);
        CliStationCatalog::clearCombo(*stateList_);
        catalog_->fillStateCombo(*stateList_, true, catalog_->folders().data);
    }
    stationPar temp(dataFile(es::kStationFile));
    const bool read = temp.read();
    const auto state = read ? temp.getStateName() : std::nullopt;
    // A missing working file, or a state that is not in the list, falls back to the first state.
    if (!state || !selectState(*state)) selectState(stateList_->itemText(0).toStdString());
    if (read) selectStation(CliStationCatalog::readParStationName(temp.getPath()), true);
    // Brings the station text and file in line with the combo even when the selection above found
    // nothing or changed nothing.
    OnSelchangeStation();
}

bool CCliUSEquivDlg::selectState(const std::string& name) {
    const int index = stateList_->findText(QString::fromStdString(name), Qt::MatchFixedString);
    if (index < 0) return false;
    // Qt sends no signal when the index stays the same, so the handler is called directly;
    // otherwise the station list would stay unfilled after initializePage has refilled the states
    // under a blocker.
    if (index == stateList_->currentIndex()) OnSelchangeState();
    else stateList_->setCurrentIndex(index);
    return true;
}

// Looks only among the stations of the current state and ignores letter case. The exact form
// serves names read from a parameter file, the prefix form names taken from the search results.
// Without a match the selection stays as it was.
bool CCliUSEquivDlg::selectStation(const std::string& text, bool exact) {
    const int index = stationList_->findText(QString::fromStdString(text), exact ? Qt::MatchFixedString
                                                                                 : Qt::MatchStartsWith);
    if (index >= 0) stationList_->setCurrentIndex(index);
    return index >= 0;
}

void CCliUSEquivDlg::OnSelchangeState() {
    stateText_ = stateList_->currentText().toStdString();
    // Filling the list would report a change of station for the first entry already; one call at
    // the end replaces this.
    const QSignalBlocker block(stationList_);
    CliStationCatalog::clearCombo(*stationList_);
    catalog_->fillParStationCombo(stateText_, *stationList_);
    OnSelchangeStation();
}

void CCliUSEquivDlg::OnSelchangeStation() {
    // The two members are what the later steps work with: copyStationToTemp uses the file name,
    // not the combo, so they must follow each change of selection.
    stationText_ = stationList_->currentText().toStdString();
    stationParFile_ = CliStationCatalog::itemText(*stationList_, stationList_->currentIndex());
}

void CCliUSEquivDlg::OnHelpFind() {
    const std::string folder = catalog_->folders().data;
    const std::string install = catalog_->folders().install;
    if (!es::programInstalled(install, es::kLookProgram)) {
        trov::showInfoBox("Search programs not installed", notInstalledText(install));
        return;
    }
    // Cleared before anything can fail or be cancelled, so that validatePage does not merge on the
    // strength of an earlier candidate.
    candidateIndex_ = -1;
    trov::qt::FileDialogOptions options;
    options.title = QStringLiteral("Select a file containing the daily climate data:");
    options.filter = QStringLiteral("GDS Climate Files (*.gds)|*.gds||");
    options.defaultSuffix = QStringLiteral("gds");
    options.initialPath = QString::fromStdString(gDirectories.climatesDir());
    options.parent = this;
    const auto chosen = trov::qt::chooseOpenFile(options);
    if (!chosen) return;
    const fs::path gds = dataFile(es::kGdsFile);
    std::error_code ec;
    // A write-protected copy from an earlier search would block the overwriting.
    if (fs::exists(gds, ec)) trov::makeWritable(gds);
    if (!fs::copy_file(chosen->toStdString(), gds, fs::copy_options::overwrite_existing, ec)) {
        trov::showInfoBox("Error", "Could not copy GDS file");
        return;
    }
    // Results of an earlier search must not pass for this one's.
    fs::remove(dataFile(es::kLocalFile), ec);
    fs::remove(dataFile(es::kConsoleFile), ec);
    // The order is fixed: the second program is given the local file, which was removed above and
    // so has to come from this first run. The answers are the file name followed by two empty
    // lines.
    if (!es::runFindBatch(es::programPath(install, es::kForgeProgram), std::string(es::kGdsFile) + "\n\n\n",
                          "Building parameters...", folder, this))
        return;
    if (!es::runFindBatch(es::programPath(install, es::kLookProgram), std::string(es::kLocalFile) + "\n\n\n",
                          "Finding station...", folder, this))
        return;
    if (!copyTempTo(wizard_.parFilePath)) return;
    readCandidates();
    // Set even when the user closes the list of candidates without choosing. The candidate index
    // is then -1, so nothing is merged, but nextId still leads to the parameter page.
    wizard_.fromEquivalentStation = 1;
}

void CCliUSEquivDlg::readCandidates() {
    candidateIndex_ = -1;
    const auto lines = es::readCandidateLines(dataFile(es::kConsoleFile));
    // Without candidate lines there is nothing to choose from, and the selection on the page
    // stays.
    if (!lines) return;
    CBestChoiceDlg choice(this);
    for (const std::string& line : *lines) choice.addCandidate(line);
    if (choice.exec() != QDialog::Accepted) return;
    std::string text;
    const int index = choice.getChoice(text);
    if (index < 0) return;
    candidateIndex_ = index;
    const auto station = es::chosenStation(choice.candidates().line(index + 1));
    if (!station) return;
    // The state comes first, because selecting it refills the station list that is searched next.
    // If the code is unknown, the stations of the current state are searched instead.
    if (const auto state = catalog_->nameForCode(station->stateCode)) selectState(*state);
    if (!selectStation(station->station, false))
        trov::showErrorBox("'" + station->station + "'", "Could not find station");
}

// Puts the selected station's parameters into the working file. A separate file in the state's
// subfolder of the data folder takes precedence over the parameter archive.
bool CCliUSEquivDlg::copyStationToTemp() {
    const fs::path temp = dataFile(es::kStationFile);
    std::error_code ec;
    if (fs::exists(temp, ec)) trov::makeWritable(temp);
    // Both texts become parts of a path, so each must be a plain file name; if one is not, the
    // separate file is passed over and the archive is asked.
    const bool plain = trov::isPlainFileName(stationParFile_) && trov::isPlainFileName(stateText_);
    const fs::path own = trov::joinPath(trov::joinPath(catalog_->folders().data, stateText_), stationParFile_);
    if (plain && fs::is_regular_file(own, ec)) {
        // When the separate file exists but cannot be copied, the step fails here and does not
        // turn to the archive, which might hold other values for the station.
        if (fs::copy_file(own, temp, fs::copy_options::overwrite_existing, ec)) return true;
        trov::showErrorBox("Error", "Could not copy " + own.string() + " to " + temp.string() + ": " + ec.message());
        return false;
    }
    const std::string archive = CliStationCatalog::parameterArchive();
    // Tested beforehand so that a missing archive gets a different message from a station that
    // cannot be taken out of it.
    if (!trov::findFileIgnoringCase(trov::joinPath(catalog_->folders().install, archive))) {
        trov::showErrorBox("Error", "Error (2) Getting .PAR file from archive");
        return false;
    }
    const trov::qt::WaitCursor wait;
    if (catalog_->copyParToTemp(".", archive, stationParFile_)) return true;
    trov::showErrorBox("Error", "Error Getting .PAR file from archive");
    return false;
}

bool CCliUSEquivDlg::copyTempTo(const std::string& parFilePath) const {
    if (parFilePath.empty()) return true;  // no location file yet: nothing to write
    // A relative path is taken from the data folder, the same base validatePage uses when it
    // labels the file.
    const fs::path target = parFileTarget(catalog_->folders().data, parFilePath);
    std::error_code ec;
    if (fs::exists(target, ec)) trov::makeWritable(target);
    // The location's file may be the user's own: an old one stays whole when the copy fails.
    std::string why;
    if (trov::copyFileSafely(dataFile(es::kStationFile), target, &why)) return true;
    trov::showErrorBox(target.string(), "Could not copy file\n" + why);
    return false;
}

bool CCliUSEquivDlg::mergeLocalData() const {
    // A state code counts as known when the catalogue has a name for it.
    const auto known = [this](std::string_view code) { return catalog_->nameForCode(code).has_value(); };
    std::string why;
    if (es::mergeParameters({dataFile(es::kStationFile), dataFile(es::kLocalFile), dataFile(es::kMergedFile)}, known,
                            wizard_.locationCode, &why))
        return true;
    // A failure without a reason passes without a box. Either way the caller sees false and goes
    // on with the station's own parameters.
    if (!why.empty())
        trov::showErrorBox("Error",
                           "The local data could not be merged; the US station's parameters are used.\n" + why);
    return false;
}

// The station is copied afresh on each pass, so going back and pressing Next again starts from its
// own parameters and not from an earlier merge. False keeps the wizard on this page, which happens
// only when one of the two copies fails.
bool CCliUSEquivDlg::validatePage() {
    if (!copyStationToTemp()) return false;
    // The merge is tried only after a completed search with a chosen candidate; its failure does
    // not stop the page, it only leaves merged false.
    const bool merged = wizard_.fromEquivalentStation && candidateIndex_ >= 0 && mergeLocalData();
    if (!copyTempTo(wizard_.parFilePath)) return false;
    // Without the local data the file is the US station's: it still must name the new location,
    // or the climate made from it would carry the US station's name and state.
    if (!merged && !wizard_.locationCode.empty() && !wizard_.parFilePath.empty()) {
        const fs::path target = parFileTarget(catalog_->folders().data, wizard_.parFilePath);
        std::string why;
        // A file that cannot be labelled is reported if there is a reason, but the page is still
        // accepted.
        if (!es::labelForLocation(target, wizard_.stationName, wizard_.locationCode, &why) && !why.empty())
            trov::showErrorBox(target.string(), "Could not copy file\n" + why);
    }
    return true;
}

int CCliUSEquivDlg::nextId() const {
    // After a search the wizard goes on to the parameters; for a station picked by hand it goes to
    // the page for actual data.
    return wizard_.fromEquivalentStation ? res::ClimateParameterPage : res::ActualDataPage;
}

int CCliUSEquivDlg::OnWizardBack() const { return res::ClimateLocationPage; }
