// The slope, soil and management editors opened from the hillslope form.
#include <QDialog>

#include "desktop/hillslope/slope/CSpetdlg1.h"
#include "desktop/hillslope/soil/CSoildlg.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/hillslope/window/HillslopeSegmentEdit.h"
#include "desktop/management/opsbank/CRotable3.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/ProfileBreak.h"
#include "engine/projects/hillslope/Project.h"

void CHollinView::OnSlopeDetails() {
    project* p = getProject();
    if (!p || !p->profile()) return;
    slope& profile = *p->profile();
    const float lengthBefore = profile.getLength();
    CSpetdlg1 dialog(profile, profile.getPath(), metric_, this);
    if (dialog.exec() == QDialog::Accepted) {
        const float lengthAfter = profile.getLength();
        // A profile of another length stretches the sections along with it.
        if (lengthAfter != lengthBefore && lengthBefore > 0) {
            const float factor = lengthAfter / lengthBefore;
            p->scaleBreaks(p->managementBreaks(), factor);
            p->scaleBreaks(p->soilBreaks(), factor);
        }
        p->takeLengthFromProfile();
        p->takeProfileNameFromData();
        resetExaggeration();
        inputsEdited();
        refreshSegmentLengths();
        refreshSidePanel();
    }
    fillSlopeCombo();
    editing_->clearSlopeSelection();
    invalidate();
}

namespace {

// After an editor: refill that grid's names and set the change flags as the outcome says.
template <class Refill, class Mark>
void takeOutcome(const hillslope_tables::SegmentEditOutcome& outcome, Refill refill, Mark mark) {
    if (outcome.refillNames) refill();
    if (outcome.markChanged) mark();
}

}  // namespace

void CHollinView::editSoilSegment() {
    project* p = getProject();
    if (!p) return;
    const int hovered = editing_->hoveredIndex();
    ProfileBreak* segment = hillslope_tables::beginSoilEdit(*p, hovered);
    if (!segment) return;
    CSoildlg dialog(p, segment, segment->getSoil(), !metric_);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const auto outcome = hillslope_tables::finishSoilEdit(*p, hovered, dialog.wasSavedAs() == 1, accepted,
                                                          dialog.currentSoil());
    takeOutcome(outcome, [this] { fillSoilNames(); }, [this] { inputsEdited(); });
    invalidate();
}

void CHollinView::editManagementSegment() {
    project* p = getProject();
    if (!p) return;
    const auto start = hillslope_tables::beginManagementEdit(*p, editing_->hoveredIndex());
    if (!start) return;
    hillslope_tables::SegmentEditOutcome outcome;
    if (start->isJson) {
        OpsbankRotation* json = start->segment->opsbankRotation();
        if (!json) return;
        CRotable3 dialog(json);
        outcome = hillslope_tables::finishOpsbankEdit(*start, dialog.exec() == QDialog::Accepted);
    } else {
        manEditDlg dialog(p, start->segment->getRotation(), start->segment, metric_);
        outcome = hillslope_tables::finishManagementEdit(*start, dialog.exec() == QDialog::Accepted);
    }
    takeOutcome(outcome, [this] { fillManagementNames(); }, [this] { inputsEdited(); });
    invalidate();
}
