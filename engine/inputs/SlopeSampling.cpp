// Sampling a profile for drawing and for its elevations, and stretching it to a new length.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/inputs/Slope.h"

// The clamp to the smaller span keeps the writes in bounds. Both helpers rely on getting here with
// n of at least 2 and two or more points, because they divide by n - 1 or read points_.back().
bool slope::computeProfile(int count, float offset, std::span<float> positions, std::span<float> elevations,
                           bool densify) {
    const std::size_t room = std::min(positions.size(), elevations.size());
    const int n = std::clamp(count, 0, static_cast<int>(room));
    // With no room for output, the point elevations and the drop keep their earlier values.
    if (n == 0) return true;
    // A profile of fewer than two points has no shape to sample: flat, zero drop.
    if (points_.size() < 2 || n < 2) {
        const float step = n > 1 ? length_ / static_cast<float>(n - 1) : 0.0f;
        for (int k = 0; k < n; ++k) {
            positions[static_cast<std::size_t>(k)] = step * static_cast<float>(k);
            elevations[static_cast<std::size_t>(k)] = 0;
        }
        for (SlopePoint& p : points_) p.elevation = 0;
        drop_ = 0;
        return true;
    }
    // The offset reaches only the even sampling; the dense one ignores it.
    if (densify)
        computeDenseProfile(n, positions, elevations);
    else
        computeEvenProfile(n, offset, positions, elevations);
    return true;
}

// Walks down in equal steps; the steepness changes linearly between points and
// each step uses the steepness at its start.
void slope::computeEvenProfile(int n, float offset, std::span<float> positions, std::span<float> elevations) {
    const float step = length_ / static_cast<float>(n - 1);
    const int lastPoint = getPointCount() - 1;
    float x = 0, y = 0, s = 0, ds = 0;
    // Starting below zero makes the loop enter point 0 at x = 0 and set the first steepness.
    float nextDistance = -1;
    int i = -1;
    for (int k = 0; k < n; ++k) {
        // One step may pass several close points, so this loops rather than tests once. Each point
        // entered takes the y of the current sample as its elevation.
        while (x > nextDistance && i < lastPoint) {
            ++i;
            if (i < lastPoint) {
                const SlopePoint& here = points_[static_cast<std::size_t>(i)];
                const SlopePoint& next = points_[static_cast<std::size_t>(i + 1)];
                nextDistance = next.distance;
                points_[static_cast<std::size_t>(i)].elevation = y;
                s = here.steepness;
                // Counted from x, not from the point, so the steepness arrives at the next value
                // on time. With x = 25, the next point at 75, step 25 and steepness 0.1 to 0.2,
                // two steps remain and ds is 0.05.
                const float stepsToNext = (next.distance - x) / step;
                ds = stepsToNext > 0 ? (next.steepness - here.steepness) / stepsToNext : 0.0f;
            }
        }
        // Only the output is shifted; x and y stay on the surface, so the offset does not build up
        // from sample to sample.
        float px = x, py = y;
        if (offset != 0) {
            // Move the sample along the surface normal.
            const float m = s == 0 ? 0.0f : -1 / s;
            const float b = x == 0 ? 0.0f : y - m * x;
            const float angle = std::atan((y - (m * (x - step) + b)) / step);
            px -= offset * std::cos(angle);
            py -= offset * std::sin(angle);
        }
        positions[static_cast<std::size_t>(k)] = px;
        elevations[static_cast<std::size_t>(k)] = py;
        // y must fall before s changes: with s = 0.1, step 25 and ds = 0.05 the first fall is 2.5
        // and the next 3.75.
        y -= s * step;
        x += step;
        s += ds;
    }
    const float end = elevations[static_cast<std::size_t>(n - 1)];
    // Elevations are negative below the top, so an end of -12 gives a drop of 12. The loop never
    // sets the last point, hence the line after this.
    drop_ = -end;
    points_.back().elevation = end;
}

// The profile's own points with extra positions shared out over the intervals
// by their length; elevations by the trapezoid rule.
void slope::computeDenseProfile(int n, std::span<float> positions, std::span<float> elevations) {
    const int pointCount = getPointCount();
    const float total = points_.back().distance;
    const int extras = n - pointCount;
    std::vector<float> steepness(static_cast<std::size_t>(n), 0);
    std::size_t out = 0;
    auto emit = [&](float distance, float s) {
        if (out >= static_cast<std::size_t>(n)) return;
        positions[out] = distance;
        steepness[out] = s;
        ++out;
    };

    int placed = 0;
    for (int i = 0; placed < extras && i + 1 < pointCount; ++i) {
        const SlopePoint& a = points_[static_cast<std::size_t>(i)];
        const SlopePoint& b = points_[static_cast<std::size_t>(i + 1)];
        // Rounding down would lose extras, so each interval is topped up to the running share at
        // its end. With 6 extras and points at 0, 25, 50 and 100, the intervals get 1, 2 and 3.
        int c = static_cast<int>(static_cast<float>(extras) * ((b.distance - a.distance) / total));
        const int share = static_cast<int>(static_cast<float>(extras) * (b.distance / total));
        if (placed + c < share) c = share - placed;
        c = std::max(c, 0);
        // Later intervals start at a point the previous one has already emitted.
        if (i == 0) emit(a.distance, a.steepness);
        const float dx = (b.distance - a.distance) / static_cast<float>(c + 1);
        const float dsx = (b.steepness - a.steepness) / static_cast<float>(c + 1);
        float d = a.distance, s = a.steepness;
        for (int k = 0; k < c; ++k) {
            d += dx;
            s += dsx;
            emit(d, s);
        }
        emit(b.distance, b.steepness);
        placed += c;
    }
    // Outputs the walk did not reach (a count not above the point count) repeat the last one.
    if (out == 0) emit(points_.front().distance, points_.front().steepness);
    while (out < static_cast<std::size_t>(n)) emit(positions[out - 1], steepness[out - 1]);

    float y = 0;
    elevations[0] = 0;
    for (std::size_t k = 1; k < static_cast<std::size_t>(n); ++k) {
        // Mean steepness times distance: 0.1 to 0.2 over 10 m lowers y by 1.5.
        y -= (steepness[k - 1] + steepness[k]) / 2 * (positions[k] - positions[k - 1]);
        elevations[k] = y;
    }
    computeElevations();
}

void slope::scaleLength(float factor, float target) {
    const float newLength = target > 0 ? target : length_ * factor;
    if (!segments_.empty()) {
        float sum = 0;
        for (SlopeSegment& s : segments_) {
            s.length *= factor;
            sum += s.length;
        }
        // The last segment absorbs the difference from the new length. Segments of 40 and 60 with
        // factor 1.5 and target 160 become 60 and 90, then the last grows to 100.
        if (sum > newLength)
            segments_.back().length -= sum - newLength;
        else if (target > sum)
            segments_.back().length += target - sum;
        buildPointsFromSegments();
    } else {
        for (SlopePoint& p : points_) p.distance *= factor;
        // Inner points follow the factor alone, so a target that disagrees with it changes only
        // the last interval.
        if (!points_.empty()) points_.back().distance = newLength;
        length_ = newLength;
    }
    // The samples are thrown away; the call is made to refresh the point elevations and the drop.
    std::array<float, 50> positions{}, elevations{};
    computeProfile(50, 0, positions, elevations);
}
