/*
 * Answers the mouse from the regions and extent that the last drawing left. A band test finds the
 * band under the point first, and then looks whether the point is close enough to its right end to
 * grab the break there. Pixels turn into metres through the share of the drawn width they cover.
 */
#include "desktop/hillslope/profile/ProfileResult.h"

#include <cstdlib>
#include <utility>

bool ProfileBandList::add(ProfileBand band) {
    if (bands_.size() >= kCapacity) return false;
    bands_.push_back(std::move(band));
    return true;
}

bool ProfileResult::hitSlope(QPoint point) const { return slopeRegion.containsPoint(point, Qt::OddEvenFill); }

bool ProfileResult::hitBand(const ProfileBandList& bands, QPoint point, ProfileBreakHandle& handle) {
    handle.onHandle = false;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const ProfileBand& band = bands[i];
        if (!band.region.containsPoint(point, Qt::OddEvenFill)) continue;
        hoveredIndex = static_cast<int>(i);
        // The last band ends at no break, as no band follows to bound the drag. With bands 0-40
        // and 40-100 m, the break at 40 may move between 0 and 100.
        if (std::abs(point.x() - band.rightEnd.x()) <= kHandlePixels && i + 1 < bands.size())
            handle = {true, static_cast<int>(i), band.start, bands[i + 1].end};
        return true;
    }
    return false;
}

float ProfileResult::fractionAt(int x) const {
    return footX != topX ? static_cast<float>(x - topX) / static_cast<float>(footX - topX) : 0.0f;
}

float ProfileResult::distanceAt(int x) const { return fractionAt(x) * length; }
