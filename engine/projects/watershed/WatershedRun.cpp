// The run of a watershed: the hillslopes marked to run with it first, each as
// a hillslope project, then the watershed inputs, one model run over the
// whole watershed, and its summary read back. A run that does not complete
// leaves no results.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/inputs/ManagementFile.h"
#include "engine/inputs/RunInputFile.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedLog.h"
#include "engine/projects/watershed/WatershedRunner.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

void ProjectNet::clearResults() {
    outletValues_.fill(0);
    yearsRun_ = 0;
    for (auto& c : channels_) c->clearResults();
    for (auto& m : impoundments_) m->clearResults();
    for (auto& h : hillslopes_) h->clearResults();
}

// Before every run: no results of an earlier run, a network the inputs can be
// written from (their counts agree with their blocks only for a network that
// passes the check), and the hillslopes numbered by their place in the list,
// the order in which the run answer file names their pass files.
bool ProjectNet::startRun() {
    clearResults();
    if (!checkNetworkNode(root_)) {
        trov::showErrorBox("Can not run simulation", networkErrorText());
        return false;
    }
    int position = 0;
    for (auto& h : hillslopes_) {
        h->setPosition(++position);
        if (isMetric())
            h->setMetric();
        else
            h->setEnglish();
    }
    return true;
}

bool ProjectNet::runWatershedModel(int runType, int years) {
    const std::string log = runErrFileName(runType, true);
    removeRunFile(log);
    WatershedRunner* runner = watershedRunner();
    if (!runner) return false;
    runner->runWatershedBatch(*this, years, runType);
    return watershedLogShowsCompletion(log);
}

WatershedRunResult ProjectNet::runWatershedStage(int years) {
    if (!writeModelInputs() || !writeRunFile(kWatershedRun, years) || !runWatershedModel(kWatershedRun, years)) {
        clearResults();
        return WatershedRunResult::NotCompleted;
    }
    readWatershedSummary();
    yearsRun_ = years;
    return WatershedRunResult::Completed;
}

WatershedRunResult ProjectNet::runTotalWatershed(int years) {
    if (!startRun()) return WatershedRunResult::NotCompleted;
    // From the first hillslope run on, the outputs in the runs folder are no
    // longer another watershed's, nor yet all this one's.
    removeRunFile(hillslopeOutputsMarkerName());
    const NotSimulatedNotesOnce notes;
    int runIndex = 0;
    for (auto& h : hillslopes_) {
        if (!h->isRunWithWatershed()) continue;
        if (!h->run(++runIndex)) {
            h->reportRunFailure();
            clearResults();
            return WatershedRunResult::HillslopeFailed;
        }
    }
    // A marker that cannot be written only makes Channels Only ask for a full run.
    static_cast<void>(run_input::writeText(hillslopeOutputsMarkerName(), hillslopeOutputsMarkerText()));
    return runWatershedStage(years);
}

WatershedRunResult ProjectNet::runChannelsOnly(int years) {
    if (!startRun()) return WatershedRunResult::NotCompleted;
    if (refusesChannelsOnly()) return WatershedRunResult::HillslopeFailed;
    return runWatershedStage(years);
}

// The hillslope outputs of every watershed go to the one runs folder under the
// elements' names ("H1_pass.txt"): a marker beside them names the watershed and
// the hillslopes whose full run left them there.
std::string ProjectNet::hillslopeOutputsMarkerName() { return runDirPrefix(true) + "hillslope_outputs.txt"; }

std::string ProjectNet::hillslopeOutputsMarkerText() const {
    std::error_code ec;
    std::string text = fs::absolute(trov::normalizeSeparators(path_), ec).lexically_normal().string() + "\n";
    for (const auto& h : hillslopes_) text += h->name() + " " + h->fileLabel() + "\n";
    return text;
}

bool ProjectNet::hasOwnHillslopeOutputs() const {
    const std::optional<std::string> marker = trov::readWholeFile(hillslopeOutputsMarkerName());
    return marker && *marker == hillslopeOutputsMarkerText();
}

bool ProjectNet::refusesChannelsOnly() const {
    if (hasOwnHillslopeOutputs()) return false;
    trov::showErrorBox("Can not run simulation",
                       "The hillslopes of this watershed have not been run: the hillslope results in the runs folder "
                       "are not this watershed's.\nRun the whole watershed once before running its channels only.");
    return true;
}
