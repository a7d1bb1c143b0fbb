/*
 * Runs the slope editor on a project's own profile and, when the dialog is accepted, rescales the
 * section breaks before the project takes over the new length and name.
 */
#include "desktop/hillslope/slope/ProjectSlopeEdit.h"

#include <QDialog>

#include "desktop/hillslope/slope/CSpetdlg1.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"

void editProjectSlope(project* p, bool metric, QWidget* parent, ProjectSlopeEditFollowUp& after) {
    if (!p || !p->profile()) return;
    slope& profile = *p->profile();
    // Read before the dialog opens, because an accepted dialog has by then changed this same slope
    // object.
    const float lengthBefore = profile.getLength();
    CSpetdlg1 dialog(profile, profile.getPath(), metric, parent);
    if (dialog.exec() == QDialog::Accepted) {
        const float lengthAfter = profile.getLength();
        // A profile of another length stretches the sections along with it.
        if (lengthAfter != lengthBefore && lengthBefore > 0) {
            // A profile going from 100 m to 150 m gives 1.5.
            const float factor = lengthAfter / lengthBefore;
            p->scaleBreaks(p->managementBreaks(), factor);
            p->scaleBreaks(p->soilBreaks(), factor);
        }
        p->takeLengthFromProfile();
        p->takeProfileNameFromData();
        after.slopeSaved();
    }
    after.slopeEditorClosed();
}
