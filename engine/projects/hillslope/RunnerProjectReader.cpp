#include "engine/projects/hillslope/ProjectReader.h"

// The runner's form of project files: names lie in its working directory,
// missing files are only noted, and its run options add the runner's keys.

#include <algorithm>
#include <array>

#include "engine/projects/hillslope/Project.h"

namespace {

constexpr std::array<std::string_view, 6> kRunnerKeys{
    "WindErosion", "RunID", "Model", "DailySoilWaterPlot", "DailyVegetationPlot", "DailyLossPlot"};

bool isRunnerKey(std::string_view key) {
    return std::find(kRunnerKeys.begin(), kRunnerKeys.end(), key) != kRunnerKeys.end();
}

}  // namespace

std::string_view RunnerProjectReader::missingProjectCaption() const { return "Error Could not find project::"; }

std::string RunnerProjectReader::folderFor(const std::string&) const { return p_.runnerForm_->workDir; }

bool RunnerProjectReader::replaceMissingFile(const std::string& folder, std::string_view filter,
                                             std::string& path) const {
    if (p_.runnerForm_->missingFile) p_.runnerForm_->missingFile(folder, filter, path);
    return false;
}

bool RunnerProjectReader::knowsRunOption(std::string_view key) const {
    return isSharedRunOption(key) || isRunnerKey(key);
}

bool RunnerProjectReader::readOwnRunOption(std::string_view key) {
    if (!isRunnerKey(key)) return false;
    if (key == "Model") {
        // An empty value leaves the program that an earlier line named.
        if (std::string word = in_.readWord(); !word.empty()) p_.modelOption_ = word;
    } else if (key == "WindErosion") {
        if (auto v = in_.readFloat()) p_.windErosion_ = *v;
    } else if (auto value = in_.readInt()) {
        if (key == "RunID")
            p_.runNumber_ = *value;
        else if (key == "DailySoilWaterPlot")
            p_.dailySoilWaterPlot_ = *value;
        else if (key == "DailyVegetationPlot")
            p_.dailyVegetationPlot_ = *value;
        else
            p_.dailyLossPlot_ = *value;
    }
    return true;
}
