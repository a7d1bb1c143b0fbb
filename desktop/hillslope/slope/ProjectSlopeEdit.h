#pragma once
// The slope editor on a project's profile: a save stretches the project's
// sections with the profile, and the window it was opened from follows.

class QWidget;
class project;

// What the window does after the slope editor closed.
class ProjectSlopeEditFollowUp {
public:
    virtual ~ProjectSlopeEditFollowUp() = default;
    // The editor saved over the profile: its length, steepness or name may have changed.
    virtual void slopeSaved() = 0;
    // The editor closed, saved or not.
    virtual void slopeEditorClosed() = 0;
};

// Opens the slope editor (modal) on the project's profile in the units given.
// On a save the soil and management sections stretch by the profile's change
// of length and the project takes the profile's length and name. Nothing
// without a project or a profile.
void editProjectSlope(project* p, bool metric, QWidget* parent, ProjectSlopeEditFollowUp& after);
