// The result windows of the hillslope form that read a run's outputs beyond
// its summary: the return period analysis.

#include <optional>

#include "desktop/hillslope/results/CReturnPeriodDlg.h"
#include "desktop/hillslope/results/ReturnPeriodValues.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"
#include "platform/qt/WaitCursor.h"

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
    // The wait cursor while the outputs are read, not while the dialog is shown.
    std::optional<trov::qt::WaitCursor> wait(std::in_place);
    CReturnPeriodDlg dialog(*p, !metric_, nullptr, this);
    wait.reset();
    dialog.DoModal();
}
