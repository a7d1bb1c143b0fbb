#include "desktop/common/ProgressBatchRun.h"

#include "desktop/common/CProgressDlg.h"
#include "platform/core/Reporter.h"
#include "platform/qt/BatchRunner.h"

ProgressBatchRun::Outcome ProgressBatchRun::run(CProgressDlg& dialog, QWidget* owner) const {
    trov::qt::BatchRunner runner;
    runner.setConsoleOutput(consoleOutput);
    if (!runner.startBatch(batchFile, folder)) return Outcome::NotStarted;
    dialog.Create(owner);
    trov::qt::BatchRunner::WaitOptions options;
    options.intervalMs = intervalMs;
    options.keepGoing = [&] {
        if (dialog.checkCancelButton() && trov::askYesNo("", cancelQuestion)) return false;
        dialog.stepIt();
        if (onPoll) onPoll(dialog);
        return true;
    };
    const auto end = runner.wait(options);
    dialog.DestroyWindow();
    if (end == trov::qt::BatchRunner::End::Cancelled) return Outcome::Cancelled;
    return runner.endedBySignal() ? Outcome::Crashed : Outcome::Finished;
}
