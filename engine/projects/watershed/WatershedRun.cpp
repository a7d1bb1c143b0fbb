// The run of a watershed: the hillslopes marked to run with it first, each as
// a hillslope project, then the watershed inputs, one model run over the
// whole watershed, and its summary read back. A run that does not complete
// leaves no results.

#include <string>
#include <string_view>

#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedRunner.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace {

constexpr std::string_view kCompletedLine = "TROV COMPLETED WATERSHED SIMULATION";

bool logShowsCompletion(const std::string& log) {
    trov::LineReader in(log);
    for (std::string line; in.next(line);) {
        const size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && std::string_view(line).substr(start).starts_with(kCompletedLine))
            return true;
    }
    return false;
}

}  // namespace

void ProjectNet::clearResults() {
    outletValues_.fill(0);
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
    return logShowsCompletion(log);
}

int ProjectNet::runWatershedStage(int years) {
    if (!writeModelInputs() || !writeRunFile(kWatershedRun, years) || !runWatershedModel(kWatershedRun, years)) {
        clearResults();
        return 2;
    }
    readWatershedSummary();
    return 0;
}

int ProjectNet::runTotalWatershed(int years) {
    if (!startRun()) return 2;
    int runIndex = 0;
    for (auto& h : hillslopes_) {
        if (!h->isRunWithWatershed()) continue;
        if (!h->run(++runIndex)) {
            h->reportRunFailure();
            clearResults();
            return 1;
        }
    }
    return runWatershedStage(years);
}

int ProjectNet::runChannelsOnly(int years) { return startRun() ? runWatershedStage(years) : 2; }
