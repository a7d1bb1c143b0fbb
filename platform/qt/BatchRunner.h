#pragma once
// Runs a batch file or a program like trov::BatchProcess, keeping the user
// interface live between polls while it waits (its events are handled every
// 10 ms); the wait ends as soon as the process does.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/BatchProcess.h"

namespace trov::qt {

class BatchRunner {
public:
    // One argument of a batch file's command line, in single quotes (a quote inside written as '\'').
    static std::string shellQuote(const std::string& argument);

    // Starts "/bin/sh <batch file>" in the folder; false when it could not start.
    bool startBatch(const std::string& batchFile, const std::string& folder) {
        return process_.startBatch(batchFile, folder);
    }
    // Starts the program with the arguments (no shell) in the folder.
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder) {
        return process_.startProgram(program, arguments, folder);
    }

    void setConsoleOutput(std::string path) { process_.setConsoleOutput(std::move(path)); }

    bool isRunning() { return process_.isRunning(); }
    std::optional<int> exitCode() const { return process_.exitCode(); }
    bool endedBySignal() const { return process_.endedBySignal(); }
    void terminate() { process_.terminate(); }

    using End = BatchProcess::End;
    struct WaitOptions {
        int intervalMs = 100;
        int maxPolls = -1;           // -1: no limit; at the limit the group is terminated
        bool pumpEvents = true;      // keep the user interface live between polls
        std::function<bool()> keepGoing;  // asked at every poll; false cancels (terminates)
    };
    // Polls until the process ends, the caller cancels or the poll limit is reached.
    End wait(const WaitOptions& options);

private:
    BatchProcess process_;
};

}  // namespace trov::qt
