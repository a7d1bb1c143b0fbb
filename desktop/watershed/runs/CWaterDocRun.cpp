// The two run commands of the watershed document: the climate years, the
// network check, the runs through the desktop's batch runs and what the
// window shows afterwards.

#include "desktop/watershed/window/CWaterDoc.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>

#include "desktop/common/CommandIds.h"
#include "desktop/watershed/panel/CLayoutView.h"
#include "desktop/watershed/runs/WatershedRuns.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DesktopOpener.h"

namespace {

// The batch runner reports a user's stop to the engine as a plain failure, so the result alone
// can't tell a cancelled run from a broken one. The runner's own note decides: a result other than
// Completed becomes Stopped when a stop was noted. A Completed result stands as it is.
WatershedRunResult judged(WatershedRunResult result, const ScopedWatershedRuns& runs) {
    return result != WatershedRunResult::Completed && runs.watershedStopped() ? WatershedRunResult::Stopped : result;
}

}  // namespace

void CWaterDoc::runWatershed() {
    // The panel's Run goes the menu's way, so the frame's commands follow the run's results.
    const QString name = QStringLiteral("command%1").arg(cmd::RunWatershed);
    CWaterView* view = getMapView();
    QMdiSubWindow* window = nullptr;
    // Climbs from the view through its parents to the first QMdiSubWindow. Without a view the loop
    // never starts and window stays null, so the run counts as not active.
    for (QWidget* w = view; w && !window; w = w->parentWidget()) window = qobject_cast<QMdiSubWindow*>(w);
    const bool active = window && window->mdiArea() && window->mdiArea()->activeSubWindow() == window;
    // The action is looked up by object name among the direct children of the top-level window,
    // and only while this document's subwindow is the active one. With no action, or a disabled
    // one, control falls to doRun.
    QAction* run = active ? view->window()->findChild<QAction*>(name, Qt::FindDirectChildrenOnly) : nullptr;
    if (run && run->isEnabled())
        run->trigger();
    else
        doRun();
}

// Gives the smaller of the project's years and the climate's, asking first when the climate falls
// short. With 30 years to simulate and 12 in the climate, Yes gives 12 and No gives nothing; with
// 50 in the climate the answer is 30. No climate, or one that is not continuous, counts as a
// single year.
std::optional<int> CWaterDoc::runYears() {
    const int simulation = watershedProject_->simulationYears();
    const climate* c = watershedProject_->getClimate();
    if (!c || !c->isContinuous()) return 1;
    const int years = c->getYears();
    if (years >= simulation) return simulation;
    if (!trov::askYesNo(trov::strprintf("There are only %d years of climate data", years),
                        trov::strprintf("Simulation will end after %d years of %d, Run anyway?", years, simulation))) {
        // Declining still marks the results as out of date, although nothing has run.
        changedSinceRun_ = true;
        return std::nullopt;
    }
    return years;
}

void CWaterDoc::passUnits() {
    if (metric_)
        watershedProject_->setMetric();
    else
        watershedProject_->setEnglish();
}

// Checks first, then years, units and flags, and only then the engine. A watershed with pivots
// takes the branch that returns early; any other goes through the network check, afterRun and
// finishRun.
void CWaterDoc::OnRunTotalWatershed() {
    if (networkRefusesRun()) return;
    if (!watershedProject_) {
        trov::showInfoBox("No watershed project active", "No projects to run");
        return;
    }
    const std::optional<int> years = runYears();
    if (!years) return;
    passUnits();
    // Set before the engine starts, so it stays true even when the run fails, is cancelled or is
    // refused by the network check below.
    hasResults_ = true;
    watershedProject_->clearNetworkError();
    CWaterView* view = getMapView();
    if (view) view->installExternalProgramsMenu();
    // Must live until the result has been judged: its constructor installs the runner that the
    // engine calls, and it keeps the note of a stop.
    const ScopedWatershedRuns runs;
    if (!watershedProject_->pivots().empty()) {
        // Under a center pivot the hillslopes run on their own; the watershed does not run.
        if (watershedProject_->runHillslopesAlone() == WatershedRunResult::Completed) {
            if (view) view->showWatershedSummary();
            // Summary opens the fields' results again once their window is closed.
            if (CLayoutView* layout = view ? view->getLayoutView() : nullptr) layout->enableSummaryButton(true);
            changedSinceRun_ = false;
        } else {
            changedSinceRun_ = true;
        }
        if (view) view->refreshResultLayers();
        return;
    }
    // Stays empty when the network check refuses. Then afterRun is skipped, so changedSinceRun_
    // and the summary window keep their state, and finishRun leaves the Summary button alone.
    std::optional<WatershedRunResult> result;
    if (!watershedProject_->firstChannel() || !watershedProject_->checkNetworkNode(watershedProject_->rootNode()))
        trov::showErrorBox("Can not run simulation", watershedProject_->networkErrorText());
    else
        result = judged(watershedProject_->runTotalWatershed(*years), runs);
    if (result) afterRun(*result);
    finishRun(result);
}

void CWaterDoc::OnRunChannelsOnly() {
    if (networkRefusesRun()) return;
    if (!watershedProject_) {
        trov::showInfoBox("No watershed project active", "No projects to run");
        return;
    }
    // The channels take the hillslopes' results of this watershed's last full run, or none.
    if (watershedProject_->refusesChannelsOnly()) return;
    if (!trov::askYesNo("Partial TROV Channel Simulation",
                        "This will not simulate any hillslope changes\nmade since the last full run\nContinue?"))
        return;
    // Unlike in the full run, the units are passed before the years are asked for, so they reach
    // the project even if the user then declines the shorter climate.
    passUnits();
    const std::optional<int> years = runYears();
    if (!years) return;
    hasResults_ = true;
    watershedProject_->clearNetworkError();
    const ScopedWatershedRuns runs;
    std::optional<WatershedRunResult> result;
    if (!watershedProject_->firstChannel() || !watershedProject_->checkNetworkNode(watershedProject_->rootNode()))
        trov::showErrorBox("Can not run simulation", watershedProject_->networkErrorText());
    else
        result = judged(watershedProject_->runChannelsOnly(*years), runs);
    if (result) afterRun(*result);
    finishRun(result);
}

// Sets the summary window and changedSinceRun_ from the result. Anything but Completed closes the
// summary, so that no figures of an earlier run stay on screen as if they were this one's.
void CWaterDoc::afterRun(WatershedRunResult result) {
    CWaterView* view = getMapView();
    if (result == WatershedRunResult::Completed) {
        if (view) view->showWatershedSummary();
        changedSinceRun_ = false;
        return;
    }
    if (view) view->closeWatershedSummary();
    changedSinceRun_ = true;
    if (result == WatershedRunResult::Stopped)
        trov::showInfoBox("Watershed run cancelled",
                          "The run was cancelled in the watershed simulation; the watershed has no results.");
    if (result == WatershedRunResult::NotCompleted &&
        trov::askYesNo("Simulation has errors", "Do you want to view error messages?"))
        trov::qt::openFileWithDesktop(
            QString::fromStdString(watershedProject_->runErrFileName(ProjectNet::kWatershedRun, true)));
}

void CWaterDoc::finishRun(std::optional<WatershedRunResult> result) {
    CWaterView* view = getMapView();
    if (!view) return;
    // Comes after afterRun, so the layers are drawn anew with changedSinceRun_ already settled.
    view->refreshResultLayers();
    if (CLayoutView* layout = view->getLayoutView()) {
        // Summary shows a completed run; a failed or cancelled one left nothing to show.
        if (result) layout->enableSummaryButton(*result == WatershedRunResult::Completed);
        if (auto outlet = CWaterView::sidePanelElement(view->getOutletObject())) layout->showBriefResults(*outlet);
    }
}
