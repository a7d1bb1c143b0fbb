#pragma once
// The texts the mouse handling shows over the profile, in the display units:
// the slope's (the soil loss under the mouse, or the profile's name) and the
// position of a break being dragged.

#include <QPoint>
#include <QString>

#include <optional>

#include "desktop/hillslope/profile/ProfileResult.h"
#include "desktop/hillslope/profile/ProfileViewState.h"

struct ProfileHoverText {
    QString text;
    QPoint at;  // the label's top left corner
};

// The soil loss of the plot point nearest the mouse's place down the slope,
// "+%.1f kg/m**2 at %.1f m" or "-%.1f ton/A at %.1f ft" for deposition;
// nothing without plot points.
std::optional<ProfileHoverText> soilLossHoverText(const ProfileResult& result, QPoint point, bool metric);

// Over the slope: the soil loss while the colouring shows it, else the
// profile's file name ("?" without one).
ProfileHoverText slopeHoverText(const ProfileViewState& state, const ProfileResult& result, QPoint point);

// While a break is dragged: its distance down the slope, or the bound it must
// stay within ("Must be > %.1f", "Must be < %.1f").
ProfileHoverText breakDragHoverText(const ProfileResult& result, const ProfileBreakHandle& handle, QPoint point,
                                    bool metric);
