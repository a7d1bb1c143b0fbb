/*
 * Draws the climate icon, a sun behind a rain cloud, in a plain and a selected form. Both are
 * painted once, on the first request, and handed out by reference after that. Later shapes cover
 * earlier ones, so the drawing order gives the depth.
 */
#include "desktop/hillslope/profile/ProfileClimateIcon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "desktop/hillslope/profile/ProfileTools.h"

namespace profile_icons {

namespace {

QImage drawIcon(bool selected) {
    QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (selected) {
        p.setPen(QPen(QColor(profile_tools::kWhite), 1));
        p.setBrush(QColor(0, 0, 128));
        // The half pixel inset centres the one pixel frame on whole pixels, so antialiasing does
        // not blur it.
        p.drawRect(QRectF(0.5, 0.5, kIconSize - 1, kIconSize - 1));
    }
    // The sun behind the cloud, with its rays.
    const QPointF sun(11, 11);
    p.setPen(QPen(QColor(255, 200, 0), 1.5));
    // Eight rays 45 degrees apart, from radius 6 to 9; the first runs from (17, 11) to (20, 11).
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * std::numbers::pi / 4;
        p.drawLine(sun + QPointF(6 * std::cos(a), 6 * std::sin(a)), sun + QPointF(9 * std::cos(a), 9 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 0));
    p.drawEllipse(sun, 5, 5);
    // The cloud.
    QPainterPath cloud;
    cloud.addEllipse(QPointF(13, 19), 5, 4);
    cloud.addEllipse(QPointF(19, 15), 6, 6);
    cloud.addEllipse(QPointF(25, 19), 5, 4);
    cloud.addRect(QRectF(13, 18, 12, 5));
    p.setPen(QPen(QColor(90, 90, 110), 1));
    p.setBrush(QColor(235, 235, 245));
    // Merges the overlapping shapes into one outline; otherwise their inner edges would be stroked
    // too.
    p.drawPath(cloud.simplified());
    // Rain.
    p.setPen(QPen(QColor(40, 110, 255), 1.5));
    for (int drop = 0; drop < 3; ++drop) {
        const double x = 14 + drop * 5;
        p.drawLine(QPointF(x, 25), QPointF(x - 2, 30));
    }
    return image;
}

}  // namespace

const QImage& climateIcon(int resource) {
    static const QImage plain = drawIcon(false);
    static const QImage selected = drawIcon(true);
    static const QImage none;
    if (resource == kClimateIcon) return plain;
    if (resource == kClimateSelectedIcon) return selected;
    // An unknown resource gets a null image, not an error.
    return none;
}

}  // namespace profile_icons
