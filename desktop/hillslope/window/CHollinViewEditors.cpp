// The slope editor opened from the hillslope form; the section editors are the profile editing's.
#include <QDialog>

#include "desktop/hillslope/slope/CSpetdlg1.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "engine/inputs/Slope.h"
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

void CHollinView::editSoilSegment() { editing_->editSoilSection(); }

void CHollinView::editManagementSegment() { editing_->editManagementSection(); }
