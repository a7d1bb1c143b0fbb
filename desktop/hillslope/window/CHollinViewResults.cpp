// The result windows of the hillslope form that read a run's outputs beyond
// its summary: the return period analysis.

#include "desktop/hillslope/results/ReturnPeriodsWindow.h"
#include "desktop/hillslope/window/CHollinView.h"

void CHollinView::OnReturnPeriods() {
    if (const project* p = getProject()) showReturnPeriods(*p, !metric_, this);
}
