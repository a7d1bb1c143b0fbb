#include "soiltools/pedex/LhaRunner.h"

#include "platform/core/BatchProcess.h"
#include "platform/core/Files.h"
#include "platform/core/ShellQuote.h"

namespace pedex {

namespace {
// What the shell returns when it cannot find or run the archiver.
constexpr int kCommandNotFound = 127;
constexpr int kCommandNotRunnable = 126;
}  // namespace

std::string LhaRunner::batchFile() const { return trov::joinPath(workFolder_, "runlha.bat"); }

LhaRunner::Result LhaRunner::run(const std::vector<Command>& commands, const std::string& folder, int intervalMs,
                                 const Poll& poll) {
    // Each line stops the batch when the archiver cannot be started at all.
    std::string text;
    for (const Command& c : commands) {
        std::string line = "lha";
        for (const std::string& a : c.arguments) line += " " + trov::shellQuote(a);
        // Hidden, as a window of its own would be: nothing to read, nothing shown.
        line += c.appendOutputTo.empty() ? " >/dev/null" : " >> " + trov::shellQuote(c.appendOutputTo);
        line += " 2>/dev/null </dev/null";
        text += line + "\ns=$?; if [ $s -ge 126 ]; then exit $s; fi\n";
    }
    // A batch that cannot be rewritten would run the previous commands.
    if (!trov::writeFileSafely(batchFile(), text)) return Result::NotStarted;

    trov::BatchProcess process;
    if (!process.startBatch(batchFile(), folder)) return Result::NotStarted;
    trov::BatchProcess::WaitOptions options;
    options.intervalMs = intervalMs;
    bool cancelled = false;
    options.pump = [&](int ms) {
        if (!cancelled && !poll(ms)) cancelled = true;
    };
    // The pump's answer is seen at the next poll.
    options.keepGoing = [&] { return !cancelled; };
    const auto end = process.wait(options);
    if (end == trov::BatchProcess::End::Cancelled || cancelled) return Result::Cancelled;
    const auto code = process.exitCode();
    if (code && (*code == kCommandNotFound || *code == kCommandNotRunnable)) return Result::NotStarted;
    return Result::Finished;
}

}  // namespace pedex
