#pragma once
// What the mouse left on the hillslope profile between events: what it is
// over, what a click selected, and the drag in progress.

#include <QPoint>

#include "desktop/hillslope/profile/ProfileResult.h"

enum class ProfileDrag { None, Break, Divider };

// The profile items the mouse can be over or select.
enum class ProfileItem { None, Climate, Slope, Management, Soil };

struct ProfileEditState {
    // At most one item is hovered after a mouse move.
    ProfileItem hovered = ProfileItem::None;
    bool climateSelected = false;
    bool slopeSelected = false;
    bool managementSelected = false;
    bool soilSelected = false;
    int selectedIndex = -1;

    // A break handle under the mouse, and which list it belongs to.
    bool managementBreakHovered = false;
    bool soilBreakHovered = false;
    // The break being dragged and its allowed range (metres down the slope).
    ProfileBreakHandle dragged;
    bool draggingManagement = false;

    QPoint lastPoint;  // the rubber line's place
    QPoint bandPoint;  // the last point over a band: where Insert Break splits
    ProfileDrag dragging = ProfileDrag::None;
    bool firstDragMove = false;
    bool dividerHovered = false;

    bool isHovered(ProfileItem item) const { return hovered == item; }
    bool breakHovered() const { return managementBreakHovered || soilBreakHovered; }
    // Hovered or, failing that, selected: what the section commands act on.
    bool marksManagement() const { return hovered == ProfileItem::Management || managementSelected; }
    bool marksSoil() const { return hovered == ProfileItem::Soil || soilSelected; }
    bool marksClimate() const { return hovered == ProfileItem::Climate || climateSelected; }
    bool marksSlope() const { return hovered == ProfileItem::Slope || slopeSelected; }
    // The selected item, in the order the commands look for one.
    ProfileItem selectedItem() const {
        if (climateSelected) return ProfileItem::Climate;
        if (slopeSelected) return ProfileItem::Slope;
        if (managementSelected) return ProfileItem::Management;
        return soilSelected ? ProfileItem::Soil : ProfileItem::None;
    }
    void clearSelection() { climateSelected = slopeSelected = managementSelected = soilSelected = false; }
};
