/*
 * Answers the result buttons by asking window_ for the project at each press and opening the
 * matching window or program on it. With no project the handlers return quietly, except that the
 * graphical output window still opens. The text list is modal and lives on the stack, while the
 * soil loss graph outlives its handler and is followed through soilLossDlg_.
 */
#include "desktop/hillslope/results/HillslopeResultsController.h"

#include <QWidget>

#include "desktop/hillslope/results/COutlistDlg.h"
#include "desktop/hillslope/results/CSoilLossDlg.h"
#include "desktop/hillslope/results/ReturnPeriodsWindow.h"
#include "desktop/hillslope/tools/ExternalTools.h"
#include "desktop/plotting/CGraphDlg1.h"
#include "desktop/plotting/GraphOutputHolder.h"
#include "engine/projects/hillslope/Project.h"

HillslopeResultsController::HillslopeResultsController(HillslopeResultsWindow& window)
    : window_(window), graphHolder_(std::make_unique<GraphOutputHolder>()) {}

HillslopeResultsController::~HillslopeResultsController() = default;

void HillslopeResultsController::OnTextOutput() {
    const project* p = window_.formProject();
    if (!p) return;
    COutlistDlg dialog(*p, &window_.formWidget());
    dialog.DoModal();
}

void HillslopeResultsController::OnGraphicalOutput() {
    CGraphDlg1& dialog = graphHolder_->show();
    // The run's graph file is added only while the results are valid; otherwise the window shows
    // what it already had.
    if (const project* p = window_.formProject(); p && window_.resultsValid())
        dialog.addGraphicsFile(p->filePath(), p->graphFileName(true), p->wantsGraphOutput());
}

void HillslopeResultsController::OnSoilLossGraph() {
    project* p = window_.formProject();
    if (!p) return;
    // An open graph is brought to the front with the data it has loaded, not refreshed.
    if (soilLossDlg_) {
        soilLossDlg_->show();
        soilLossDlg_->raise();
        soilLossDlg_->activateWindow();
        return;
    }
    soilLossDlg_ = new CSoilLossDlg({}, *p, window_.metric(), &window_.formWidget());
    // The window tells its end; it goes and a later press makes a new one.
    soilLossDlg_->setEndedCallback([this](CSoilLossDlg* ended) {
        // Deletion comes later, so the pointer is cleared now; a press in between then makes a new
        // window instead of raising the ending one.
        if (soilLossDlg_ == ended) soilLossDlg_ = nullptr;
        ended->deleteLater();
    });
    soilLossDlg_->Create();
}

void HillslopeResultsController::OnReturnPeriods() {
    // The callee expects a flag for English units, hence the negation.
    if (const project* p = window_.formProject()) showReturnPeriods(*p, !window_.metric(), &window_.formWidget());
}

void HillslopeResultsController::buildToolsMenu() { ExternalTools::instance().buildMenu(window_.formWidget().window()); }

void HillslopeResultsController::OnExternalTool(int tool) {
    const project* p = window_.formProject();
    if (!p) return;
    ExternalTools::instance().run(tool, *p);
}
