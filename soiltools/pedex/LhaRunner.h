#pragma once
// Runs the archiver "lha" for pedex: the command lines go into the batch file
// "runlha.bat" of the work folder, every argument quoted, and the batch runs
// with /bin/sh in the source folder, in a process group of its own. The
// caller polls; Cancel ends the whole group, the archiver with it.

#include <functional>
#include <string>
#include <vector>

namespace pedex {

class LhaRunner {
public:
    explicit LhaRunner(std::string workFolder) : workFolder_(std::move(workFolder)) {}

    enum class Result { Finished, NotStarted, Cancelled };
    // Called between polls with the time to wait; false cancels the run.
    using Poll = std::function<bool(int intervalMs)>;

    // One archiver command per line, each given as its arguments after "lha";
    // ">> file" output goes to the file when given.
    struct Command {
        std::vector<std::string> arguments;
        std::string appendOutputTo;
    };
    Result run(const std::vector<Command>& commands, const std::string& folder, int intervalMs, const Poll& poll);

    std::string batchFile() const;
    const std::string& workFolder() const { return workFolder_; }

private:
    std::string workFolder_;
};

}  // namespace pedex
