#pragma once
// The painting of the watershed map on its map widget: the background, the
// compass, the climate marker, the notice that results are out of date, the
// grid and the elements (the selected one last) into a back buffer of the
// visible part; the cheap redraw of a selection change; and the mouse code's
// feedback drawn over the buffer. The printed page draws the same elements.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "desktop/watershed/MapWindow.h"
#include "desktop/watershed/state/LabelsAndGrids.h"
#include "desktop/watershed/editing/MouseFeedback.h"

class MapBackground;
class MapSurface;
class QPainter;
class QWidget;

class WatershedMapPainter {
public:
    using RedrawHint = MapWindow::RedrawHint;

    // What the painting asks of the document, and what it tells before each full paint.
    struct Document {
        std::function<bool()> runNeeded;
        std::function<float()> gridSpacing;  // metres; 0 draws no grid
        std::function<void()> beforePaint;
    };

    WatershedMapPainter(MapWindow& window, QWidget& canvas, MapBackground& background,
                        const map_view::LabelOptions& labels, const map_view::GridOptions& grid, Document document);

    // Where the run-needed notice lies in the visible part.
    static QPoint noticePosition(const QRect& visible) { return visible.topLeft() + QPoint(10, 72); }

    // Paints the map in full into the painter, whose origin is the map's
    // (0, 0) at the view's zoom; `visible` is the part of it shown (device pixels).
    void paintMap(QPainter& painter, const QRect& visible);
    // The map widget's paint: the back buffer of the visible part, brought up
    // to date as the redraw hint says, then the feedback drawings over it.
    void paintCanvas(QPainter& painter, const QRect& visible);
    // The elements through a surface, the selected one last, as the layer and labels say.
    void drawObjects(MapSurface& surface);
    // Two different partial redraws before one paint become a full one.
    void requestRedraw(RedrawHint hint);
    RedrawHint redrawHint() const { return redrawHint_; }

    // ---- feedback of the mouse code (map widget device pixels) ----
    void drawHoverLabel(QPoint at, const QString& text);
    void drawFeedbackRect(std::optional<QRect> rect);
    void drawFeedbackOutline4(std::optional<std::array<QPoint, 4>> points);
    void drawFeedbackOutline5(std::optional<std::array<QPoint, 5>> points);
    void drawChannelRubberBand(QPoint start, QPoint end);
    void drawImpoundmentRubberBand(QPoint start, QPoint end);
    void setFeedbackPen(QColor colour) { feedback_.setPen(colour); }
    const MouseFeedback& feedback() const { return feedback_; }

private:
    int layerCode() const;
    void drawCompass(QPainter& painter) const;
    void drawClimate(QPainter& painter, const QRect& visible) const;
    void drawGrid(QPainter& painter, const QRect& visible) const;
    void paintSelectionChange(QPainter& painter);
    void updateFeedback();

    MapWindow& window_;
    QWidget& canvas_;
    MapBackground& background_;
    const map_view::LabelOptions& labels_;
    const map_view::GridOptions& grid_;
    Document document_;
    RedrawHint redrawHint_ = MapWindow::RedrawAll;
    bool redrawPending_ = false;
    bool feedbackOnly_ = false;
    QImage backBuffer_;
    QRect backBufferArea_;
    MouseFeedback feedback_;
};
