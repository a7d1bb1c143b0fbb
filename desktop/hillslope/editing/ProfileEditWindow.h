#pragma once
// What the profile editing needs of the window it edits in: the project, the
// picture it puts its hover label on, the form's state, and the window's
// editors and refills that follow an edit.

#include <QImage>
#include <QRect>

#include <string>

#include "desktop/hillslope/profile/ProfileViewState.h"

class QWidget;
class project;

class ProfileEditWindow {
public:
    virtual ~ProfileEditWindow() = default;

    // The widget the mouse works on: cursor, grab, focus, and the dialogs' parent.
    virtual QWidget& formWidget() = 0;
    // Null before the project opened or when it could not be read.
    virtual project* formProject() const = 0;
    // Whether the window was painted once, and the drawn picture (null until the
    // project is first painted) the hover label is drawn into.
    virtual bool painted() const = 0;
    virtual QImage* picture() = 0;
    virtual QRect drawingFrame() const = 0;
    virtual ProfileViewState profileState() const = 0;
    virtual bool metric() const = 0;
    virtual bool watershedHillslope() const = 0;
    virtual bool inputSelectionsShown() const = 0;
    virtual int lowerPanelHeight() const = 0;
    // The divider above the grids was dropped: the grids' panel takes the height.
    virtual void setLowerPanelHeight(int height) = 0;

    // The picture is drawn again at the next paint.
    virtual void invalidate() = 0;
    // An edit changed the project's inputs.
    virtual void inputsEdited() = 0;
    virtual void fillSoilNames() = 0;
    virtual void fillManagementNames() = 0;
    virtual void fillSlopeCombo() = 0;
    virtual void fillClimateCombo() = 0;
    virtual void refreshSegmentLengths() = 0;
    virtual void resetExaggeration() = 0;
    virtual void takeClimateFile(const std::string& path) = 0;
    virtual void setHillslopeLength(float length) = 0;
    // The editors of the climate and the slope.
    virtual void OnClimateDetails() = 0;
    virtual void OnSlopeDetails() = 0;
};
