/*
 * Paints a cross-section picture for a given file name. The name selects one structure function,
 * the common setting is painted first, and the structure then goes on top with the same painter.
 * The structure functions rely on the thin line pen that the setting leaves behind, and those that
 * change the pen put it back.
 */
#include "tools/sampleimages/ImpoundPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace impound_pictures {

namespace {

const QColor kSky(235, 243, 250);
const QColor kWater(110, 160, 215);
const QColor kSoil(176, 140, 96);
const QColor kConcrete(170, 170, 170);
const QColor kLine(40, 40, 40);

// Pond on the left, embankment in the middle, downstream ground on the right.
void drawSetting(QPainter& p) {
    p.fillRect(0, 0, kWidth, kHeight, kSky);
    p.setPen(QPen(kLine, 1));
    p.setBrush(kWater);
    // The embankment is painted over the pond's right end. Its face passes through x 120 at y 80,
    // just where the water surface stops.
    p.drawPolygon(QPolygonF({{0, 80}, {120, 80}, {138, 140}, {0, 140}}));
    p.setBrush(kSoil);
    p.drawPolygon(QPolygonF({{100, 140}, {130, 50}, {160, 50}, {200, 140}}));
    p.drawRect(QRectF(0, 140, kWidth, 20));
    p.drawRect(QRectF(200, 128, 40, 12));
}

void dropSpillway(QPainter& p) {
    p.setBrush(kConcrete);
    p.drawRect(QRectF(70, 60, 16, 80));            // riser
    p.drawRect(QRectF(86, 124, 150, 10));          // barrel under the embankment
    p.drawLine(QPointF(70, 60), QPointF(86, 60));  // crest
}

void culvert(QPainter& p) {
    p.setBrush(kConcrete);
    p.drawRect(QRectF(104, 118, 132, 14));
    p.drawEllipse(QRectF(98, 116, 12, 18));
}

// Stacks a triangle of stones, each row one longer and shifted left by half the 16-pixel spacing.
// Row 0 has one stone at x 140; row 4 runs from x 108 to 172 at y 124, so its stones end just
// above the ground at 140.
void rockFill(QPainter& p) {
    p.setBrush(QColor(120, 120, 120));
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col <= row; ++col)
            p.drawEllipse(QRectF(140 - row * 8 + col * 16, 60 + row * 16, 14, 14));
}

void emergencySpillway(QPainter& p) {
    // Sky colour over the embankment's top makes the notch look cut out.
    p.setBrush(kSky);
    p.drawPolygon(QPolygonF({{128, 50}, {162, 50}, {156, 66}, {134, 66}}));  // notch in the crest
    p.setPen(QPen(kWater, 4));
    p.drawLine(QPointF(136, 64), QPointF(196, 130));
    p.setPen(QPen(kLine, 1));
}

void filterFence(QPainter& p) {
    p.setPen(QPen(kLine, 3));
    for (int x = 140; x <= 180; x += 20) p.drawLine(QPointF(x, 40), QPointF(x, 70));
    p.setPen(QPen(QColor(60, 90, 60), 2, Qt::DashLine));
    p.drawLine(QPointF(140, 46), QPointF(180, 46));
    p.drawLine(QPointF(140, 58), QPointF(180, 58));
    p.setPen(QPen(kLine, 1));
}

void perforatedRiser(QPainter& p) {
    dropSpillway(p);
    p.setBrush(kLine);
    // Five holes, at y 70 to 118, painted after the riser so that they show on it.
    for (int y = 70; y < 130; y += 12) p.drawEllipse(QRectF(75, y, 6, 6));
}

}  // namespace

QImage picture(std::string_view fileName) {
    void (*structure)(QPainter&) = nullptr;
    if (fileName == "drop_spillway.jpg") structure = dropSpillway;
    else if (fileName == "culvert.jpg") structure = culvert;
    else if (fileName == "rock-fill.jpg") structure = rockFill;
    else if (fileName == "em_spillway.jpg") structure = emergencySpillway;
    else if (fileName == "filter_fence.jpg") structure = filterFence;
    else if (fileName == "perforated_riser.jpg") structure = perforatedRiser;
    // The match is exact, so an unknown name leaves here before an image is made.
    if (!structure) return {};
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSetting(p);
    structure(p);
    return image;
}

}  // namespace impound_pictures
