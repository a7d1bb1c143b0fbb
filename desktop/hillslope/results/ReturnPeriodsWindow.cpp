#include "desktop/hillslope/results/ReturnPeriodsWindow.h"

#include <optional>

#include "desktop/hillslope/results/CReturnPeriodDlg.h"
#include "desktop/hillslope/results/ReturnPeriodValues.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"
#include "platform/qt/WaitCursor.h"

namespace {

// A run of this many years or more gives return periods (half of it at least 2).
constexpr int kLeastYears = 4;

}  // namespace

void showReturnPeriods(const project& p, bool english, QWidget* owner) {
    // The years the run covered, not the ones asked for: a shorter climate ends it early.
    if (!p.wantsElementOutput() || return_periods::yearsOfLastRun(p) < kLeastYears) {
        trov::showInfoBox("No Data to Display",
                          "Return period analysis only available after a TROV run of 4 years or longer with "
                          "Return Period Summary Output selected.");
        return;
    }
    // The wait cursor while the outputs are read, not while the dialog is shown.
    std::optional<trov::qt::WaitCursor> wait(std::in_place);
    CReturnPeriodDlg dialog(p, english, nullptr, owner);
    wait.reset();
    dialog.DoModal();
}
