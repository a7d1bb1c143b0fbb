/*
 * Reduces the loss points along a slope to one value per band, and maps such a value to a colour
 * by its share of a limit.
 */
#include "desktop/map/drawing/HillslopeBands.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

std::array<float, kSoilLossBands> soilLossBandValues(std::span<const float> distance, std::span<const float> loss,
                                                     float totalLength) {
    std::array<float, kSoilLossBands> values{};
    const size_t n = std::min(distance.size(), loss.size());
    if (n == 0) return values;
    const float band = totalLength / kSoilLossBands;
    float pos = 0;
    size_t j = 0;
    for (float& value : values) {
        float sum = 0;
        size_t count = 0;
        // The index only moves forward, so distances must be in ascending order. For length 100 a
        // band is 5 wide: points at 2 and 4 are averaged in the first band.
        while (j < n && distance[j] <= pos + band) {
            sum += loss[j++];
            ++count;
        }
        // Fewer than two points give no mean: the first point beyond the band stands for it.
        value = count >= 2 ? sum / static_cast<float>(count) : loss[std::min(j, n - 1)];
        pos += band;
    }
    return values;
}

namespace {

// 255 for none of the limit, 0 at it.
int share(float value, float limit) {
    // A zero limit gives the full colour and avoids the division. Otherwise 1 against a limit of 4
    // gives 255 * 0.75 = 191; two negative numbers work alike.
    if (limit == 0) return 0;
    const float left = 255 * (1 - value / limit);
    return std::clamp(static_cast<int>(left), 0, 255);
}

}  // namespace

QColor soilLossColour(float value, const SoilLossShading& shading) {
    if (value > 0) {
        int gb = 0;
        if (shading.limitRed)
            gb = value >= shading.valueRed ? 0 : share(value, shading.valueRed);
        else
            gb = share(value, shading.maxLoss);
        return {255, gb, gb};
    }
    // Stays white if no green limit is set and minLoss is 0; share would return 0 for that, full
    // green.
    int rb = 255;
    if (shading.limitGreen) {
        const float limit = -std::fabs(shading.valueGreen);
        rb = value <= limit ? 0 : share(value, limit);
    } else if (shading.minLoss != 0) {
        rb = share(value, shading.minLoss);
    }
    return {rb, 255, rb};
}
