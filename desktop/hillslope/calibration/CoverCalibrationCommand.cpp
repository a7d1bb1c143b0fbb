#include "desktop/hillslope/calibration/CoverCalibrationCommand.h"

#include <QDialog>

#include "desktop/hillslope/calibration/CFSCalDlg.h"
#include "engine/projects/hillslope/ProfileBreak.h"
#include "engine/projects/hillslope/Project.h"

namespace cover_calibration {

void openCoverCalibration(CoverCalibrationWindow& window) {
    project* p = window.formProject();
    if (!p) return;
    CFSCalDlg dialog([&window] { return window.runForCalibration(); }, p, &window.formWidget());
    const int yearsBefore = p->simulationYears();
    const bool accepted = dialog.DoModal() == QDialog::Accepted;
    // The first management may now be the calibrated copy, run for the calibration's
    // years: kept by Accept, they are the project's, and its last run is the project's run.
    const ProfileBreak* first = p->managementBreakAt(0);
    if (accepted && ((first && first->file() != dialog.calibration().savedPath()) ||
                     p->simulationYears() != yearsBefore))
        window.calibrationKept();
    // Cancel took the calibrated management back: the runs made with it are not the project's.
    if (!accepted && dialog.ranProject()) window.calibrationUndone();
    window.fillManagementNames();
}

}  // namespace cover_calibration
