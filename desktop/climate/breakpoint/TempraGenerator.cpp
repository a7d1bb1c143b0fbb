/*
 * Prepares and runs TEMPRA: its answers go into a file, the command line feeds them to its
 * standard input, and a batch run executes the command under a progress window. writeAnswers has
 * to succeed before runBatch starts the command. The same folder must be given to all three
 * functions.
 */
#include "desktop/climate/breakpoint/TempraGenerator.h"

#include "desktop/climate/generator/ClimateBatch.h"
#include "desktop/common/CProgressDlg.h"
#include "desktop/common/ProgressBatchRun.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/core/ShellQuote.h"

namespace tempra {

namespace {

constexpr int kPollMs = 200;

}  // namespace

bool writeAnswers(const std::string& folder, const std::string& stateCode, int stationNumber) {
    std::string why;
    if (trov::writeFileSafely(trov::joinPath(folder, kAnswerFile),
                              stateCode + "\n" + std::to_string(stationNumber) + "\n", &why))
        return true;
    trov::showErrorBox("TEMPRA Error", "The answers for TEMPRA could not be written.\n" + why);
    return false;
}

std::string commandLine(const std::string& folder) {
    // Both redirected files are named without a folder, so they are found only when the command
    // runs in the folder itself.
    return trov::shellQuote(trov::joinPath(folder, trov::programFileName("tempra.exe"))) + " < " +
           trov::shellQuote(kAnswerFile) + " > " + trov::shellQuote(kConsoleFile);
}

bool runBatch(const std::string& command, const std::string& folder, QWidget* owner) {
    const std::optional<std::string> batch = writeClimateBatchFile(command);
    if (!batch) return false;
    ProgressBatchRun run{*batch, folder, kPollMs, "Stop TEMPRA from running?", {}};
    CProgressDlg progress(CProgressDlg::Tempra);
    switch (run.run(progress, owner)) {
    case ProgressBatchRun::Outcome::NotStarted:
        trov::showErrorBox("oroc", "error");
        return false;
    case ProgressBatchRun::Outcome::Cancelled: return false;
    // A crash counts as an ended run and also gives true, so success has to be judged from the
    // console listing.
    case ProgressBatchRun::Outcome::Crashed:
    case ProgressBatchRun::Outcome::Finished: break;
    }
    return true;
}

}  // namespace tempra
