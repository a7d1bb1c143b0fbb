// The importer page's outputs: Next, Finish and OK by the wizard's kind.

#include <filesystem>

#include "desktop/climate/generator/CGdsDlg.h"
#include "desktop/climate/importer/CClimPortDlg.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/FileReplacement.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace ow = observed_weather;
namespace fs = std::filesystem;

namespace {

constexpr const char* kDailyInputFile = "type6data.txt";

}  // namespace

// Decides whether the wizard may leave the page. ImportDaily passes only if its file was written,
// AddLocation once the station parameters have been dealt with, and any other kind stays here.
bool CClimPortDlg::validatePage() {
    if (recordCount() == 0) {
        trov::showInfoBox("No Data to Process",
                          noRecordsAdvice("Click Refresh button to display data before proceeding"));
        return false;
    }
    if (wizard_.dailyDataPath.empty()) {
        trov::showInfoBox("No Weather File", "No input file selected, click Choose File button.");
        return false;
    }
    if (wizard_.kind == ClimateWizardState::AddLocation) {
        computeStationParameters();
        return true;
    }
    if (wizard_.kind == ClimateWizardState::ImportDaily) return writeDailyInput();
    return false;
}

// The text-to-GDS kind finishes without writing the daily input, because the left side of the test
// already decides; the other kinds depend on writeDailyInput().
bool CClimPortDlg::OnWizardFinish() {
    // A file that could not be written has said why; the wizard stays open.
    return wizard_.kind == ClimateWizardState::TextToGds || writeDailyInput();
}

// The text is built in full before the file is touched, so a refusal leaves an earlier daily input
// as it was.
bool CClimPortDlg::writeDailyInput() {
    const ow::DailyInput input = ow::dailyInputText(data_, dailyInputOptions());
    // A refusal has been told already.
    if (!input.refusal.empty()) return false;
    const std::string path = trov::joinPath(gDirectories.climateGeneratorDir(), kDailyInputFile);
    if (!trov::writeFileSafely(path, input.text)) {
        trov::showErrorBox("Error Writing File", "Could not write formatted climate file");
        return false;
    }
    // The warning about gaps comes after a successful write and does not change the result: the
    // file stays and the wizard goes on.
    if (wizard_.kind == ClimateWizardState::ImportDaily && input.hadGaps)
        trov::showErrorBox("Missing data", "Climate data has missing values. Check climate source file.");
    return true;
}

void CClimPortDlg::computeStationParameters() {
    // A relative parameter file lies in the climate generator folder.
    fs::path par = trov::normalizeSeparators(wizard_.parFilePath);
    // A relative name such as "new.par" is looked up in the generator folder and not in the
    // current directory of the process; an absolute path is used as given.
    if (par.is_relative()) par = fs::path(gDirectories.climateGeneratorDir()) / par;
    ow::StationLocation location{wizard_.signedLatitude(), wizard_.signedLongitude(), std::nullopt};
    // The elevation stays unset unless a GDS header supplied one. A place below sea level still
    // counts: -200 feet is above the -1000 marker and is passed on.
    if (gdsElevation_ > -1000) location.elevationFeet = gdsElevation_;
    // The list of daily values is written only after the station statistics were, so a failure
    // here leaves dailypar.txt untouched.
    if (!ow::writeStationStatistics(par.string(), data_, location)) return;
    const std::string list = trov::joinPath(gDirectories.climatesDir(), "dailypar.txt");
    if (!trov::writeFileSafely(list, ow::dailyParText(data_)))
        trov::showErrorBox("Error Writing File", "Could not write " + list);
}

// Checks the records, the user's confirmation and both folders before the station dialog opens, so
// nobody fills it in for a file that has nowhere to go. The "observed" folder must already exist;
// it is not created here.
bool CClimPortDlg::OnOK() {
    if (recordCount() == 0) {
        trov::showInfoBox("No Data Specified",
                          "No data file has been loaded.\n\nClick the \"Refresh Data View\" button to load your data "
                          "file,\nor Cancel to quit.");
        return false;
    }
    if (!trov::askYesNo("Finish Import", "Is the data displayed correctly?")) return false;
    const std::string climates = gDirectories.climatesDir();
    if (!fs::is_directory(climates)) {
        trov::showErrorBox(climates, "Could not find climate directory");
        return false;
    }
    if (!fs::is_directory(fs::path(climates) / "observed")) {
        trov::showErrorBox("Error", "Could not find observed climates subdirectory");
        return false;
    }
    CGdsDlg dlg(this);
    if (dlg.exec() != QDialog::Accepted) return false;
    return writeGdsFile(dlg.station());
}

bool CClimPortDlg::writeGdsFile(const ow::GdsStation& station) {
    // Only the data file's own name goes into the target, so it stays in the observed folder.
    const fs::path source = trov::normalizeSeparators(dataFile_);
    // stem() drops the folder and the last extension only: "data/ames.2001.txt" becomes
    // "ames.2001.gds" in the observed folder.
    const fs::path target = fs::path(gDirectories.climatesDir()) / "observed" / (source.stem().string() + ".gds");
    // The full text is needed before the question, because askBeforeReplacing() is given it
    // together with the target.
    const std::string text = ow::gdsFileText(data_, station);
    // A GDS file there that differs (a shipped one, or one the user made) is replaced only on Yes.
    const ReplaceChoice choice = askBeforeReplacing(target, text);
    // Keep ends with false like a failed write, so OnOK() reports no success when the existing
    // file was kept.
    if (choice == ReplaceChoice::Keep) return false;
    if (choice == ReplaceChoice::Write && !trov::writeFileSafely(target, text)) {
        trov::showErrorBox("Error creating GDS output file.", target.string());
        return false;
    }
    trov::showInfoBox("The GDS output file has been created.", target.string());
    return true;
}
