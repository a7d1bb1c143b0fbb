/*
 * Runs a companion program as a batch job and turns the way it ended into one yes or no. The
 * answers are written first, then a one-line command file that feeds them to the program and
 * collects its console output, and last the run itself starts under a progress window. Results are
 * worth reading only after a true return, since the console file may otherwise be partial or left
 * from an earlier run.
 */
#include "desktop/climate/equivalent/EquivalentStationSearch.h"

#include <QString>

#include <filesystem>

#include "desktop/common/CProgressDlg.h"
#include "desktop/common/ProgressBatchRun.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/core/ShellQuote.h"

namespace equivalent_station {

namespace {

constexpr int kPollMs = 200;

}  // namespace

std::string programPath(const std::string& installFolder, const char* windowsName) {
    return trov::joinPath(installFolder, trov::programFileName(windowsName));
}

bool programInstalled(const std::string& installFolder, const char* windowsName) {
    return trov::isExecutableFile(programPath(installFolder, windowsName));
}

bool runFindBatch(const std::string& program, const std::string& answers, const std::string& progressText,
                  const std::string& folder, QWidget* owner) {
    if (!trov::writeFileSafely(trov::joinPath(folder, kAnswerFile), answers)) {
        trov::showErrorBox("Error", "Could not create response file");
        return false;
    }
    // The batch file's one command line, in shell syntax with its arguments quoted;
    // the shell becomes the program, so a crash of the program is the run's own.
    const std::string command = "exec " + trov::shellQuote(program) + " < " + trov::shellQuote(kAnswerFile) + " > " +
                                trov::shellQuote(kConsoleFile) + "\n";
    const std::string batch = trov::joinPath(folder, kBatchFile);
    if (!trov::writeFileSafely(batch, command)) {
        trov::showErrorBox("Error", "Could not create batch file");
        return false;
    }
    // The command names the answer and console files without a path, so the shell has to work in
    // `folder`; the run is given it for that reason.
    const ProgressBatchRun run{batch, folder, kPollMs, "Stop find program from running?", {}};
    CProgressDlg progress(CProgressDlg::Caller, QString::fromStdString(progressText));
    switch (run.run(progress, owner)) {
    case ProgressBatchRun::Outcome::NotStarted:
        trov::showErrorBox("oroc", "error");
        return false;
    case ProgressBatchRun::Outcome::Finished: return true;
    case ProgressBatchRun::Outcome::Cancelled: return false;
    case ProgressBatchRun::Outcome::Crashed:
        trov::showErrorBox("Error", std::filesystem::path(program).filename().string() +
                                        " stopped before it finished; no station was searched for.\nIts messages are in " +
                                        trov::joinPath(folder, kConsoleFile) + ".");
        return false;
    }
    // Reached only by a value outside the four outcomes, each of which returns above.
    return false;
}

}  // namespace equivalent_station
