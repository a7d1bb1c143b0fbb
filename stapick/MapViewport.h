#pragma once
// What the map view shows: the scale, the scroll position and the client size,
// and the zoom steps that change them. Client pixels have y down; map units
// have y up, so a client point (cx, cy) is the map point (cx + sx, -(cy + sy)).

#include <QPoint>
#include <QRect>
#include <QSize>

#include "stapick/MapGeometry.h"

class MapViewport {
public:
    // The scale stays within these bounds, whatever zoom asks for.
    static constexpr float kMinScale = 0.25f;
    static constexpr float kMaxScale = 400.0f;

    stapick::MapScale& scale() { return scale_; }
    const stapick::MapScale& scale() const { return scale_; }
    float value() const { return scale_.value(); }
    // True when the scale changed (the map objects must be placed again).
    bool setScale(float s);

    QSize mapSize() const { return {stapick::mapWidth(value()), stapick::mapHeight(value())}; }
    void setClientSize(QSize size) { client_ = size; }
    QSize clientSize() const { return client_; }
    QPoint scroll() const { return scroll_; }
    // Kept within the map as scroll bars keep it.
    void setScroll(QPoint p);
    QPoint maxScroll() const;

    QPoint clientToMap(QPoint client) const { return {client.x() + scroll_.x(), -(client.y() + scroll_.y())}; }
    QPoint mapToClient(QPoint map) const { return {map.x() - scroll_.x(), -map.y() - scroll_.y()}; }
    // The client centre, kept within the map, in map units.
    QPoint viewCentre() const;
    // Recorded by every repaint; the zoom steps start from it.
    void recordCentre() { centre_ = viewCentre(); }
    QPoint recordedCentre() const { return centre_; }

    // Zoom in (x 1.25) or out (/ 1.25) about the recorded centre.
    void zoomStep(bool in);
    // A rectangle dragged in client pixels; false (nothing changed) unless it
    // runs right and down from its start.
    bool zoomRect(QRect dragged);
    void zoomToScale(float s);
    // The scale at which a state of the degree extent fills 90% of the client.
    float scaleForExtent(float lonSpan, float latSpan, QSize scrollBars) const;
    // Centres the map rectangle (map units) in the client.
    void centreOn(QRect mapUnits);
    // Shows the entry's centre at the client centre.
    void showCentre(QPoint centre);

private:
    stapick::MapScale scale_;
    QSize client_{700, 450};
    QPoint scroll_{0, 0};
    QPoint centre_{350, -225};
};
