/*
 * Paints a hillslope project into the view's frame and records in the caller's ProfileResult the
 * extent and scales that mouse handling reads afterwards. drawProfile fills the background, adds
 * the climate symbol, then builds a ProfileGeometry for this one paint, in whose logical units the
 * axes, 3-D face and bands are placed. Later steps paint over earlier ones, so their order decides
 * what stays visible. Captions and climate symbol are placed in pixels from the frame, without the
 * geometry.
 */
#include "desktop/hillslope/profile/ProfileDrawing.h"

#include <QFontMetrics>

#include "desktop/hillslope/profile/ProfileClimateIcon.h"
#include "desktop/hillslope/profile/ProfileGeometry.h"
#include "desktop/hillslope/profile/ProfileTools.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/hillslope/ProjectPaths.h"

using namespace profile_tools;

QRgb ProfileDrawing::backgroundColour(const project& hillslope) {
    if (hillslope.landuse() != 1) return kGrey;
    return hillslope.usesMgtFiles() ? kBrown : kTeal;
}

QString ProfileDrawing::titleOf(const project& hillslope) {
    return QString::fromStdString(pathBaseName(hillslope.filePath()));
}

void ProfileDrawing::drawProfile(QPainter& painter, ProfileResult& result) const {
    if (!state_.proj) return;
    project& hillslope = *state_.proj;
    result.title = titleOf(hillslope);

    painter.save();
    // Coordinates from here on are client pixels, so a transform set by the caller must not apply;
    // restore() at the end gives it back with the caller's font and pen.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.fillRect(state_.frame, QColor(backgroundColour(hillslope)));
    painter.setFont(viewFont());
    if (!state_.watershedHillslope) drawClimateSymbol(painter);

    // Dropped before the profile is looked at, so a project without a drawable profile leaves no
    // regions, a zero length and topX equal to footX rather than values of the last paint.
    result.slopeRegion.clear();
    result.managementBands.clear();
    result.soilBands.clear();
    result.topX = result.footX = state_.frame.left() + ProfileGeometry::kLeftMargin;
    result.length = 0;
    if (slope* profile = hillslope.profile()) {
        const ProfileGeometry geometry(*profile, state_.frame);
        result.xScale = geometry.xScale();
        result.yScale = geometry.yScale();
        result.thickness = geometry.thickness();
        if (geometry.isDrawable()) {
            drawAxes(painter, geometry, result);
            if (state_.threeD) drawThreeDFace(painter, geometry);
            drawManagementBands(painter, geometry, result);
            drawSlopeBand(painter, geometry, result);
            drawSoilBands(painter, geometry, result);
        }
    }
    // After the picture: the 3-D face reaches over the captions' place.
    drawLabels(painter);
    // Comes last because the label keeps the pixels it covers: they must be those of the finished
    // picture for a later erase to restore it.
    result.hover.showAgain(painter);
    painter.restore();
}

void ProfileDrawing::drawLabels(QPainter& painter) const {
    const int left = state_.frame.left() + 15;
    painter.setPen(QColor(kYellow));
    drawTextTopLeft(painter, {left, 50}, QStringLiteral("Management"));
    drawTextTopLeft(painter, {left, 85}, QStringLiteral("Slope"));
    drawTextTopLeft(painter, {left, 105}, QStringLiteral("Soil"));
    drawTextTopLeft(painter, {frameCentre(), state_.frame.top() + state_.frame.height() - 20},
                    state_.metric ? QStringLiteral("Meters") : QStringLiteral("Feet"));
}

void ProfileDrawing::drawClimateSymbol(QPainter& painter) const {
    using namespace profile_icons;
    painter.drawImage(QPoint(frameCentre(), 30),
                      climateIcon(state_.climateSelected ? kClimateSelectedIcon : kClimateIcon));
    painter.setPen(QColor(kYellow));
    drawTextTopLeft(painter, {frameCentre() - 10, 60}, QStringLiteral("Climate"));
    drawStationName(painter, QColor(kYellow));
}

void ProfileDrawing::drawStationName(QPainter& painter, QColor colour) const {
    const climate* header = state_.proj ? state_.proj->getClimate() : nullptr;
    if (!header) return;
    const QString station = QString::fromStdString(header->getStation());
    painter.save();
    painter.setFont(viewFont());
    painter.setPen(colour);
    const int half = painter.fontMetrics().horizontalAdvance(station) / 2;
    // The icon's left edge is at the frame's centre, so the name is centred on the icon's middle:
    // with the centre at 400 and a name 100 pixels wide it starts at 400 + 16 - 50 = 366.
    drawTextTopLeft(painter, {frameCentre() + profile_icons::kIconSize / 2 - half, 15}, station);
    painter.restore();
}

void ProfileDrawing::drawAxes(QPainter& painter, const ProfileGeometry& geometry, ProfileResult& result) const {
    // Logical y grows upwards from the top of the slope, so the bottom line lies at -extentY, and
    // bottom + 15 ends a short upward stroke at the foot.
    const int bottom = -geometry.extentY();
    const QPoint bottomLeft = geometry.toPixel({0, bottom});
    const QPoint bottomRight = geometry.toPixel({geometry.extentX(), bottom});
    painter.setPen(axisPen());
    painter.drawLine(geometry.toPixel({0, 0}), bottomLeft);
    painter.drawLine(bottomLeft, bottomRight);
    painter.drawLine(bottomRight, geometry.toPixel({geometry.extentX(), bottom + 15}));
    result.footX = bottomRight.x();
    result.topX = state_.frame.left() + ProfileGeometry::kLeftMargin;
    result.length = geometry.length();
    drawTextTopLeft(painter, {result.footX - 15, bottomLeft.y()}, displayLength(geometry.length(), state_.metric));
    drawTextTopLeft(painter, bottomLeft, QStringLiteral("0.0"));
}

// A back face 30 pixels right of and above the profile line, closed at the foot.
void ProfileDrawing::drawThreeDFace(QPainter& painter, const ProfileGeometry& geometry) const {
    // The back origin (left + 90, 40) is 30 pixels right of and above the usual (left + 60, 70).
    // That step is turned into logical units and its y negated, so adding `moved` to a back point
    // leads down to the front profile line again.
    const QPoint offset = geometry.toLogical({state_.frame.left() + 30, 40});
    const QPoint moved(offset.x(), -offset.y());
    const QPoint back(state_.frame.left() + 90, 40);
    constexpr int last = ProfileGeometry::kPositions - 1;
    QPolygon face;
    for (int i = 0; i <= last; ++i) face << geometry.toPixel(geometry.logical(i), back);
    // The front line is walked from the foot back to the top, which keeps the outline from
    // crossing itself.
    for (int i = last; i >= 0; --i) face << geometry.toPixel(geometry.logical(i) + moved, back);
    painter.setPen(outlinePen());
    painter.setBrush(QColor(kLightGrey));
    painter.drawPolygon(face);

    // Three bands deep, to close the management, slope and soil bands at the foot.
    const QPoint down(0, -3 * geometry.thickness());
    const QPoint foot = geometry.logical(last);
    QPolygon side;
    side << geometry.toPixel(foot, back) << geometry.toPixel(foot + down, back)
         << geometry.toPixel(foot + moved + down, back) << geometry.toPixel(foot + moved, back);
    painter.setBrush(QColor(kDarkGrey));
    painter.drawPolygon(side);
}
