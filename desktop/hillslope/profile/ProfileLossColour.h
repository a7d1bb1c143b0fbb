#pragma once
// The colours of soil loss along the slope: loss shades from white to red,
// deposition from white to green, full at the limit (or the run's extreme).

#include <QRgb>

#include <cstddef>

#include "desktop/hillslope/profile/ProfileResult.h"
#include "desktop/hillslope/profile/ProfileViewState.h"

// The colour of one value (kg/m2). The deposition limit is taken as an amount
// of deposition, whichever sign it was entered with.
QRgb lossColour(float value, const ProfileColourLimits& limits, float largestLoss, float smallestLoss);

// Walks the plot points down the slope: each value asked for, at a distance
// not before the last one, is the mean of the points passed since the last
// value, or the loss of the point reached when fewer than two were passed.
class ProfileLossWalk {
public:
    explicit ProfileLossWalk(const ProfileSoilLoss& points) : points_(points) {}
    float valueAt(float distance);

private:
    const ProfileSoilLoss& points_;
    std::size_t index_ = 0;
};
