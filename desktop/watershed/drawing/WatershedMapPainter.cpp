/*
 * Paints the watershed map into a back buffer of the visible part, then copies that buffer to the
 * widget with the mouse feedback on top. A redraw request records a hint and schedules a paint;
 * the paint then redraws the whole map, redraws just the selected elements, or reuses the buffer
 * untouched when only the feedback changed. The hint, the pending flag and the feedback-only flag
 * carry that choice from request to paint, and painting resets them.
 */
#include "desktop/watershed/drawing/WatershedMapPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "desktop/map/objects/MapObject.h"
#include "desktop/map/drawing/MapSurface.h"
#include "desktop/watershed/state/Decorations.h"
#include "desktop/watershed/drawing/MapBackground.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "desktop/watershed/state/ZoomSteps.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/ProjectNet.h"

namespace {

const QColor kNoticeColour(255, 255, 0);
const QColor kNoticeBox(48, 48, 48);
constexpr const char* kRunNeeded = "*Run model to update results*";

QString mapPainterStationText(const ProjectNet& net) {
    const climate* c = net.getClimate();
    return QString::fromStdString(c ? c->getStation() : std::string());
}

// Text drawn as GDI writes it: the point is the top-left of its box.
void mapPainterTextAt(QPainter& painter, QPoint at, const QString& text) {
    // QPainter places text by its baseline, so the font's ascent is added: with an ascent of 12, a
    // box top at y 60 puts the baseline at 72.
    painter.drawText(at + QPoint(0, painter.fontMetrics().ascent()), text);
}

}  // namespace

// Window, canvas, background and both option structs are kept by reference, so they must outlive
// the painter; a changed label or grid option shows at the next full paint.
WatershedMapPainter::WatershedMapPainter(MapWindow& window, QWidget& canvas, MapBackground& background,
                                         const map_view::LabelOptions& labels, const map_view::GridOptions& grid,
                                         Document document)
    : window_(window),
      canvas_(canvas),
      background_(background),
      labels_(labels),
      grid_(grid),
      document_(std::move(document)) {}

int WatershedMapPainter::layerCode() const { return WatershedMapState::layerCode(window_.mapState().layer()); }

void WatershedMapPainter::drawCompass(QPainter& painter) const {
    using namespace map_decorations;
    const ProjectNet* net = window_.getProject();
    // Without a project the needle is drawn for direction 0.
    const float direction = net ? net->orientation() : 0.0f;
    PainterStateGuard keep(&painter);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(192, 192, 192));
    painter.drawEllipse(kCompassCentre, kCompassRadius, kCompassRadius);
    const QPoint end = compassNeedleEnd(direction);
    painter.setPen(QPen(QColor(255, 255, 0), 3));
    painter.drawLine(kCompassCentre, end);
    const QString north = QStringLiteral("N");
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect box = compassLabelBox(direction, QSize(metrics.horizontalAdvance(north), metrics.height()));
    painter.setPen(QColor(0, 255, 0));
    painter.drawText(box, Qt::AlignCenter, north);
}

void WatershedMapPainter::drawClimate(QPainter& painter, const QRect& visible) const {
    const ProjectNet* net = window_.getProject();
    if (!net) return;
    const int x = visible.width() / 2;
    PainterStateGuard keep(&painter);
    painter.drawPixmap(QPoint(x, 30), map_decorations::climateIcon());
    painter.setPen(Qt::black);
    mapPainterTextAt(painter, QPoint(x - 10, 60), QStringLiteral("Climate"));
    QFont font(QStringLiteral("Arial"));
    // A pixel size keeps the station name equally large whatever the screen's resolution.
    font.setPixelSize(10);
    painter.setFont(font);
    const QString station = mapPainterStationText(*net);
    const int width = painter.fontMetrics().horizontalAdvance(station);
    // Centres the name on x + 16: with x 400 and a name 60 pixels wide, it starts at 386.
    mapPainterTextAt(painter, QPoint(x + 16 - width / 2, 15), station);
}

void WatershedMapPainter::drawGrid(QPainter& painter, const QRect& visible) const {
    const WatershedMapState& state = window_.mapState();
    // Written as a negated comparison so that a NaN scale stops here too, before the division
    // below.
    if (!grid_.shown || !document_.gridSpacing || !(state.metresPerPixel() > 0)) return;
    const float spacing = document_.gridSpacing() / state.metresPerPixel();
    MapSurface surface(&painter, state.transform());
    // Only the lines that can show are drawn.
    const QPoint from = surface.toMap(visible.topLeft()), to = surface.toMap(visible.bottomRight());
    PainterStateGuard keep(&painter);
    painter.setPen(QPen(QColor(192, 192, 192), 0));
    surface.useMapSpace();
    constexpr int extent = map_zoom::kMapExtent;
    // The range is one unit wider on each side, so a line on the very edge of the visible part is
    // not lost to rounding.
    for (int x : map_decorations::gridPositions(spacing, from.x() - 1, to.x() + 1)) painter.drawLine(x, 0, x, extent);
    for (int y : map_decorations::gridPositions(spacing, from.y() - 1, to.y() + 1)) painter.drawLine(0, y, extent, y);
    surface.useDeviceSpace();
}

void WatershedMapPainter::drawObjects(MapSurface& surface) {
    const WatershedMapState& state = window_.mapState();
    const int layer = layerCode();
    MapObject* selected = state.selected();
    // The labels come last: a channel drawn after a hillslope would cover its name.
    surface.holdLabels(true);
    // The selected element is skipped here and drawn after the loop, so it appears once and no
    // other element covers it.
    for (const auto& o : state.objects())
        if (o.get() != selected) o->draw(surface, layer, labels_.labelKind);
    // The selection lies on top.
    if (selected) selected->draw(surface, layer, labels_.labelKind);
    MapObject::drawHeldLabels(surface);
}

void WatershedMapPainter::paintMap(QPainter& painter, const QRect& visible) {
    // Reset before beforePaint runs, so that a redraw requested from that callback stays pending
    // for the next paint instead of being wiped.
    redrawHint_ = MapWindow::RedrawAll;
    redrawPending_ = false;
    if (document_.beforePaint) document_.beforePaint();
    // A painter without clipping, such as the back buffer's, gets its background over the whole
    // visible part.
    const QRect clip = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : visible;
    background_.paint(painter, clip, window_.mapState().zoom());
    drawCompass(painter);
    drawClimate(painter, visible);
    if (document_.runNeeded && document_.runNeeded()) {
        PainterStateGuard keep(&painter);
        const QString notice = QString::fromLatin1(kRunNeeded);
        const QPoint at = noticePosition(visible);
        // Yellow alone vanishes on a pale picture: the notice sits on a dark box of its own.
        const QFontMetrics metrics = painter.fontMetrics();
        // The box reaches 3 pixels past the text at the left and right and 1 above and below: a
        // text of 180 by 14 gets a box of 186 by 16.
        painter.fillRect(QRect(at - QPoint(3, 1), QSize(metrics.horizontalAdvance(notice) + 6, metrics.height() + 2)),
                         kNoticeBox);
        painter.setPen(kNoticeColour);
        mapPainterTextAt(painter, at, notice);
    }
    drawGrid(painter, visible);
    PainterStateGuard keep(&painter);
    MapSurface surface(&painter, window_.mapState().transform());
    drawObjects(surface);
}

// Draws over what the buffer already holds, with no background, grid or other elements repainted,
// so it needs a buffer that an earlier full paint filled for the same visible area.
void WatershedMapPainter::paintSelectionChange(QPainter& painter) {
    const WatershedMapState& state = window_.mapState();
    PainterStateGuard keep(&painter);
    MapSurface surface(&painter, state.transform());
    const auto draw = [&](MapObject* o) {
        if (o) o->draw(surface, layerCode(), labels_.labelKind);
    };
    MapObject* selected = state.selected();
    MapObject* previous = state.previousSelection();
    switch (redrawHint_) {
        case MapWindow::RedrawSelected: draw(selected); break;
        case MapWindow::RedrawPreviousSelection: draw(previous); break;
        case MapWindow::RedrawSelectionChange:
            if (selected && previous) {
                // The previous selection goes first, so that the new one lies on top where the two
                // overlap.
                draw(previous);
                draw(selected);
            }
            break;
        default: break;
    }
    // Back to a full redraw, so that a paint nobody requested, such as an expose, repaints
    // everything.
    redrawHint_ = MapWindow::RedrawAll;
    redrawPending_ = false;
}

void WatershedMapPainter::paintCanvas(QPainter& painter, const QRect& visible) {
    // Leaves before any flag is touched, so a pending redraw waits until some part of the map is
    // visible.
    if (visible.isEmpty()) return;
    const bool moved = visible != backBufferArea_ || backBuffer_.isNull();
    // Only a change of the feedback reuses the buffer as it is: any other
    // paint (a redraw asked for, an expose, a scroll) brings it up to date.
    const bool reuse = feedbackOnly_ && !moved;
    feedbackOnly_ = false;
    if (!reuse) {
        if (moved) {
            // The new image's pixels are uninitialised, which is why a moved or resized area takes
            // the full paint below whatever the hint says.
            backBuffer_ = QImage(visible.size(), QImage::Format_RGB32);
            backBufferArea_ = visible;
        }
        QPainter buffer(&backBuffer_);
        // Map coordinates stay valid in the buffer: with the visible part starting at (300, 200),
        // map point (310, 272) lands on buffer pixel (10, 72).
        buffer.translate(-visible.topLeft());
        // Relies on the order of the RedrawHint values: those up to RedrawSelectionChange are
        // partial, those above it repaint the map.
        if (moved || redrawHint_ > MapWindow::RedrawSelectionChange)
            paintMap(buffer, visible);
        else
            paintSelectionChange(buffer);
    }
    painter.drawImage(visible.topLeft(), backBuffer_);
    if (!feedback_.isEmpty()) feedback_.paint(painter);
}

void WatershedMapPainter::requestRedraw(RedrawHint hint) {
    // One paint may serve several requests, and a partial hint covers only its own elements.
    // Repeating the same hint keeps it, while a different one raises the result to at least
    // RedrawAfterEdit.
    if (redrawPending_ && redrawHint_ != hint) hint = std::max(hint, MapWindow::RedrawAfterEdit);
    redrawHint_ = hint;
    redrawPending_ = true;
    // Cancels a feedback-only paint that was already scheduled, which would otherwise reuse the
    // old buffer and skip this redraw.
    feedbackOnly_ = false;
    canvas_.update();
}

// ---- feedback ----

void WatershedMapPainter::updateFeedback() {
    // With a redraw pending the flag stays off, because the shared paint must still refresh the
    // buffer; the feedback is drawn over it in either case.
    if (!redrawPending_) feedbackOnly_ = true;
    canvas_.update();
}

void WatershedMapPainter::drawHoverLabel(QPoint at, const QString& text) {
    feedback_.setHoverLabel(at, text);
    updateFeedback();
}

void WatershedMapPainter::drawFeedbackRect(std::optional<QRect> rect) {
    feedback_.setRect(rect);
    updateFeedback();
}

void WatershedMapPainter::drawFeedbackOutline4(std::optional<std::array<QPoint, 4>> points) {
    // An empty optional is passed on as no outline, still with the corner count 4 that tells this
    // call from the five-cornered one.
    feedback_.setOutline(points ? std::optional(QPolygon({(*points)[0], (*points)[1], (*points)[2], (*points)[3]}))
                                : std::nullopt,
                         4);
    updateFeedback();
}

void WatershedMapPainter::drawFeedbackOutline5(std::optional<std::array<QPoint, 5>> points) {
    feedback_.setOutline(points ? std::optional(QPolygon({(*points)[0], (*points)[1], (*points)[2], (*points)[3],
                                                          (*points)[4]}))
                                : std::nullopt,
                         5);
    updateFeedback();
}

void WatershedMapPainter::drawChannelRubberBand(QPoint start, QPoint end) {
    // This toggles: a second call with the same ends removes the band, so a caller moving it first
    // repeats the old ends and then passes the new ones, as AddTool::moveBand does.
    feedback_.toggleChannelBand(start, end);
    updateFeedback();
}

// The order of the points matters: for a new outlet AddTool passes the cursor as start, and it
// must repeat that same order to remove the band.
void WatershedMapPainter::drawImpoundmentRubberBand(QPoint start, QPoint end) {
    feedback_.toggleImpoundmentBand(start, end);
    updateFeedback();
}
