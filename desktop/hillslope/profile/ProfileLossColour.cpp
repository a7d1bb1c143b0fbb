#include "desktop/hillslope/profile/ProfileLossColour.h"

#include <algorithm>
#include <cmath>

namespace {

// 255 for no share of the limit, 0 once the value reaches it. A run without
// deposition has no extreme to share: its zero values stay white.
int shade(float value, float limit, bool limited) {
    if (limit == 0) return limited ? 0 : 255;
    const float share = value / limit;
    if (share >= 1) return 0;
    return std::clamp(static_cast<int>(255 * (1 - share)), 0, 255);
}

}  // namespace

QRgb lossColour(float value, const ProfileColourLimits& limits, float largestLoss, float smallestLoss) {
    if (value > 0) {
        const int s = shade(value, limits.limitRed ? limits.valueRed : largestLoss, limits.limitRed);
        return qRgb(255, s, s);
    }
    const int s =
        shade(value, limits.limitGreen ? -std::fabs(limits.valueGreen) : smallestLoss, limits.limitGreen);
    return qRgb(s, 255, s);
}

float ProfileLossWalk::valueAt(float distance) {
    const std::size_t n = std::min(points_.distance.size(), points_.loss.size());
    if (n == 0) return 0;
    const std::size_t first = index_;
    float sum = 0;
    while (index_ < n && points_.distance[index_] <= distance) sum += points_.loss[index_++];
    const std::size_t passed = index_ - first;
    if (passed >= 2) return sum / static_cast<float>(passed);
    return points_.loss[std::min(index_, n - 1)];
}
