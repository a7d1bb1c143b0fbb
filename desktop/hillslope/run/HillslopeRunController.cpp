/*
 * Drives one hillslope run from the button press to what the window shows. OnRun settles the
 * years, runs the model (with conversion and calibration first for OPSBANK projects), marks the
 * results good, then lets the console log revoke that. Three flags carry the run state: a failure
 * resets them together through runFailed, while an edit leaves resultsValid_ alone. The model runs
 * block, so the steps follow each other in plain order.
 */
#include "desktop/hillslope/run/HillslopeRunController.h"

#include <QDialog>

#include "desktop/exchange/ManagementService.h"
#include "desktop/hillslope/results/ReturnPeriodValues.h"
#include "desktop/hillslope/run/CRslpdlg.h"
#include "desktop/hillslope/run/HillslopeModelRun.h"
#include "desktop/hillslope/run/OpsbankConversion.h"
#include "desktop/hillslope/run/RunLogScan.h"
#include "desktop/plotting/GraphOutputHolder.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/hillslope/ProjectPaths.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DesktopOpener.h"

namespace {

constexpr const char* kNotCompleted = "TROV cannot complete hillslope simulation sucessfully";

}  // namespace

// An edit leaves resultsValid_ as it was: the outputs of the last run still exist, they just no
// longer match the inputs, so the colouring goes.
void HillslopeRunController::inputsEdited() {
    resultsShown_ = false;
    inputsChanged_ = true;
}

void HillslopeRunController::OnRun() {
    window_.buildToolsMenu();
    project* p = window_.formProject();
    if (!p) return;
    const std::optional<int> years = runYears(*p);
    if (!years) {
        resultsValid_ = false;
        return;
    }
    window_.forgetSoilLoss();
    // What an earlier run showed is gone once this one starts.
    resultsValid_ = false;
    resultsShown_ = false;
    // A result of 0 says only that the program ended; a crash in the progress window gives 0 too.
    // That is why checkRunLog must follow, and why it runs after the flags are set: it can only
    // take them back.
    takeRunResult(*p, runModelSequence(*p, *years) == 0);
    if (resultsValid_) checkRunLog(*p);
    // The grids never keep the values of an earlier run.
    if (!resultsValid_) window_.clearRunValues();
    window_.showRunValues();
    window_.invalidate();
}

// The count returned here only scales the progress window; it isn't written into the batch. With
// 30 climate years and 50 simulation years the user is asked, and a yes returns 30.
std::optional<int> HillslopeRunController::runYears(const project& p) const {
    const int years = return_periods::yearsRun(p);
    const int simYears = p.simulationYears();
    // Only a continuous climate shorter than the simulation cuts the run short.
    const climate* header = p.getClimate();
    if (!header || !header->isContinuous() || years >= simYears) return years;
    if (!trov::askYesNo(trov::strprintf("There are only %d years of climate data", years),
                        trov::strprintf("Simulation will end after %d years of %d, Run anyway?", years, simYears)))
        return std::nullopt;
    return years;
}

int HillslopeRunController::runModelSequence(project& p, int years) {
    QWidget* owner = &window_.formWidget();
    // Both ways of showing the model take the same road; only the window differs.
    const auto run = [this, &p, owner](int runYears, int calibrate) {
        // A stop by the user comes back as 1 from the visible run and as 2 from the hidden one, so
        // callers test for nonzero only. Run index 0 leaves the caption without a number.
        return window_.showModelWindow() ? runHillslopeModelVisible(p, owner, calibrate)
                                         : runHillslopeModel(p, runYears, owner, 0, calibrate);
    };
    // Each run clears the outputs of the one before, so those left at the end are the main run's.
    // The calibration result survives because the batch preparation keeps it while calibration
    // years are set.
    if (p.usesMgtFiles()) {
        if (!convertOpsbankManagements(p)) return 1;
        // Without calibration years there is nothing to calibrate: the run goes on without.
        if (const int calibration = calibrationYears(); calibration >= 1)
            if (const int calibrated = run(calibration, 1); calibrated != 0) return calibrated;
    }
    return run(years, 0);
}

// Sets the state of a good run before the log has been read; call checkRunLog next, or a crashed
// run stays marked as valid.
void HillslopeRunController::takeRunResult(project& p, bool ended) {
    if (!ended) {
        runFailed();
        return;
    }
    HillslopeOutputButtons buttons;
    buttons.textOutput = buttons.soilLossGraph = true;
    buttons.returnPeriods = p.wantsReturnPeriods();
    const climate* header = p.getClimate();
    // Without a climate header the project isn't taken as single storm, so the graph button then
    // depends on the graph option alone.
    buttons.graphicalOutput =
        !(header && header->getSimulationMode() == simulation_mode::kSingleStorm) && p.wantsGraphOutput();
    window_.showOutputButtons(buttons);
    resultsValid_ = true;
    resultsShown_ = true;
    inputsChanged_ = false;
}

void HillslopeRunController::forgetRun() {
    runFailed();
    window_.forgetSoilLoss();
    window_.clearRunValues();
    window_.showRunValues();
    window_.invalidate();
}

// Shared by every failure path. The default button states are all off, and inputsChanged_ goes
// true even without an edit, since no completed run matches the inputs any more.
void HillslopeRunController::runFailed() {
    window_.showOutputButtons({});
    resultsValid_ = false;
    resultsShown_ = false;
    inputsChanged_ = true;
}

void HillslopeRunController::checkRunLog(project& p) {
    const std::string log = p.runErrFileName(true);
    const run_log::LogScan scan = run_log::scanConsoleLog(log);
    if (!scan.opened) {
        if (!window_.showModelWindow()) trov::showErrorBox("Error", kNotCompleted);
        runFailed();
        return;
    }
    // Errors alone don't discard a run: one that also wrote its completion line stays valid once
    // the messages were offered.
    if (scan.errorsFound) {
        if (trov::askYesNo("There were simulation errors", "Do you want to view TROV messages?"))
            trov::qt::openFileWithDesktop(QString::fromStdString(log));
        // Leaving here keeps the user from being asked about the same messages a second time by
        // the check below.
        if (!scan.completed) {
            runFailed();
            return;
        }
    }
    // A model that crashed or was killed never wrote the completion line; one
    // that wrote no loss summary left nothing of this run to show.
    if (!scan.completed || !fileExists(p.lossFileName(true))) {
        // A hidden run's messages are only in its log (a crash among them): the user may read them there.
        if (window_.showModelWindow())
            trov::showErrorBox("Error", kNotCompleted);
        else if (trov::askYesNo("Error", std::string(kNotCompleted) + "\n\nDo you want to view TROV messages?"))
            trov::qt::openFileWithDesktop(QString::fromStdString(log));
        runFailed();
        return;
    }
    // Reached only by a run that passed the checks above, so the graphics window never gets the
    // graph file of a failed one.
    window_.graphHolder().addGraphicsFile(p.filePath(), p.graphFileName(true), p.wantsGraphOutput());
}

bool HillslopeRunController::convertOpsbankManagements(project& p) {
    if (!p.usesMgtFiles()) return false;
    const OpsbankConversionRequest request = opsbankConversionRequest(p);
    // The question is asked only when an address is configured; otherwise the conversion is tried
    // without asking. Declining returns false, which runModelSequence turns into a failed run.
    if (const std::optional<std::string> url = gConfiguration ? gConfiguration->getUrl("cloud-trov") : std::nullopt;
        url && !url->empty()) {
        const std::string question = trov::strprintf(
            "This will use a web service at: %s to create a TROV management file. Proceed?", url->c_str());
        if (!trov::askYesNo("Using External web service", question)) return false;
    }
    const bool converted = ManagementService().convertRotation(request.rotations, request.contours,
                                                               gDirectories.getRunsDir(), request.contourYears);
    if (!converted) trov::showErrorBox("OPSBANK Request Error", "Error converting OPSBANK management to TROV format");
    return converted;
}

void HillslopeRunController::OnRunOptions() {
    project* p = window_.formProject();
    if (!p) return;
    CRslpdlg dialog(*p, &window_.formWidget());
    if (dialog.DoModal() != QDialog::Accepted) return;
    if (dialog.optionsChanged()) window_.inputsEdited();
    window_.showSummaryTitles();
}
