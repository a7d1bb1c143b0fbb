/*
 * Produces the files of a new project from the wizard's choices. A station parameter file is first
 * put under the fixed name the climate generator reads, then an answer file is written and the
 * generator is run through a batch file, and its output is copied to the chosen climate name. The
 * slope and project files follow. Steps report failure by returning false, and the first failure
 * ends the sequence with an error box.
 */
#include "desktop/hillslope/wizard/ProjectWizardGeneration.h"

#include <filesystem>

#include "desktop/climate/generator/PluvexAnswers.h"
#include "desktop/climate/stations/CliStationCatalog.h"
#include "desktop/common/CProgressDlg.h"
#include "desktop/common/ProgressBatchRun.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/Timestamp.h"
#include "engine/inputs/Slope.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/core/PlainFileName.h"

namespace project_wizard {

namespace fs = std::filesystem;

namespace {

constexpr int kPollMs = 200;
constexpr const char* kBatchFile = "clibat.bat";

bool fail(const char* text) {
    trov::showErrorBox("Error", text);
    return false;
}

// Finds the file whatever the case of its name, since the generator may write it in another case
// than the constant. A missing file or a failed removal is ignored.
void removeIgnoringCase(const fs::path& path) {
    std::error_code ec;
    if (const auto found = trov::findFileIgnoringCase(path)) fs::remove(*found, ec);
}

}  // namespace

ProjectWizardGeneration::ProjectWizardGeneration(ProjectChoices choices, StationChoice station, slope& profile)
    : choices_(std::move(choices)), station_(std::move(station)), profile_(profile) {}

// The project file is written last, so it does not appear unless the climate and slope files it
// names were written.
bool ProjectWizardGeneration::generateFiles() {
    std::error_code ec;
    if (!fs::is_directory(gDirectories.climateGeneratorDir(), ec)) return fail("Can't find climate dir!");
    if (!prepareParameterFile()) return fail("Error in preparing climate parameter file.");
    if (!generateClimate()) return false;
    if (!profile_.write(trov::joinPath(gDirectories.getSlopesDir(), choices_.slopeFile)))
        return fail("Failed in generating slope file!");
    if (!writeProjectFile()) return fail("Failed in generating project file!");
    return true;
}

// Puts the station's parameters under kStationFile, taken from a file in the state's own folder if
// there is one, otherwise from the archive.
bool ProjectWizardGeneration::prepareParameterFile() const {
    const std::string folder = gDirectories.climateGeneratorDir();
    const std::string parFile = stationParFileName(station_.parFile);
    // Names from lists stay inside the generator's folder.
    if (!trov::isPlainFileName(parFile) || !trov::isPlainFileName(station_.state)) return false;
    const fs::path temp = trov::joinPath(folder, pluvex_answers::kStationFile);
    std::error_code ec;
    // A copy left from an earlier run may be read-only, which would make overwriting it fail.
    if (fs::exists(temp, ec)) trov::makeWritable(temp);
    if (const auto own = trov::findFileIgnoringCase(trov::joinPath(trov::joinPath(folder, station_.state), parFile)))
        return fs::copy_file(*own, temp, fs::copy_options::overwrite_existing, ec);
    const std::string archive = gConfiguration ? gConfiguration->parameterArchiveFileName() : "parfiles-2015.zip";
    const CliStationCatalog catalogue(std::nullopt);
    return catalogue.copyParToTemp(".", archive, parFile);
}

// Expects the parameter file to be in place already. The answers must be on disk before the
// generator starts, as it runs without the user typing.
bool ProjectWizardGeneration::generateClimate() const {
    const fs::path folder = gDirectories.climateGeneratorDir();
    const char* failed = "Failed in generating climate file!";
    if (!trov::writeFileSafely(folder / pluvex_answers::kAnswerFile, generatorAnswers(choices_.years)))
        return fail("can't open clifile.tmp!");
    // An output left from an earlier run would otherwise be taken for the new climate if the
    // generator ended without writing one.
    removeIgnoringCase(folder / pluvex_answers::kOutputFile);
    ClimateFields fields;
    fields.versionIndex = 1;  // version 5, no interpolation, no seed
    if (!runClimateGenerator(pluvex_answers::commandLine(fields, gDirectories.getInstallClimateGeneratorDir(), false)))
        return fail(failed);
    // A finished run alone is no proof of success: the output must also exist and be readable
    // before it is copied to the chosen name.
    const auto generated = trov::findFileIgnoringCase(folder / pluvex_answers::kOutputFile);
    const auto text = generated ? trov::readWholeFile(*generated) : std::nullopt;
    if (!text || !trov::writeFileSafely(folder / choices_.climateFile, *text)) return fail(failed);
    return true;
}

// Returns true only for a run that finished. The caller turns any false, a cancelled run included,
// into its general climate error.
bool ProjectWizardGeneration::runClimateGenerator(const std::string& command) const {
    const std::string folder = gDirectories.climateGeneratorDir();
    const std::string batch = Directories::join(folder, std::string("/") + kBatchFile);
    // The command goes through a batch file in the generator's folder, which is also the folder
    // handed to the run.
    if (!trov::writeFileSafely(batch, command + "\n")) return false;
    ProgressBatchRun run{batch, folder, kPollMs, "Stop PLUVEX from running?", {}};
    CProgressDlg progress(CProgressDlg::Caller, QStringLiteral("Generating Data Files ..."));
    switch (run.run(progress)) {
    case ProgressBatchRun::Outcome::NotStarted:
        trov::showErrorBox("oroc", "error");
        return false;
    case ProgressBatchRun::Outcome::Cancelled:
    case ProgressBatchRun::Outcome::Crashed: return false;
    case ProgressBatchRun::Outcome::Finished: return true;
    }
    return false;
}

// The timestamp is taken at the moment of writing. The result is passed up unreported;
// generateFiles shows the message.
bool ProjectWizardGeneration::writeProjectFile() const {
    const fs::path path = trov::joinPath(gDirectories.getProjectsDir(), choices_.projectPath);
    return trov::writeFileSafely(path, projectFileText(choices_, formatTimestamp()));
}

}  // namespace project_wizard
