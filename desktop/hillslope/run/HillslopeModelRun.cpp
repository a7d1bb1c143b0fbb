#include "desktop/hillslope/run/HillslopeModelRun.h"

#include <QString>

#include <filesystem>
#include <utility>

#include "desktop/common/CProgressDlg.h"
#include "desktop/common/ProgressBatchRun.h"
#include "desktop/hillslope/run/ModelConsoleWindow.h"
#include "desktop/hillslope/run/RunLogScan.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/BatchRunner.h"
#include "platform/qt/RunningWork.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPollMs = 100;

void removeQuietly(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// Writes the batch file of the run (the runner's for OPSBANK managements) in
// the runs folder and clears what an earlier run left there; false when the
// batch could not be written (the writer has said why).
bool prepareBatch(project& p, const std::string& batch, int calibrate, bool withLog) {
    // An OPSBANK project that calibrates keeps the calibration result for the run after it.
    if (calibrationYears() < 1 || !p.usesMgtFiles()) p.removeCalibrationFiles();
    const bool written = p.usesMgtFiles()  ? p.writeRunnerBatch(batch, calibrate != 0)
                         : withLog         ? p.writeRunBatch(batch, std::nullopt)
                                           : p.writeRunBatchNoErr(batch, std::nullopt);
    if (!written) return false;
    removeQuietly(p.runErrFileName(true));
    removeRunOutputs(p);
    return true;
}

int notStarted() {
    trov::showErrorBox("Error", "Could not run Trov ");
    return 1;
}

}  // namespace

int calibrationYears() { return gConfiguration ? gConfiguration->getCalYears() : 0; }

void removeRunOutputs(const project& p) {
    using Name = std::string (project::*)(bool) const;
    static constexpr Name kOutputs[] = {
        &project::passFileName,  &project::warmFileName,   &project::waterBalanceFileName,
        &project::cropFileName,  &project::soilOutputFileName, &project::plotFileName,
        &project::graphFileName, &project::eventFileName,  &project::ofeFileName,
        &project::finalSummaryFileName, &project::winterFileName, &project::yieldFileName,
        &project::lossFileName,  &project::plantFileName,  &project::animalFileName};
    for (Name name : kOutputs) removeQuietly((p.*name)(true));
}

int runHillslopeModel(project& p, int years, QWidget* owner, int runIndex, int calibrate) {
    const std::string runs = gDirectories.getRunsDir();
    const std::string batch = trov::joinPath(runs, "trovbat.bat");
    if (!prepareBatch(p, batch, calibrate, true)) return 1;

    CProgressDlg dialog(CProgressDlg::Hillslope);
    dialog.setYears(years);
    if (runIndex > 0) dialog.setRunIndex(runIndex);
    run_log::LogFollower log(p.runErrFileName(true));
    ProgressBatchRun run{batch, runs, kPollMs, "Stop TROV from running?", [&log](CProgressDlg& progress) {
                             // The pass that opens the log reads nothing yet.
                             if (!log.isOpen()) {
                                 log.open();
                                 return;
                             }
                             if (const auto year = log.latestYear()) progress.showYear(*year);
                         }};
    (void)owner;  // the progress window disables the main window, whoever asked
    switch (run.run(dialog)) {
        case ProgressBatchRun::Outcome::NotStarted: return notStarted();
        case ProgressBatchRun::Outcome::Cancelled: return kHillslopeRunStopped;
        case ProgressBatchRun::Outcome::Crashed:
        case ProgressBatchRun::Outcome::Finished: break;
    }
    return 0;
}

int runHillslopeModelVisible(project& p, QWidget* owner, int calibrate) {
    const std::string runs = gDirectories.getRunsDir();
    const std::string batch = trov::joinPath(runs, "trovbat.bat");
    if (!prepareBatch(p, batch, calibrate, false)) return 1;

    trov::qt::BatchRunner runner;
    const std::string log = p.runErrFileName(true);
    // The runner's own messages have no console to go to; the window follows the model's log.
    if (p.usesMgtFiles()) runner.setConsoleOutput("/dev/null");
    // The model's batch has no log of its own: its console goes to the log the
    // window shows. The runner writes the model's log itself.
    const bool started = p.usesMgtFiles()
                             ? runner.startBatch(batch, runs)
                             : runner.startProgram("/bin/sh", {"-c", "exec /bin/sh \"$0\" >\"$1\" 2>&1", batch, log}, runs);
    if (!started) return notStarted();

    ModelConsoleWindow console(QString::fromStdString(batch), log);
    if (owner) console.move(owner->window()->geometry().center() - console.rect().center());
    console.show();
    // Closing the program meanwhile asks whether to stop the model; the console has no Cancel of its own.
    bool stopAsked = false;
    trov::qt::RunningWork work([&stopAsked] { stopAsked = true; });
    trov::qt::BatchRunner::WaitOptions options;
    options.intervalMs = kPollMs;
    options.keepGoing = [&] {
        console.takeNewOutput();
        if (std::exchange(stopAsked, false)) {
            if (trov::askYesNo(kStopRunCaption, "Stop TROV from running?")) return false;
            work.goesOn();
        }
        return !console.stopAsked();
    };
    const auto end = runner.wait(options);
    // The model's last lines arrive after the last look.
    console.takeNewOutput();
    console.hide();
    return end == trov::qt::BatchRunner::End::Cancelled ? 1 : 0;
}
