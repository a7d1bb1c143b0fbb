// The slope band between the management and the soil bands, coloured by the
// soil loss of the last run.

#include <QPolygon>

#include <algorithm>

#include "desktop/hillslope/profile/ProfileDrawing.h"
#include "desktop/hillslope/profile/ProfileGeometry.h"
#include "desktop/hillslope/profile/ProfileLossColour.h"
#include "desktop/hillslope/profile/ProfileTools.h"
#include "engine/projects/hillslope/Project.h"

using namespace profile_tools;

namespace {

// Fewer plot points than this do not describe the slope well enough to colour it.
constexpr int kColouringPoints = 100;

}  // namespace

void ProfileDrawing::drawSlopeBand(QPainter& painter, const ProfileGeometry& geometry, ProfileResult& result) const {
    const auto& spots = geometry.positions();
    QPolygon region;
    for (const ProfileSpot& spot : spots) region << geometry.pixel(spot, 1);
    for (auto spot = spots.rbegin(); spot != spots.rend(); ++spot) region << geometry.pixel(*spot, 2);
    painter.setPen(outlinePen());
    painter.setBrush(state_.slopeSelected ? selectedBrush() : QBrush(QColor(kYellow)));
    painter.drawPolygon(region);
    // The colours go on after the yellow fill and replace it. A selected slope is left uncoloured
    // so that its hatch stays visible.
    if (state_.erosion && state_.resultsShown && !state_.slopeSelected) colourByLoss(painter, geometry, result);
    result.slopeRegion = region;
}

void ProfileDrawing::readSoilLoss(ProfileSoilLoss& soilLoss) const {
    // -1 stands for no such row, and the lookup below turns that into a loss of 0.
    int largestRow = -1, smallestRow = -1;
    state_.proj->readPlotFile(&soilLoss.distance, nullptr, &soilLoss.loss, largestRow, smallestRow);
    // Both lists are cut to one length, so an index good for one is good for the other. An extreme
    // in a row beyond the cut also counts as 0.
    const std::size_t n = std::min({soilLoss.distance.size(), soilLoss.loss.size(), ProfileSoilLoss::kMaxPoints});
    soilLoss.distance.resize(n);
    soilLoss.loss.resize(n);
    const auto lossAt = [&](int row) {
        return row >= 0 && static_cast<std::size_t>(row) < n ? soilLoss.loss[static_cast<std::size_t>(row)] : 0.0f;
    };
    soilLoss.largest = lossAt(largestRow);
    soilLoss.smallest = lossAt(smallestRow);
}

// Column by column down the slope, each segment between two positions as wide
// as the first one, following the band's upper edge.
void ProfileDrawing::colourByLoss(QPainter& painter, const ProfileGeometry& geometry, ProfileResult& result) const {
    readSoilLoss(result.soilLoss);
    // With too few points the band keeps the plain yellow fill it already has.
    if (result.soilLoss.count() < kColouringPoints) return;
    const auto& spots = geometry.positions();
    const int height = geometry.pixel(spots[0], 2).y() - geometry.pixel(spots[0], 1).y();
    const int width = geometry.pixel(spots[1]).x() - geometry.pixel(spots[0]).x();
    // This guards the divisions by the width below, and a band too flat to paint.
    if (width <= 0 || height <= 0) return;
    // Positions 2 m apart drawn 8 pixels apart give 0.25 m a column. The first segment's value
    // serves for all, which relies on evenly spaced positions.
    const float perPixel = (spots[1].distance - spots[0].distance) / static_cast<float>(width);
    // One walk serves the whole slope. It only moves forward, so the columns must be asked for
    // from the top to the foot.
    ProfileLossWalk walk(result.soilLoss);
    for (int s = 0; s + 1 < ProfileGeometry::kPositions; ++s) {
        const QPoint from = geometry.pixel(spots[s], 1);
        const QPoint to = geometry.pixel(spots[s + 1], 1);
        // The last column falls on the next segment's first, so no gap shows where rounding makes
        // a segment one pixel wider.
        for (int c = 0; c <= width; ++c) {
            const float value = walk.valueAt(spots[s].distance + static_cast<float>(c) * perPixel);
            const QRgb colour = lossColour(value, state_.limits, result.soilLoss.largest, result.soilLoss.smallest);
            // The edge is interpolated in whole pixels: from 100 to 110 over a width of 8, column
            // 4 starts at 105. Multiplying before dividing keeps the fraction from being lost.
            const int top = from.y() + (to.y() - from.y()) * c / width;
            // Starting one pixel lower leaves the band's upper outline visible.
            painter.fillRect(from.x() + c, top + 1, 1, height, QColor(colour));
        }
    }
}
