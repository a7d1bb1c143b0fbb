// The names of a watershed run's model files and the writing of its inputs:
// every file goes to its full path, and one that cannot be made stops the run.

#include "engine/inputs/RunInputFile.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

// Watershed and hillslope runs share the runs and output folders.
std::string ProjectNet::runDirPrefix(bool absolute) { return project::runDirPrefix(absolute); }

std::string ProjectNet::outputDirPrefix(bool absolute) { return project::outputDirPrefix(absolute); }

std::string ProjectNet::runFile(std::string_view stem, std::string_view suffix, bool absolute) const {
    return runDirPrefix(absolute) + std::string(stem) + std::to_string(runNumber_) + std::string(suffix);
}

std::string ProjectNet::outputFile(std::string_view stem, std::string_view suffix, bool absolute) const {
    return outputDirPrefix(absolute) + std::string(stem) + std::to_string(runNumber_) + std::string(suffix);
}

std::string ProjectNet::hillslopePassFileName(int i) const {
    if (i < 0 || i >= hillslopeCount()) return {};
    return hillslopes_[static_cast<size_t>(i)]->name() + "_pass.txt";
}

bool ProjectNet::inputFailed(const std::string& path) {
    trov::showErrorBox("Could not setup input files", trov::strprintf("Could not write %s", path.c_str()));
    return false;
}

void ProjectNet::removeRunFile(const std::string& path) { run_input::remove(path); }

bool ProjectNet::writeRunText(const std::string& path, std::string_view text) {
    return run_input::writeText(path, text) || inputFailed(path);
}
