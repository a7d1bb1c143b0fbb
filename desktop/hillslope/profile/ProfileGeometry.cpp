/*
 * Turns a slope sampled at 50 positions into integer logical units and maps these to pixels and
 * back. Both constructors fill the spots, length and drop and then call layOut, which fixes the
 * scales and extents that the conversions share. An undrawable profile keeps scales of 0 and
 * extents of 1, so toPixel still has a divisor and sectionEdge returns an empty edge. Sections are
 * cut from the same spots, walked from the top down.
 */
#include "desktop/hillslope/profile/ProfileGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/inputs/Slope.h"

namespace {

constexpr double kLargestUnits = 1e9;  // logical coordinates stay well inside an int

int clampedInt(double value) { return static_cast<int>(std::clamp(value, -kLargestUnits, kLargestUnits)); }

// Logical to device units the way the old mapping rounded: to the nearest, halves away from 0.
int mapped(int value, int viewport, int window) {
    return clampedInt(std::round(static_cast<double>(value) * viewport / window));
}

}  // namespace

ProfileGeometry::ProfileGeometry(slope& profile, QRect frame) {
    std::array<float, kPositions> distances{}, elevations{};
    // Sampled before getDrop is read, as the sampling sets the drop.
    profile.computeProfile(kPositions, 0, std::span<float>(distances), std::span<float>(elevations));
    for (int i = 0; i < kPositions; ++i) spots_[i] = {distances[i], elevations[i]};
    length_ = profile.getLength();
    drop_ = profile.getDrop();
    layOut(frame);
}

ProfileGeometry::ProfileGeometry(const std::array<float, kPositions>& distances,
                                 const std::array<float, kPositions>& elevations, float length, float drop,
                                 QRect frame)
    : length_(length), drop_(drop) {
    for (int i = 0; i < kPositions; ++i) spots_[i] = {distances[i], elevations[i]};
    layOut(frame);
}

void ProfileGeometry::layOut(QRect frame) {
    frame_ = frame;
    const int width = frame.width() - kFrameMargin;
    const int height = frame.height() - kFrameMargin;
    drawable_ = std::isfinite(length_) && length_ >= kSmallest && width > 0 && height > 0;
    if (!drawable_) return;
    // Profiles longer than 5000 m or falling more than 1000 m keep one unit per metre.
    xScale_ = std::max(1, clampedInt(5000.0 / length_));
    float dropUnits = 0;
    if (std::isfinite(drop_) && drop_ >= kSmallest) {
        yScale_ = std::max(1, clampedInt(1000.0 / drop_));
        dropUnits = drop_ * static_cast<float>(yScale_);
    } else {
        // A level slope is laid out as one falling 1 m would be, so its bands keep their size.
        yScale_ = 1000;
        dropUnits = 1000;
    }
    // About 20 pixels per band, a little less once the three bands join the extent. A 10 m drop in
    // a frame 500 high gives 1000 units over 400 pixels, a thickness of 50 and an extentY of 1150,
    // so a band is about 17 pixels.
    thickness_ = std::max(1, clampedInt(20.0 * dropUnits / height));
    extentX_ = std::max(1, clampedInt(static_cast<double>(length_) * xScale_));
    extentY_ = std::max(1, clampedInt(dropUnits + 3.0 * thickness_));
}

QPoint ProfileGeometry::logical(ProfileSpot spot, int bands) const {
    return {clampedInt(static_cast<double>(spot.distance) * xScale_),
            clampedInt(static_cast<double>(spot.elevation) * yScale_ - static_cast<double>(bands) * thickness_)};
}

QPoint ProfileGeometry::toPixel(QPoint logical, QPoint at) const {
    // The negative height turns y over: logical -extentY lands the full picture height below the
    // origin.
    return {at.x() + mapped(logical.x(), frame_.width() - kFrameMargin, extentX_),
            at.y() + mapped(logical.y(), -(frame_.height() - kFrameMargin), extentY_)};
}

QPoint ProfileGeometry::toLogical(QPoint pixel) const {
    const QPoint at = origin();
    // Unlike toPixel, this divides by the frame's size, which can be zero or negative after the
    // margin is taken off.
    const int width = std::max(1, frame_.width() - kFrameMargin);
    const int height = std::max(1, frame_.height() - kFrameMargin);
    return {mapped(pixel.x() - at.x(), extentX_, width), mapped(pixel.y() - at.y(), extentY_, -height)};
}

ProfileSpot ProfileGeometry::between(int below, float distance) const {
    // Held to 0..48 so that lo + 1 is a valid position, also when the walk still stands at index
    // 0.
    const int lo = std::clamp(below, 0, kPositions - 2);
    const ProfileSpot& a = spots_[lo];
    const ProfileSpot& b = spots_[lo + 1];
    const float span = b.distance - a.distance;
    // Two positions at the same distance would divide by zero; the upper one's elevation is taken.
    const float part = span != 0 ? (distance - a.distance) / span : 0.0f;
    return {distance, a.elevation + (b.elevation - a.elevation) * part};
}

std::vector<ProfileSpot> ProfileGeometry::sectionEdge(float start, float end, int& index) const {
    std::vector<ProfileSpot> edge;
    if (!drawable_) return edge;
    // Sections reaching past the profile (lengths that do not add up) stop at its foot.
    start = std::clamp(start, 0.0f, length_);
    end = std::clamp(end, start, length_);
    index = std::clamp(index, 0, kPositions - 1);
    while (index < kPositions - 1 && spots_[index].distance < start) ++index;
    // The walk stopped at the first position not above start, so start lies between it and the one
    // before. With positions every 2 m, a section from 0 to 5 takes 0, 2 and 4 and ends
    // interpolated at 5; the next begins with index at 6 and interpolates the same point, so the
    // edges meet.
    if (spots_[index].distance != start) edge.push_back(between(index - 1, start));
    while (index <= kPositions - 2 && spots_[index].distance <= end) edge.push_back(spots_[index++]);
    // The 50th position is left out of the loop because the foot is added here as the end point.
    // An end that falls on an earlier position appears twice.
    edge.push_back(between(index - 1, end));
    return edge;
}
