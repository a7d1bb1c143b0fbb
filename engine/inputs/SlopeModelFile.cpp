// The model's slope input of a hillslope run ("p%d.slp"): the profile cut into
// overland flow elements at the end distances of the project's element table.

#include <cmath>
#include <utility>
#include <vector>

#include "engine/inputs/InputText.h"
#include "engine/inputs/RunInputFile.h"
#include "engine/inputs/Slope.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace {

// Steepness at a distance, linear between two points.
float interpolate(const SlopePoint& a, const SlopePoint& b, float distance) {
    if (b.distance == a.distance) return b.steepness;
    return a.steepness + (b.steepness - a.steepness) * (distance - a.distance) / (b.distance - a.distance);
}

}  // namespace

bool slope::writeModelSlopeFile(const std::string& path, std::span<const float> elementEnds) const {
    const std::string target = trov::normalizeSeparators(path);
    if (!input_text::checkWritePath(target, kMaxPathLength)) return false;

    std::string text = "97.5\n#\n# from slope\n#\n#\n";
    text += trov::strprintf("%d\n", static_cast<int>(elementEnds.size()));
    text += trov::strprintf("%.3f %.3f\n", aspect_, width_);

    const int lastPoint = getPointCount() - 1;
    const float tolerance = 1e-4f;
    int p = 1;
    float carried = points_.empty() ? 0.0f : points_.front().steepness;
    for (std::size_t i = 0; i < elementEnds.size(); ++i) {
        const float end = elementEnds[i];
        const float start = i == 0 ? 0.0f : elementEnds[i - 1];
        const float span = end - start;
        std::vector<std::pair<float, float>> pairs{{0.0f, carried}};

        int last = p;
        for (int j = p; j <= lastPoint; ++j) {
            const SlopePoint& point = points_[static_cast<std::size_t>(j)];
            last = j;
            if (point.distance > end + tolerance) break;
            pairs.emplace_back((point.distance - start) / span, point.steepness);
            carried = point.steepness;
        }
        // Past the last point nothing lies further on: the last point stands in.
        const int bounded = std::min(last, lastPoint);

        bool onPoint = false;
        for (int j = 0; j <= bounded; ++j)
            if (std::fabs(points_[static_cast<std::size_t>(j)].distance - end) <= tolerance) onPoint = true;
        if (onPoint) {
            pairs.back().first = 1.0f;
        } else if (bounded >= 1) {
            carried = interpolate(points_[static_cast<std::size_t>(bounded - 1)],
                                  points_[static_cast<std::size_t>(bounded)], end);
            pairs.emplace_back(1.0f, carried);
        } else {
            pairs.emplace_back(1.0f, carried);
        }
        p = last;

        text += trov::strprintf("%d %.6f\n", static_cast<int>(pairs.size()), span);
        for (const auto& [relative, steepness] : pairs) text += trov::strprintf(" %.6f, %.6f", relative, steepness);
        text += "\n";
    }
    text += "\n";
    // The model reads it at once and the next run writes it again: no wait for the disk.
    return run_input::writeText(target, text);
}
