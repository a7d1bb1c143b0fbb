// The soil and management editors of the hovered section, from the drawing,
// the section grids and the window's commands.

#include <QDialog>

#include "desktop/hillslope/editing/ProfileEditController.h"
#include "desktop/hillslope/soil/CSoildlg.h"
#include "desktop/hillslope/tables/HillslopeSegmentEdit.h"
#include "desktop/management/opsbank/CRotable3.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "engine/projects/hillslope/ProfileBreak.h"
#include "engine/projects/hillslope/Project.h"

// Applies what a finished editor reports: the names are refilled and the inputs marked as edited
// only where the outcome asks for it, but the window is redrawn either way, even after a cancelled
// dialog.
void ProfileEditController::takeOutcome(const hillslope_tables::SegmentEditOutcome& outcome,
                                        hillslope_tables::SegmentKind kind) {
    if (outcome.refillNames) refill(kind);
    if (outcome.markChanged) window_.inputsEdited();
    window_.invalidate();
}

void ProfileEditController::editSoilSection() {
    project* p = window_.formProject();
    if (!p) return;
    // Copied once because exec() runs its own event loop, in which the hovered index could change;
    // begin and finish have to name the same section.
    const int hovered = profile_.hoveredIndex;
    ProfileBreak* segment = hillslope_tables::beginSoilEdit(*p, hovered);
    if (!segment) return;
    // The last flag is true for English units, the reverse of what manEditDlg takes below.
    CSoildlg dialog(p, segment, segment->getSoil(), !window_.metric());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A cancelled dialog gets here too, so finishSoilEdit receives both the saved-as state and the
    // acceptance.
    takeOutcome(hillslope_tables::finishSoilEdit(*p, hovered, dialog.wasSavedAs() == 1, accepted, dialog.currentSoil()),
                hillslope_tables::SegmentKind::Soil);
}

void ProfileEditController::editManagementSection() {
    project* p = window_.formProject();
    if (!p) return;
    // The start carries its segment through to the finish call, so the hovered index is read only
    // here.
    const auto start = hillslope_tables::beginManagementEdit(*p, profile_.hoveredIndex);
    if (!start) return;
    hillslope_tables::SegmentEditOutcome outcome;
    if (start->isJson) {
        OpsbankRotation* json = start->segment->opsbankRotation();
        if (!json) return;
        CRotable3 dialog(json);
        outcome = hillslope_tables::finishOpsbankEdit(*start, dialog.exec() == QDialog::Accepted);
    } else {
        manEditDlg dialog(p, start->segment->getRotation(), start->segment, window_.metric());
        outcome = hillslope_tables::finishManagementEdit(*start, dialog.exec() == QDialog::Accepted);
    }
    takeOutcome(outcome, hillslope_tables::SegmentKind::Management);
}
