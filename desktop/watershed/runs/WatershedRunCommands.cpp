/*
 * Carries out the run commands of a watershed window, from the first check to what the window
 * shows at the end. A command passes refused and runYears, hands over the units, sets the flags
 * and installs the batch runner before it calls the engine. For a network run the result then goes
 * through the judging helper to afterRun, which settles the summary window and the flags, and to
 * finishRun, which redraws. The WatershedRunFlags belong to the caller and outlast the command, so
 * they carry its outcome onward.
 */
#include "desktop/watershed/runs/WatershedRunCommands.h"

#include <QAction>
#include <QString>

#include <functional>

#include "desktop/watershed/panel/SidePanel.h"
#include "desktop/watershed/runs/WatershedRunWindow.h"
#include "desktop/watershed/runs/WatershedRuns.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/NetworkFaults.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DesktopOpener.h"

namespace {

// While a run makes the results, the map shows no notice that they are out of date.
class RunningFlag {
public:
    // The destructor clears the flag on every way out of the scope, an exception included. It sets
    // false and not the former value, so two of these must not be nested: the inner one's end
    // would clear the flag while the outer run goes on.
    explicit RunningFlag(WatershedRunFlags& flags) : flags_(flags) { flags_.running = true; }
    ~RunningFlag() { flags_.running = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    // A reference to the caller's flags, which must outlive this object.
    WatershedRunFlags& flags_;
};

// The engine judges a stopped watershed model by its log alone, which never completes.
WatershedRunResult watershedRunCommandsJudged(WatershedRunResult result, const ScopedWatershedRuns& runs) {
    // Completed wins over a noted stop; any other result gives way to it.
    return result != WatershedRunResult::Completed && runs.watershedStopped() ? WatershedRunResult::Stopped : result;
}

// The run of the network from its outlet; nothing when the network's check refused it (said in a box).
std::optional<WatershedRunResult> watershedRunCommandsChecked(ProjectNet& watershed, const ScopedWatershedRuns& runs,
                                                              const std::function<WatershedRunResult()>& run) {
    // The first channel is tested first, so a network without one is refused before its nodes are
    // walked.
    if (!watershed.firstChannel() || !watershed.checkNetworkNode(watershed.rootNode())) {
        trov::showErrorBox("Can not run simulation", watershed.networkErrorText());
        // Nothing, as opposed to NotCompleted, tells the caller that no run took place, so
        // afterRun is skipped and the flags stay as the last run left them.
        return std::nullopt;
    }
    // The run has to be over before runs is asked about a stop, and the call order here guarantees
    // it: run() is evaluated before the helper's body.
    return watershedRunCommandsJudged(run(), runs);
}

}  // namespace

// Keeps the pointer and the references without owning them; project, flags and window must outlive
// the command. Only the project may be null, which refused catches.
WatershedRunCommands::WatershedRunCommands(ProjectNet* watershed, bool metric, WatershedRunFlags& flags,
                                           WatershedRunWindow& window)
    : watershed_(watershed), metric_(metric), flags_(flags), window_(window) {}

// Needs no check of its own, because runTotalWatershed begins with refused. A disabled action does
// not block the panel's Run; it only sends it the direct way.
void WatershedRunCommands::runFromPanel() {
    QAction* run = window_.activeRunCommand();
    if (run && run->isEnabled())
        run->trigger();
    else
        runTotalWatershed();
}

// Has to come first in each command: the methods after it use watershed_ without a null test. It
// shows its own box, so a caller just returns on true.
bool WatershedRunCommands::refused() const {
    if (watershed_) {
        if (const std::optional<std::string> why = network_faults::runRefusal(*watershed_)) {
            trov::showErrorBox("Can not run simulation", *why);
            return true;
        }
        return false;
    }
    trov::showInfoBox("No watershed project active", "No projects to run");
    return true;
}

// Never gives more years than the project asks for. A project of 20 years with a climate of 8 runs
// 8 if the user agrees; with a climate of 100 it runs 20 without a question.
std::optional<int> WatershedRunCommands::runYears() {
    const int simulation = watershed_->simulationYears();
    const climate* c = watershed_->getClimate();
    if (!c || !c->isContinuous()) return 1;
    const int years = c->getYears();
    if (years >= simulation) return simulation;
    if (!trov::askYesNo(trov::strprintf("There are only %d years of climate data", years),
                        trov::strprintf("Simulation will end after %d years of %d, Run anyway?", years, simulation))) {
        // Set although no run was made, so the results on show count as out of date.
        flags_.changedSinceRun = true;
        return std::nullopt;
    }
    return years;
}

void WatershedRunCommands::passUnits() {
    if (metric_)
        watershed_->setMetric();
    else
        watershed_->setEnglish();
}

void WatershedRunCommands::runTotalWatershed() {
    if (refused()) return;
    const std::optional<int> years = runYears();
    if (!years) return;
    passUnits();
    // From here on the flag stays true, whatever the run gives.
    flags_.hasResults = true;
    watershed_->clearNetworkError();
    window_.installExternalProgramsMenu();
    const ScopedWatershedRuns runs;
    if (!watershed_->pivots().empty()) {
        // Under a center pivot the hillslopes run on their own; the watershed does not run.
        const bool completed = [&] {
            // The inner scope ends the running flag before the summary opens and the layers are
            // redrawn, so the out-of-date notice is no longer held back by then.
            const RunningFlag running(flags_);
            return watershed_->runHillslopesAlone() == WatershedRunResult::Completed;
        }();
        if (completed) {
            window_.showWatershedSummary();
            // Summary opens the fields' results again once their window is closed.
            if (SidePanel* layout = window_.getLayoutView()) layout->enableSummaryButton(true);
            flags_.changedSinceRun = false;
        } else {
            flags_.changedSinceRun = true;
        }
        window_.refreshResultLayers();
        return;
    }
    // The local hides the method of the same name for the rest of the function; the years must be
    // asked for before this line.
    const int runYears = *years;
    const std::optional<WatershedRunResult> result = watershedRunCommandsChecked(
        *watershed_, runs, [&] {
            const RunningFlag running(flags_);
            return watershed_->runTotalWatershed(runYears);
        });
    if (result) afterRun(*result);
    finishRun(result);
}

void WatershedRunCommands::runChannelsOnly() {
    if (refused()) return;
    // The channels take the hillslopes' results of this watershed's last full run, or none.
    if (watershed_->refusesChannelsOnly()) return;
    // Asked only after the project has agreed to a channels-only run, so the user is not asked in
    // vain.
    if (!trov::askYesNo("Partial TROV Channel Simulation",
                        "This will not simulate any hillslope changes\nmade since the last full run\nContinue?"))
        return;
    passUnits();
    const std::optional<int> years = runYears();
    if (!years) return;
    flags_.hasResults = true;
    watershed_->clearNetworkError();
    const ScopedWatershedRuns runs;
    const int runYears = *years;
    const std::optional<WatershedRunResult> result = watershedRunCommandsChecked(
        *watershed_, runs, [&] {
            const RunningFlag running(flags_);
            return watershed_->runChannelsOnly(runYears);
        });
    if (result) afterRun(*result);
    finishRun(result);
}

// Called only when a run took place. The flag is settled before the boxes open, so it already
// holds while they wait for an answer. A result other than the three named here would close the
// summary without a message.
void WatershedRunCommands::afterRun(WatershedRunResult result) {
    if (result == WatershedRunResult::Completed) {
        window_.showWatershedSummary();
        flags_.changedSinceRun = false;
        return;
    }
    window_.closeWatershedSummary();
    flags_.changedSinceRun = true;
    if (result == WatershedRunResult::Stopped)
        trov::showInfoBox("Watershed run cancelled",
                          "The run was cancelled in the watershed simulation; the watershed has no results.");
    if (result == WatershedRunResult::NotCompleted &&
        trov::askYesNo("Simulation has errors", "Do you want to view error messages?"))
        trov::qt::openFileWithDesktop(
            QString::fromStdString(watershed_->runErrFileName(ProjectNet::kWatershedRun, true)));
}

// Also called after a refused network, with an empty result: layers and brief results are still
// renewed, but the Summary button keeps its state.
void WatershedRunCommands::finishRun(std::optional<WatershedRunResult> result) {
    window_.refreshResultLayers();
    if (SidePanel* layout = window_.getLayoutView()) {
        // Summary shows a completed run; a failed or cancelled one left nothing to show.
        if (result) layout->enableSummaryButton(*result == WatershedRunResult::Completed);
        if (auto outlet = window_.outletElement()) layout->showBriefResults(*outlet);
    }
}
