#include "runner/HillslopeModelRun.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/projects/Project.h"
#include "platform/core/BatchProcess.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/core/ShellQuote.h"

namespace fs = std::filesystem;

HillslopeModelRun::HillslopeModelRun(project& p, std::string workingDirectory, std::string modelPath)
    : p_(p), work_(std::move(workingDirectory)), model_(std::move(modelPath)) {}

bool HillslopeModelRun::prepareRun(bool runNow) {
    std::error_code ec;
    fs::current_path(runsFolder(), ec);
    if (ec) {
        const std::string here = fs::current_path(ec).string();
        std::printf("Could not change to directory: %s from: %s\n", runsFolder().c_str(), here.c_str());
    }
    if (!p_.prepareRun()) return false;
    if (runNow) runModelBatch();
    return true;
}

bool HillslopeModelRun::runModelBatch() {
    completed_ = false;
    // Outputs of an earlier run of the same number must not pass for this run's.
    std::error_code ec;
    fs::remove(p_.lossFileName(true), ec);
    fs::remove(p_.plotFileName(true), ec);
    if (startAndWait()) {
        completed_ = logShowsCompletion() && fs::exists(p_.lossFileName(true), ec);
        if (!completed_) trov::showErrorBox("Error", "TROV cannot complete hillslope simulation sucessfully");
    }
    summary_ = readLossSummary(p_);
    return completed_;
}

bool HillslopeModelRun::startAndWait() {
    const std::string batch = batchPath();
    const std::string line = trov::shellQuote(model_) + " < " + trov::shellQuote(p_.runFileName(false)) + " > " +
                             trov::shellQuote(p_.runErrFileName(false)) + "\n";
    std::error_code ec;
    fs::remove(batch, ec);
    {
        std::ofstream out(batch, std::ios::binary);
        out << line;
        out.close();
        if (!out) {
            trov::showErrorBox("Could not setup input files", "Could not create " + batch);
            return false;
        }
    }
    fs::current_path(runsFolder(), ec);
    if (ec) trov::showErrorBox(runsFolder(), "Could not set working directory");
    trov::BatchProcess process;
    // A model that is not there cannot run, whatever the shell would make of it.
    if (::access(model_.c_str(), X_OK) != 0 || !process.startBatch(batch, runsFolder())) {
        trov::showErrorBox(batch, "Could not run trov program from batch file.\nError Code: -1");
        return false;
    }
    process.wait({});
    return true;
}

bool HillslopeModelRun::logShowsCompletion() const {
    trov::LineReader log(p_.runErrFileName(true));
    std::string line;
    while (log.next(line)) {
        const std::string_view text = std::string_view(line).substr(0, std::min<std::size_t>(line.size(), 254));
        // The model indents its completion line.
        const std::size_t first = text.find_first_not_of(" \t");
        if (first != std::string_view::npos && text.substr(first).starts_with(kCompletedLine)) return true;
    }
    return false;
}
