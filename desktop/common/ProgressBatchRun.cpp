/*
 * Starts the batch before creating the progress window, so a failed start shows no window, then
 * waits with a callback that handles stop requests and steps the bar until the batch ends or the
 * user agrees to stop.
 */
#include "desktop/common/ProgressBatchRun.h"

#include "desktop/common/CProgressDlg.h"
#include "platform/core/Reporter.h"
#include "platform/qt/BatchRunner.h"
#include "platform/qt/RunningWork.h"

#include <utility>

ProgressBatchRun::Outcome ProgressBatchRun::run(CProgressDlg& dialog, QWidget* owner) const {
    trov::qt::BatchRunner runner;
    runner.setConsoleOutput(consoleOutput);
    if (!runner.startBatch(batchFile, folder)) return Outcome::NotStarted;
    dialog.Create(owner);
    // Closing the program meanwhile asks the Cancel question too.
    bool stopAsked = false;
    trov::qt::RunningWork work([&stopAsked] { stopAsked = true; });
    trov::qt::BatchRunner::WaitOptions options;
    options.intervalMs = intervalMs;
    options.keepGoing = [&] {
        // Taking the flag also clears it, so a close request answered No is not asked about again
        // at every later poll.
        const bool cancel = dialog.checkCancelButton() || std::exchange(stopAsked, false);
        if (cancel && trov::askYesNo(kStopRunCaption, cancelQuestion)) return false;
        if (cancel) work.goesOn();
        dialog.stepIt();
        if (onPoll) onPoll(dialog);
        return true;
    };
    const auto end = runner.wait(options);
    dialog.DestroyWindow();
    // Cancelling is tested first, because a batch ended on request may also have died by a signal
    // and would otherwise count as crashed.
    if (end == trov::qt::BatchRunner::End::Cancelled) return Outcome::Cancelled;
    return runner.endedBySignal() ? Outcome::Crashed : Outcome::Finished;
}
