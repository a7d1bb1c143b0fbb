/*
 * Routes messages and questions from the free functions to the installed Reporter, looked up anew
 * at each call through one global pointer. No reporter here opens a dialog or waits for a user:
 * the default one and ConsoleReporter print and answer no, while RecordingReporter stores entries
 * and answers from queues filled beforehand. Recording reporters must be destroyed in the reverse
 * order of their construction, because each one puts back the reporter it replaced.
 */
#include "platform/core/Reporter.h"

#include <cstdio>

#include "platform/core/Files.h"

namespace trov {

namespace {

class DefaultReporter : public Reporter {
public:
    int errorBox(const std::string& caption, const std::string& text) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return 0;
    }
    void infoBox(const std::string& caption, const std::string& text) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
    bool askYesNo(const std::string& caption, const std::string& text) override {
        std::fprintf(stderr, "%s: %s (answered no)\n", caption.c_str(), text.c_str());
        return false;
    }
};

DefaultReporter gDefaultReporter;
// Null stands for gDefaultReporter. The pointer does not own its target, so an installed reporter
// must outlive its installation.
Reporter* gReporter = nullptr;

// A report without a message, or with a message alone, has a short form of its own.
void printMessage(const std::string& caption, const std::string& text, int code = 0) {
    // The caption is tested first, so without one the text and code are dropped as well. With
    // caption "Load", text "bad file" and code 7, the output is "Message: Load", then "bad file 7"
    // on an indented second line.
    if (caption.empty())
        std::printf("No message<p>\n");
    else if (text.empty())
        std::printf("%s\n", caption.c_str());
    else
        std::printf("Message: %s\n   %s %d\n", caption.c_str(), text.c_str(), code);
    // Standard output may be buffered when it is not a terminal; flushing puts the message out
    // before the program goes on.
    std::fflush(stdout);
}

}  // namespace

Reporter& reporter() { return gReporter ? *gReporter : gDefaultReporter; }

Reporter* setReporter(Reporter* r) {
    Reporter* old = gReporter;
    gReporter = r;
    return old;
}

void Reporter::console(const std::string& text, ConsoleStream stream) {
    // fputs takes the text literally, so a '%' in it is harmless and no line end is added.
    std::fputs(text.c_str(), stream == ConsoleStream::Error ? stderr : stdout);
}

std::optional<std::string> Reporter::chooseDataFile(const DataFileRequest&) { return std::nullopt; }

void console(std::string_view text, ConsoleStream stream) { reporter().console(std::string(text), stream); }

int Reporter::errorBoxWithCode(const std::string& caption, const std::string& text, int code) {
    // "Cannot open" with code 5 becomes "Cannot open 5", while code 0 leaves the text alone.
    // Reporters that don't override this method receive the code only as part of the text.
    return errorBox(caption, code != 0 ? text + " " + std::to_string(code) : text);
}

int showErrorBox(std::string_view caption, std::string_view text, int code) {
    return reporter().errorBoxWithCode(std::string(caption), std::string(text), code);
}

void showInfoBox(std::string_view caption, std::string_view text) {
    reporter().infoBox(std::string(caption), std::string(text));
}

bool askYesNo(std::string_view caption, std::string_view text) {
    return reporter().askYesNo(std::string(caption), std::string(text));
}

int ConsoleReporter::errorBox(const std::string& caption, const std::string& text) {
    printMessage(caption, text);
    return 0;
}
int ConsoleReporter::errorBoxWithCode(const std::string& caption, const std::string& text, int code) {
    printMessage(caption, text, code);
    return 0;
}
void ConsoleReporter::infoBox(const std::string& caption, const std::string& text) {
    // No code is passed, so a report with both caption and text ends in the default " 0".
    printMessage(caption, text);
}
bool ConsoleReporter::askYesNo(const std::string& caption, const std::string& text) {
    printMessage(caption, text);
    return false;
}
std::optional<std::string> ConsoleReporter::chooseDataFile(const DataFileRequest& request) {
    printMessage(request.prompt, joinPath(request.initialFolder, request.fileMask));
    return std::nullopt;
}

RecordingReporter::RecordingReporter() { previous_ = setReporter(this); }
RecordingReporter::~RecordingReporter() { setReporter(previous_); }

int RecordingReporter::errorBox(const std::string& caption, const std::string& text) {
    // Codes arrive here already appended by the base errorBoxWithCode(), so the recorded text
    // includes any that is not zero.
    entries_.push_back({Kind::Error, caption, text});
    return 0;
}
void RecordingReporter::infoBox(const std::string& caption, const std::string& text) {
    entries_.push_back({Kind::Info, caption, text});
}
bool RecordingReporter::askYesNo(const std::string& caption, const std::string& text) {
    entries_.push_back({Kind::Question, caption, text});
    // The question is recorded even when no answer is queued. Queued answers are used up in the
    // order they were given.
    if (yesNoAnswers_.empty()) return false;
    bool a = yesNoAnswers_.front();
    yesNoAnswers_.erase(yesNoAnswers_.begin());
    return a;
}
std::optional<std::string> RecordingReporter::chooseDataFile(const DataFileRequest& request) {
    entries_.push_back({Kind::ChooseFile, request.prompt, joinPath(request.initialFolder, request.fileMask)});
    // An empty queue and a queued empty answer both come back as nothing, but only the latter uses
    // up an entry.
    if (fileAnswers_.empty()) return std::nullopt;
    auto a = fileAnswers_.front();
    fileAnswers_.erase(fileAnswers_.begin());
    return a;
}

void RecordingReporter::console(const std::string& text, ConsoleStream stream) {
    consoleLines_.push_back({stream, text});
}

std::string RecordingReporter::consoleText(ConsoleStream stream) const {
    std::string all;
    // Texts are joined without separators, since each holds its own line ends.
    for (const ConsoleLine& line : consoleLines_)
        if (line.stream == stream) all += line.text;
    return all;
}

std::vector<RecordingReporter::Entry> RecordingReporter::errors() const {
    std::vector<Entry> out;
    for (const auto& e : entries_)
        if (e.kind == Kind::Error) out.push_back(e);
    return out;
}

bool RecordingReporter::hasError(std::string_view caption, std::string_view textPart) const {
    // The caption must match exactly, but the text only has to contain the part: "Cannot open"
    // finds "Cannot open 5".
    for (const auto& e : entries_)
        if (e.kind == Kind::Error && e.caption == caption &&
            (textPart.empty() || e.text.find(textPart) != std::string::npos))
            return true;
    return false;
}

}  // namespace trov
