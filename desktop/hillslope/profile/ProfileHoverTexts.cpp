/*
 * Chooses the wording and place of the hover label for the slope band and for a break being
 * dragged. A pointer position is turned into a fraction or distance by ProfileResult, compared in
 * metres with plot points or drag limits, and converted to display units only for the text. The
 * returned point is the pointer moved up, and in some cases left, by a fixed offset.
 */
#include "desktop/hillslope/profile/ProfileHoverTexts.h"

#include <algorithm>
#include <cmath>

#include "desktop/hillslope/profile/ProfileTools.h"
#include "engine/config/text/Units.h"
#include "engine/projects/hillslope/Project.h"

namespace {

// The plot point for a fraction of the way down: first guessed by the share of
// points, then moved to the distance and to the closer neighbour.
std::size_t nearestPoint(const ProfileSoilLoss& points, float fraction) {
    // Callers make sure both lists hold a point, since n - 1 would wrap around at zero. The
    // shorter list sets the count, so the index is valid in both.
    const std::size_t n = std::min(points.distance.size(), points.loss.size());
    const float target = fraction * points.distance[n - 1];
    // For distances 0, 10, 20 and 30 and a fraction of 0.6 the target is 18 and the guess is 2. As
    // 20 lies beyond 18 the walk steps back to 1, and the neighbour comparison then returns to 2,
    // which is 2 m away instead of 8.
    std::size_t i = std::min(static_cast<std::size_t>(fraction * static_cast<float>(n)), n - 1);
    while (i + 1 < n && target > points.distance[i]) ++i;
    while (i > 0 && points.distance[i] > target) --i;
    if (i > 0 && i + 1 < n) {
        const auto away = [&](std::size_t k) { return std::fabs(points.distance[k] - target); };
        const std::size_t closer = away(i - 1) < away(i + 1) ? i - 1 : i + 1;
        if (away(closer) < away(i)) i = closer;
    }
    return i;
}

}  // namespace

std::optional<ProfileHoverText> soilLossHoverText(const ProfileResult& result, QPoint point, bool metric) {
    const ProfileSoilLoss& points = result.soilLoss;
    if (points.distance.empty() || points.loss.empty()) return std::nullopt;
    // A pointer beside the profile is held to its ends; a negative fraction could not be turned
    // into an index.
    const std::size_t i = nearestPoint(points, std::clamp(result.fractionAt(point.x()), 0.0f, 1.0f));
    const float loss = points.loss[i];
    // The sign is printed separately from the loss, so the amount is shown without its own.
    const double amount = std::fabs(kgPerM2ForDisplay(loss, metric));
    const double distance = convertUnits(points.distance[i], metric ? 1 : 0, 0, 1);
    const char sign = loss < 0 ? '-' : '+';
    const QString text = metric ? QString::asprintf("%c%.1f kg/m**2 at %.1f m", sign, amount, distance)
                                : QString::asprintf("%c%.1f ton/A at %.1f ft", sign, amount, distance);
    return ProfileHoverText{text, point + QPoint(-50, -40)};
}

ProfileHoverText slopeHoverText(const ProfileViewState& state, const ProfileResult& result, QPoint point) {
    // Loss is shown only with results on display and the slope not selected; without plot points
    // the profile's name is used instead.
    if (state.erosion && state.resultsShown && !state.slopeSelected)
        if (auto loss = soilLossHoverText(result, point, state.metric)) return *loss;
    const std::string name = state.proj ? state.proj->profileName() : std::string();
    return {name.empty() ? QStringLiteral("?") : QString::fromStdString(name), point + QPoint(0, -40)};
}

ProfileHoverText breakDragHoverText(const ProfileResult& result, const ProfileBreakHandle& handle, QPoint point,
                                    bool metric) {
    const float distance = result.distanceAt(point.x());
    // The limits take the place of the distance while the pointer is outside them, so the user
    // sees how far the break may go.
    if (distance < handle.minimum)
        return {QStringLiteral("Must be > ") + profile_tools::displayLength(handle.minimum, metric), point + QPoint(-30, -20)};
    if (distance > handle.maximum)
        return {QStringLiteral("Must be < ") + profile_tools::displayLength(handle.maximum, metric), point + QPoint(-30, -20)};
    return {profile_tools::displayLength(distance, metric), point + QPoint(-10, -20)};
}
