#pragma once
// A batch run with the progress window: starts the batch file in its folder,
// polls it while the window keeps the desktop live, asks the Cancel question
// when Cancel was pressed and, on Yes, ends the whole process group.

#include <functional>
#include <string>

class CProgressDlg;
class QWidget;

// The caption of the question whether to stop a running model.
inline constexpr char kStopRunCaption[] = "Stop TROV";

struct ProgressBatchRun {
    enum class Outcome { Finished, Crashed, Cancelled, NotStarted };

    std::string batchFile;
    std::string folder;            // working folder of the run
    int intervalMs = 100;
    std::string cancelQuestion;    // "Stop TROV from running?"
    // Runs at every poll after the bar stepped (reads a log, shows a year).
    std::function<void(CProgressDlg&)> onPoll;
    // The batch runs without a console of its own: what it prints goes here.
    std::string consoleOutput = "/dev/null";

    // Shows the dialog (owner disabled) for the run and closes it afterwards.
    Outcome run(CProgressDlg& dialog, QWidget* owner = nullptr) const;
};
