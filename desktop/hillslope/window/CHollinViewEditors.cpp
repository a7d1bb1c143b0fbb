// The slope editor opened from the hillslope form and what the form does after
// it; the section editors are the profile editing's.
#include "desktop/hillslope/window/CHollinView.h"

void CHollinView::OnSlopeDetails() { editProjectSlope(getProject(), metric_, this, *this); }

void CHollinView::slopeSaved() {
    resetExaggeration();
    inputsEdited();
    refreshSegmentLengths();
    refreshSidePanel();
}

void CHollinView::slopeEditorClosed() {
    fillSlopeCombo();
    editing_->clearSlopeSelection();
    invalidate();
}

void CHollinView::editSoilSegment() { editing_->editSoilSection(); }

void CHollinView::editManagementSegment() { editing_->editManagementSection(); }
