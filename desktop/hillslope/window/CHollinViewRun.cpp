// The Run and Run Options buttons of the hillslope form, passed to the run
// topic, and what the form shows of a run's outcome.

#include <QPushButton>

#include "desktop/hillslope/window/CHollinView.h"

void CHollinView::OnRun() { run_.OnRun(); }

void CHollinView::forgetRun() { run_.forgetRun(); }

bool CHollinView::convertOpsbankManagements(project& p) { return run_.convertOpsbankManagements(p); }

void CHollinView::OnRunOptions() { run_.OnRunOptions(); }

void CHollinView::showOutputButtons(const HillslopeOutputButtons& buttons) {
    runButton_->setEnabled(true);
    textOutputButton_->setEnabled(buttons.textOutput);
    graphicalOutputButton_->setEnabled(buttons.graphicalOutput);
    soilLossGraphButton_->setEnabled(buttons.soilLossGraph);
    returnPeriodsButton_->setEnabled(buttons.returnPeriods);
}

void CHollinView::forgetSoilLoss() { editing_->profile().soilLoss = {}; }
