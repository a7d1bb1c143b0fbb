// The management and soil bands along the profile, their break ticks and, in
// the 3-D picture, the names of the management sections.

#include <QFontMetrics>
#include <QPolygon>

#include <algorithm>
#include <vector>

#include "desktop/hillslope/profile/ProfileDrawing.h"
#include "desktop/hillslope/profile/ProfileGeometry.h"
#include "desktop/hillslope/profile/ProfileTools.h"
#include "engine/projects/hillslope/Project.h"

using namespace profile_tools;

namespace {

// A band's upper edge lies at its level and its lower edge at the next, so management fills 0 to 1
// and soil 2 to 3, which leaves 1 to 2 for the slope band.
constexpr int kManagementLevel = 0;
constexpr int kSoilLevel = 2;

// Each section's upper edge, the walk carried from one section to the next.
std::vector<std::vector<ProfileSpot>> sectionEdges(const ProfileGeometry& geometry, const BreakList& sections) {
    std::vector<std::vector<ProfileSpot>> edges;
    float start = 0;
    int index = 0;
    for (const auto& section : sections) {
        // Sections know their length and not their place, so the ends are summed: 40 m and 60 m
        // give 0-40 and 40-100.
        const float end = start + section->length();
        edges.push_back(geometry.sectionEdge(start, end, index));
        start = end;
    }
    return edges;
}

QColor sectionColour(const ProfileBreak& section) {
    // The OR sets the alpha byte to 255, so the fill is opaque whatever the stored colour has
    // there.
    return QColor::fromRgb(static_cast<QRgb>(section.color()) | 0xff000000u);
}

}  // namespace

void ProfileDrawing::drawManagementBands(QPainter& painter, const ProfileGeometry& geometry,
                                         ProfileResult& result) const {
    const BreakList& sections = state_.proj->managementBreaks();
    drawSectionBands(painter, geometry, sections, kManagementLevel, state_.managementSelected,
                     result.managementBands);
    // Names come after the bands, otherwise the fills would cover them.
    if (state_.threeD) drawSectionNames(painter, geometry, sections);
}

void ProfileDrawing::drawSoilBands(QPainter& painter, const ProfileGeometry& geometry, ProfileResult& result) const {
    drawSectionBands(painter, geometry, state_.proj->soilBreaks(), kSoilLevel, state_.soilSelected,
                     result.soilBands);
}

void ProfileDrawing::drawSectionBands(QPainter& painter, const ProfileGeometry& geometry, const BreakList& sections,
                                      int level, bool kindSelected, ProfileBandList& bands) const {
    // The list is refilled at each drawing, so the hit tests match the picture now shown.
    bands.clear();
    const auto edges = sectionEdges(geometry, sections);
    float start = 0;
    painter.setPen(outlinePen());
    for (std::size_t k = 0; k < edges.size(); ++k) {
        const std::vector<ProfileSpot>& edge = edges[k];
        QPolygon region;
        for (const ProfileSpot& spot : edge) region << geometry.pixel(spot, level);
        // The lower edge is added backwards, from foot to top, so the outline runs round the band
        // without crossing itself.
        for (auto spot = edge.rbegin(); spot != edge.rend(); ++spot) region << geometry.pixel(*spot, level + 1);
        // The hovered index is shared by soil and management; the selected flag tells which kind
        // it means. An index of -1 matches no section.
        const bool hatched = kindSelected && static_cast<int>(k) == state_.hoveredIndex;
        painter.setBrush(hatched ? selectedBrush() : QBrush(sectionColour(*sections[k])));
        painter.drawPolygon(region, Qt::OddEvenFill);
        const float end = start + sections[k]->length();
        // The corner kept here is what the hit test measures the mouse's distance to the break
        // from. It needs an edge of at least one spot.
        bands.add({region, geometry.pixel(edge.back(), level + 1), start, end});
        start = end;
    }
    if (kindSelected) drawBreakTicks(painter, geometry, sections);
}

void ProfileDrawing::drawSectionNames(QPainter& painter, const ProfileGeometry& geometry,
                                      const BreakList& sections) const {
    const auto edges = sectionEdges(geometry, sections);
    // The covered rectangle heads the list, so names avoid it in the same way as they avoid each
    // other.
    std::vector<QRect> written{state_.covered};
    for (std::size_t k = 0; k < edges.size(); ++k) {
        const std::vector<ProfileSpot>& edge = edges[k];
        // The first section starts at the top of the slope, where there is no break, so it gets no
        // leader.
        if (k > 0) {
            const QPoint first = geometry.pixel(edge.front());
            painter.setPen(outlinePen());
            painter.drawLine(first, first + QPoint(30, -30));
        }
        painter.setPen(QColor(kYellow));
        const QString name = QString::fromStdString(sections[k]->name());
        const QPoint at = geometry.pixel(edge[edge.size() / 2]) + QPoint(15, -15);
        // A name ends inside the frame; one that would run under the summary
        // grid or over a name written before goes below them.
        const QFontMetrics metrics = painter.fontMetrics();
        // The box is in device pixels, because the frame and the covered area are. Only the corner
        // is mapped; the text size is taken as it is, which fits a transform that moves the
        // picture without scaling it.
        QRect box(painter.combinedTransform().map(at), QSize(metrics.horizontalAdvance(name), metrics.height()));
        // With the frame's right at 400 and a name 90 wide at 350, the box moves left to 308. The
        // left bound is applied last, so a name wider than the frame still shows its beginning.
        box.moveLeft(std::max(state_.frame.left() + 2, std::min(box.left(), state_.frame.right() - 2 - box.width())));
        // A move down can land the box on a rectangle already passed, so the list is gone through
        // again until nothing moves. Each move only lowers the box, so the loop ends.
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRect& taken : written)
                if (!taken.isEmpty() && box.intersects(taken)) {
                    box.moveTop(taken.bottom() + 2);
                    moved = true;
                }
        }
        written.push_back(box);
        // The painter draws in its own coordinates, so the settled device position is mapped back
        // first.
        drawTextTopLeft(painter, painter.combinedTransform().inverted().map(box.topLeft()), name);
    }
}

void ProfileDrawing::drawBreakTicks(QPainter& painter, const ProfileGeometry& geometry,
                                    const BreakList& sections) const {
    const int bottom = geometry.bottomPixel();
    painter.setPen(axisPen());
    float end = 0;
    // Sections of 40 m and 60 m give ticks at 40 and 100, their lengths written from 20 and 70,
    // and the distance 40 at the first tick. The last tick gets no distance.
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const float start = end;
        end += sections[k]->length();
        const int x = geometry.pixelAtDistance(end);
        painter.drawLine(x, bottom, x, bottom + 15);
        drawTextTopLeft(painter, {geometry.pixelAtDistance((start + end) / 2), bottom + 15},
                        displayLength(sections[k]->length(), state_.metric));
        if (k + 1 < sections.size()) drawTextTopLeft(painter, {x - 15, bottom}, displayLength(end, state_.metric));
    }
}
