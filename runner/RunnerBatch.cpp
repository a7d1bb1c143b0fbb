/*
 * Starts the model through a one-line batch file that redirects its input and output, and waits
 * for it to end. A return of true means that the process was started and waited for, not that the
 * model succeeded; the caller has to judge that from the log and the outputs.
 */
#include "runner/RunnerBatch.h"

#include <filesystem>
#include <fstream>

#include "platform/core/BatchProcess.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/core/ShellQuote.h"

namespace fs = std::filesystem;

namespace runner_batch {

bool runModel(const std::string& runsFolder, const std::string& model, const std::string& answerFile,
              const std::string& logFile) {
    const std::string batch = runsFolder + "/" + kBatchFile;
    std::error_code ec;
    fs::remove(batch, ec);
    {
        std::ofstream out(batch, std::ios::binary);
        // Each name is quoted separately, so a path with spaces stays one word for the shell.
        out << trov::shellQuote(model) << " < " << trov::shellQuote(answerFile) << " > " << trov::shellQuote(logFile)
            << "\n";
        // Closing flushes the buffer, so a write that fails only at that point is still caught by
        // the test below.
        out.close();
        if (!out) {
            trov::showErrorBox("Could not setup input files", "Could not create " + batch);
            return false;
        }
    }
    fs::current_path(runsFolder, ec);
    if (ec) trov::showErrorBox(runsFolder, "Could not set working directory");
    trov::BatchProcess process;
    // A model that is not there cannot run, whatever the shell would make of it.
    if (!trov::isExecutableFile(model) || !process.startBatch(batch, runsFolder)) {
        trov::showErrorBox(batch, "Could not run trov program from batch file.\nError Code: -1");
        return false;
    }
    process.wait({});
    return true;
}

}  // namespace runner_batch
