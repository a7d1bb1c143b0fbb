/*
 * Runs the climate generator from a batch file and reduces the outcome to finished, failed or
 * cancelled. The command is written to the batch file first, and nothing is started if that fails.
 * The run then goes either through a plain runner or through a progress window that can cancel it.
 */
#include "desktop/climate/generator/ClimateBatch.h"

#include "desktop/common/CProgressDlg.h"
#include "desktop/common/ProgressBatchRun.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/BatchRunner.h"

namespace {

constexpr int kPollMs = 200;

}  // namespace

std::optional<std::string> writeClimateBatchFile(const std::string& command) {
    const std::string batch = Directories::join(gDirectories.getRunsDir(), "/clibat.bat");
    std::string why;
    if (trov::writeFileSafely(batch, command + "\n", &why)) return batch;
    trov::showErrorBox("Error", "The batch file of the climate generator could not be written.\n" + why);
    return std::nullopt;
}

ClimateRunEnd runClimateBatch(const std::string& command, bool showConsole, QWidget* owner) {
    const std::optional<std::string> written = writeClimateBatchFile(command);
    // No box here, because writeClimateBatchFile() has already told the user why.
    if (!written) return ClimateRunEnd::Failed;
    const std::string& batch = *written;
    const std::string folder = gDirectories.climateGeneratorDir();
    if (showConsole) {
        trov::qt::BatchRunner runner;
        if (!runner.startBatch(batch, folder)) {
            trov::showErrorBox("Could not start pluvex", "error");
            return ClimateRunEnd::Failed;
        }
        runner.wait({kPollMs, -1, false, {}});
        // Only an end by a signal counts as failed. An exit code is not looked at, so Finished
        // says that the run ended, not that its output is good.
        return runner.endedBySignal() ? ClimateRunEnd::Failed : ClimateRunEnd::Finished;
    }
    ProgressBatchRun run{batch, folder, kPollMs, "Stop PLUVEX from running?", {}};
    CProgressDlg progress(CProgressDlg::Pluvex);
    switch (run.run(progress, owner)) {
    case ProgressBatchRun::Outcome::NotStarted:
        trov::showErrorBox("oroc", "error");
        return ClimateRunEnd::Failed;
    case ProgressBatchRun::Outcome::Cancelled: return ClimateRunEnd::Cancelled;
    case ProgressBatchRun::Outcome::Crashed: return ClimateRunEnd::Failed;
    case ProgressBatchRun::Outcome::Finished: break;
    }
    return ClimateRunEnd::Finished;
}
