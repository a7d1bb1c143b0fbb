#pragma once
// The one seam through which the engine reports faults and asks questions.
// The program decides how they are shown: message boxes on the desktop,
// "Message:" lines in the runner, a recording in tests.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trov {

// Where a console line goes.
enum class ConsoleStream { Out, Error };

// A data file to choose from a folder and its subfolders: the folder shown, the
// files offered ("*.sol") and the chooser's title.
struct DataFileRequest {
    std::string initialFolder;
    std::string fileMask;
    std::string prompt;
};

class Reporter {
public:
    virtual ~Reporter() = default;
    // Text for the program's console, exactly as given (it holds its own line
    // ends): the runner's progress and trace lines. By default it goes to
    // standard output or standard error, unbuffered for the error stream.
    virtual void console(const std::string& text, ConsoleStream stream);
    // An error box: caption and the full text (the code, if any, already appended).
    virtual int errorBox(const std::string& caption, const std::string& text) = 0;
    // An error box with its code apart; a box shows the text and a non-zero code as "%s %d".
    virtual int errorBoxWithCode(const std::string& caption, const std::string& text, int code);
    // A plain information box.
    virtual void infoBox(const std::string& caption, const std::string& text) = 0;
    // A yes/no question; true for yes.
    virtual bool askYesNo(const std::string& caption, const std::string& text) = 0;
    // Lets the user choose a data file: its path relative to the request's
    // initial folder (subfolders included), nothing when the user cancels.
    // Without a chooser of its own a reporter answers nothing.
    virtual std::optional<std::string> chooseDataFile(const DataFileRequest& request);
};

// The process-wide reporter. Without one installed, reports go to standard error
// and questions are answered no.
Reporter& reporter();
// Installs a reporter (not owned) and returns the one it replaces; null restores the default.
Reporter* setReporter(Reporter* r);

// Shows an error box; a non-zero code is appended to the text as " %d".
int showErrorBox(std::string_view caption, std::string_view text, int code = 0);
void showInfoBox(std::string_view caption, std::string_view text);
bool askYesNo(std::string_view caption, std::string_view text);
// Console text through the current reporter (the engine never prints itself).
void console(std::string_view text, ConsoleStream stream = ConsoleStream::Out);

// Writes every report to standard output as "Message: %s\n   %s %d\n" (the runner's form);
// a report without a text prints its caption alone, one without a caption "No message<p>".
class ConsoleReporter : public Reporter {
public:
    int errorBox(const std::string& caption, const std::string& text) override;
    // The code is printed in its own place of the line, never appended to the text.
    int errorBoxWithCode(const std::string& caption, const std::string& text, int code) override;
    void infoBox(const std::string& caption, const std::string& text) override;
    bool askYesNo(const std::string& caption, const std::string& text) override;
    std::optional<std::string> chooseDataFile(const DataFileRequest& request) override;
};

// Records every report; questions take their answers from a queue (no when empty).
class RecordingReporter : public Reporter {
public:
    enum class Kind { Error, Info, Question, ChooseFile };
    struct ConsoleLine {
        ConsoleStream stream;
        std::string text;
    };
    struct Entry {
        Kind kind;
        std::string caption;
        std::string text;
    };

    RecordingReporter();  // installs itself
    ~RecordingReporter() override;  // restores the previous reporter
    RecordingReporter(const RecordingReporter&) = delete;
    RecordingReporter& operator=(const RecordingReporter&) = delete;

    int errorBox(const std::string& caption, const std::string& text) override;
    void infoBox(const std::string& caption, const std::string& text) override;
    bool askYesNo(const std::string& caption, const std::string& text) override;
    // Recorded with the prompt as caption and the initial folder joined with the mask as text.
    std::optional<std::string> chooseDataFile(const DataFileRequest& request) override;

    // Console text is kept apart from the boxes and questions, in order.
    void console(const std::string& text, ConsoleStream stream) override;
    const std::vector<ConsoleLine>& consoleLines() const { return consoleLines_; }
    // Every console text of a stream joined, as a terminal would show it.
    std::string consoleText(ConsoleStream stream = ConsoleStream::Out) const;

    void answerYesNo(bool yes) { yesNoAnswers_.push_back(yes); }
    // The next data file chosen, relative to the request's folder; nothing for Cancel.
    void answerFile(std::optional<std::string> path) { fileAnswers_.push_back(std::move(path)); }

    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry> errors() const;
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    // True when an error box had this caption (and, when given, a text containing the part).
    bool hasError(std::string_view caption, std::string_view textPart = {}) const;

private:
    std::vector<Entry> entries_;
    std::vector<ConsoleLine> consoleLines_;
    std::vector<bool> yesNoAnswers_;
    std::vector<std::optional<std::string>> fileAnswers_;
    Reporter* previous_ = nullptr;
};

}  // namespace trov
