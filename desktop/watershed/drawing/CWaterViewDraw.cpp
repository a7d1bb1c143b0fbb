// The painting of the watershed map: background, compass, climate marker, the
// notice that results are out of date, grid and elements (the selected one
// last) into the back buffer, the cheap redraw of a selection change, and the
// mouse code's feedback over the buffer.

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "desktop/map/MapObject.h"
#include "desktop/map/MapSurface.h"
#include "desktop/watershed/drawing/Decorations.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/qt/MdiChildFrame.h"

namespace {

const QColor kNoticeColour(255, 255, 0);
const QColor kNoticeBox(48, 48, 48);
constexpr const char* kRunNeeded = "*Run model to update results*";

// The lowest byte is red and the third is blue: 0xFF8040 gives red 64, green 128, blue 255.
QColor colourOf(unsigned c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QString stationText(const ProjectNet& net) {
    const climate* c = net.getClimate();
    return QString::fromStdString(c ? c->getStation() : std::string());
}

// Text drawn as GDI writes it: the point is the top-left of its box.
void textAt(QPainter& painter, QPoint at, const QString& text) {
    // QPainter places text by its baseline, so the point moves down by the ascent: with an ascent
    // of 12, y = 15 becomes 27.
    painter.drawText(at + QPoint(0, painter.fontMetrics().ascent()), text);
}

}  // namespace

void CWaterView::updateFrameTitle() {
    if (!watershedProject_) return;
    const QString title =
        QString::fromStdString(std::filesystem::path(watershedProject_->path()).stem().string()) + " - " +
        stationText(*watershedProject_);
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(w)) {
            // paintMap comes here at every full paint, so the title is set only when it differs.
            if (frame->windowTitle() != title) frame->setWindowTitle(title);
            return;
        }
}

void CWaterView::drawCompass(QPainter& painter) const {
    using namespace map_decorations;
    const float direction = watershedProject_ ? watershedProject_->orientation() : 0.0f;
    PainterStateGuard keep(&painter);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(192, 192, 192));
    painter.drawEllipse(kCompassCentre, kCompassRadius, kCompassRadius);
    const QPoint end = compassNeedleEnd(direction);
    painter.setPen(QPen(QColor(255, 255, 0), 3));
    painter.drawLine(kCompassCentre, end);
    const QString north = QStringLiteral("N");
    const QFontMetrics metrics = painter.fontMetrics();
    // The box is sized from the current font's measure of the letter, so a change of font keeps
    // the label fitting.
    const QRect box = compassLabelBox(direction, QSize(metrics.horizontalAdvance(north), metrics.height()));
    painter.setPen(QColor(0, 255, 0));
    painter.drawText(box, Qt::AlignCenter, north);
}

void CWaterView::drawClimate(QPainter& painter, const QRect& visible) const {
    if (!watershedProject_) return;
    const int x = visible.width() / 2;
    PainterStateGuard keep(&painter);
    painter.drawPixmap(QPoint(x, 30), map_decorations::climateIcon());
    painter.setPen(Qt::black);
    textAt(painter, QPoint(x - 10, 60), QStringLiteral("Climate"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    painter.setFont(font);
    const QString station = stationText(*watershedProject_);
    const int width = painter.fontMetrics().horizontalAdvance(station);
    // Centres the station name on x + 16: with x = 400 and a width of 60 it runs from 386 to 446.
    textAt(painter, QPoint(x + 16 - width / 2, 15), station);
}

void CWaterView::drawGrid(QPainter& painter, const QRect& visible) const {
    const CWaterDoc* doc = getDocument();
    // Written as a negated comparison so that zero, negative values and NaN all stop here, before
    // the division by metresPerPixel below.
    if (!grid_.shown || !doc || !(state_.metresPerPixel() > 0)) return;
    // Turns metres into map units: 25 metres at 0.5 metres per pixel puts a line every 50 units.
    const float spacing = doc->gridSpacing() / state_.metresPerPixel();
    MapSurface surface(&painter, state_.transform());
    // Only the lines that can show are drawn.
    const QPoint from = surface.toMap(visible.topLeft()), to = surface.toMap(visible.bottomRight());
    PainterStateGuard keep(&painter);
    // A pen of width 0 is cosmetic: it stays one pixel wide whatever the transform of the map
    // space.
    painter.setPen(QPen(QColor(192, 192, 192), 0));
    surface.useMapSpace();
    constexpr int extent = kMapExtent;
    // The extra unit at both ends keeps a line at the very edge, which rounding to whole map
    // points could otherwise lose.
    for (int x : map_decorations::gridPositions(spacing, from.x() - 1, to.x() + 1)) painter.drawLine(x, 0, x, extent);
    for (int y : map_decorations::gridPositions(spacing, from.y() - 1, to.y() + 1)) painter.drawLine(0, y, extent, y);
    surface.useDeviceSpace();
}

void CWaterView::drawObjects(MapSurface& surface) {
    const int layer = getLayerMode();
    MapObject* selected = state_.selected();
    for (const auto& o : state_.objects())
        if (o.get() != selected) o->draw(surface, layer, labels_.labelKind);
    // The selection lies on top.
    if (selected) selected->draw(surface, layer, labels_.labelKind);
}

// Paints the whole map from the bottom up, so the order is the stacking: the background covers all
// that was there, then come the compass, climate marker, notice and grid, and the elements lie
// over them.
void CWaterView::paintMap(QPainter& painter, const QRect& visible) {
    // The request is used up here. Leaving RedrawAll behind makes a later paint that nobody asked
    // for, such as an expose, a full one.
    redrawHint_ = RedrawAll;
    redrawPending_ = false;
    updateFrameTitle();
    // With no clipping set, as on the buffer painter of paintCanvas, the whole visible area is
    // painted.
    const QRect clip = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : visible;
    settleBackground();
    if (backgroundLoaded_) {
        const QImage& picture = backgroundImage_.atZoom(state_.zoom());
        // White where the picture does not reach, the picture over the rest.
        for (const QRect& r : QRegion(clip).subtracted(QRegion(picture.rect()))) painter.fillRect(r, Qt::white);
        // The clip serves as source and target alike, because atZoom has already scaled the
        // picture and it shares the map's origin: the picture's pixel (100, 50) lands on (100,
        // 50).
        painter.drawImage(clip.topLeft(), picture, clip);
    } else {
        painter.fillRect(clip, colourOf(backgroundColour_));
    }
    drawCompass(painter);
    drawClimate(painter, visible);
    const CWaterDoc* doc = getDocument();
    if (doc && doc->runNeeded()) {
        PainterStateGuard keep(&painter);
        const QString notice = QString::fromLatin1(kRunNeeded);
        const QPoint at = noticePosition(visible);
        // Yellow alone vanishes on a pale picture: the notice sits on a dark box of its own.
        const QFontMetrics metrics = painter.fontMetrics();
        // The box reaches 3 pixels past the text at the sides and 1 above and below: a notice of
        // 150 x 14 gets a box of 156 x 16.
        painter.fillRect(QRect(at - QPoint(3, 1), QSize(metrics.horizontalAdvance(notice) + 6, metrics.height() + 2)),
                         kNoticeBox);
        painter.setPen(kNoticeColour);
        textAt(painter, at, notice);
    }
    drawGrid(painter, visible);
    PainterStateGuard keep(&painter);
    MapSurface surface(&painter, state_.transform());
    drawObjects(surface);
}

// Draws over what the buffer already holds and erases nothing, so it is right only while the
// background and the other elements are unchanged. paintCanvas picks it only for the three
// selection hints and an unmoved buffer.
void CWaterView::paintSelectionChange(QPainter& painter) {
    PainterStateGuard keep(&painter);
    MapSurface surface(&painter, state_.transform());
    const auto draw = [&](MapObject* o) {
        if (o) o->draw(surface, getLayerMode(), labels_.labelKind);
    };
    MapObject* selected = state_.selected();
    MapObject* previous = state_.previousSelection();
    switch (redrawHint_) {
        case RedrawSelected: draw(selected); break;
        case RedrawPreviousSelection: draw(previous); break;
        case RedrawSelectionChange:
            if (selected && previous) {
                // The previous selection goes first, so that the new one ends on top where the two
                // overlap.
                draw(previous);
                draw(selected);
            }
            break;
        default: break;
    }
    redrawHint_ = RedrawAll;
    redrawPending_ = false;
}

// Brings the back buffer up to date if needed, copies it to the canvas and paints the feedback
// over the copy. As the feedback never enters the buffer, the next copy wipes it without the map
// being drawn again.
void CWaterView::paintCanvas(QPainter& painter, const QRect& visible) {
    if (visible.isEmpty()) return;
    // A scroll or resize changes the visible area, and the first paint finds a null buffer; both
    // need a new one.
    const bool moved = visible != backBufferArea_ || backBuffer_.isNull();
    // Only a change of the feedback reuses the buffer as it is: any other
    // paint (a redraw asked for, an expose, a scroll) brings it up to date.
    const bool reuse = feedbackOnly_ && !moved;
    // The flag is good for one paint only; updateFeedback has to set it again for the next.
    feedbackOnly_ = false;
    if (!reuse) {
        if (moved) {
            // The pixels of a new QImage are uninitialised, which is why moved also forces the
            // full paintMap below.
            backBuffer_ = QImage(visible.size(), QImage::Format_RGB32);
            backBufferArea_ = visible;
        }
        QPainter buffer(&backBuffer_);
        // Lets the paint methods work in canvas coordinates: with the visible area at (300, 200),
        // that point falls on the buffer's (0, 0).
        buffer.translate(-visible.topLeft());
        // Relies on the order of RedrawHint: 0 to 2 are the partial redraws, 3 and 4 the full
        // ones.
        if (moved || redrawHint_ > RedrawSelectionChange)
            paintMap(buffer, visible);
        else
            paintSelectionChange(buffer);
    }
    painter.drawImage(visible.topLeft(), backBuffer_);
    if (!feedback_.isEmpty()) feedback_.paint(painter);
}

// redrawPending_ tells a hint still waiting from the RedrawAll that a paint leaves behind. If
// RedrawSelected (0) waits and RedrawPreviousSelection (1) arrives, the result is max(1, 4),
// RedrawAfterEdit; the same hint twice stays as it is.
void CWaterView::requestRedraw(RedrawHint hint) {
    // Two different partial redraws before one paint become a full one.
    if (redrawPending_ && redrawHint_ != hint) hint = std::max(hint, RedrawAfterEdit);
    redrawHint_ = hint;
    redrawPending_ = true;
    // An earlier feedback change may have set this flag; left on, the paint would reuse the old
    // buffer and skip the redraw asked for.
    feedbackOnly_ = false;
    canvas_->update();
}

void CWaterView::repaintMap() { requestRedraw(RedrawAfterEdit); }

void CWaterView::showRunNeededNotice() { repaintMap(); }

// ---- feedback ----

void CWaterView::updateFeedback() {
    // While a redraw is pending the flag stays off, so the one paint that follows serves both the
    // redraw and the feedback.
    if (!redrawPending_) feedbackOnly_ = true;
    canvas_->update();
}

void CWaterView::drawHoverLabel(QPoint at, const QString& text) {
    feedback_.setHoverLabel(at, text);
    updateFeedback();
}

void CWaterView::drawFeedbackRect(std::optional<QRect> rect) {
    feedback_.setRect(rect);
    updateFeedback();
}

// Without points the outline is passed on as nullopt; the count 4 goes along in both cases.
void CWaterView::drawFeedbackOutline4(std::optional<std::array<QPoint, 4>> points) {
    feedback_.setOutline(points ? std::optional(QPolygon({(*points)[0], (*points)[1], (*points)[2], (*points)[3]}))
                                : std::nullopt,
                         4);
    updateFeedback();
}

void CWaterView::drawFeedbackOutline5(std::optional<std::array<QPoint, 5>> points) {
    feedback_.setOutline(points ? std::optional(QPolygon({(*points)[0], (*points)[1], (*points)[2], (*points)[3],
                                                          (*points)[4]}))
                                : std::nullopt,
                         5);
    updateFeedback();
}

void CWaterView::drawChannelRubberBand(QPoint start, QPoint end) {
    feedback_.toggleChannelBand(start, end);
    updateFeedback();
}

void CWaterView::drawImpoundmentRubberBand(QPoint start, QPoint end) {
    feedback_.toggleImpoundmentBand(start, end);
    updateFeedback();
}
