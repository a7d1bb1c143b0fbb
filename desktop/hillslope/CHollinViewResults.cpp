// The result windows of the hillslope form that read a run's outputs beyond
// its summary: the return period analysis.

#include <QApplication>

#include "desktop/hillslope/CHollinView.h"
#include "desktop/hillslope/CReturnPeriodDlg.h"
#include "desktop/hillslope/ReturnPeriodValues.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"

namespace {

// A run of this many years or more gives return periods (half of it at least 2).
constexpr int kLeastYears = 4;

}  // namespace

void CHollinView::OnReturnPeriods() {
    const project* p = getProject();
    if (!p) return;
    // The years the run covered, not the ones asked for: a shorter climate ends it early.
    if (!p->wantsElementOutput() || return_periods::yearsOfLastRun(*p) < kLeastYears) {
        trov::showInfoBox("No Data to Display",
                          "Return period analysis only available after a TROV run of 4 years or longer with "
                          "Return Period Summary Output selected.");
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CReturnPeriodDlg dialog(*p, !metric_, nullptr, this);
    QApplication::restoreOverrideCursor();
    dialog.DoModal();
}
