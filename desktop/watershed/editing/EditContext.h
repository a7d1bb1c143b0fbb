#pragma once
// What the map's mouse tools share and work through: the map window and its
// editing state, the mouse capture, the hover label, the cursor, the status
// text, the side panel and the overlay of the drag and measure drawings.
// Points are the map widget's device pixels.

#include <QPointer>
#include <QPoint>
#include <QRect>

#include <string>

#include "desktop/map/drawing/MapSurface.h"
#include "desktop/map/drawing/MapTransform.h"

class HillslopeObject;
class FeedbackOverlay;
class MapEditWindow;
class MapObject;
class WatershedMapState;

class EditContext {
public:
    static constexpr const char* kHelpText = "For Help, press F1";
    static constexpr const char* kFirstPoint = "Left click on drawing area for the first point";

    EditContext(MapEditWindow& view, WatershedMapState& state) : view_(view), state_(state) {}

    MapEditWindow& view() const { return view_; }
    WatershedMapState& state() const { return state_; }
    MapObject* selected() const;
    // The selected hillslope while it is drawn as a polygon; null otherwise.
    HillslopeObject* selectedPolygon() const;
    MapTransform transform() const;
    MapSurface mapDC() const { return MapSurface(nullptr, transform()); }
    // The visible part of the map widget.
    QRect clientRect() const;

    // The mouse is held by a drag, a band or a measure until its release.
    bool captured() const { return captured_; }
    void setCaptured(bool captured) { captured_ = captured; }

    void setCursor(Qt::CursorShape shape);
    void setStatus(const std::string& text);
    const std::string& hoverLabel() const { return hoverLabel_; }
    void showHoverLabel(QPoint at, const std::string& text);
    // Takes the hover label off the map.
    void clearHoverLabel();

    // The document is changed: closing asks, the results are out of date.
    void markChanged();
    // The side panel shows the selection, and its slope profile when asked.
    void updateLayout(bool withProfile);
    // The whole map and the overlay drawn again.
    void repaint();
    void setOverlay(FeedbackOverlay* overlay);
    void updateOverlay();
    // The overlay covers the map widget as it is sized now.
    void fitOverlay();

private:
    MapEditWindow& view_;
    WatershedMapState& state_;
    // A child of the map widget, which may go first when the view closes.
    QPointer<FeedbackOverlay> overlay_;
    bool captured_ = false;
    std::string hoverLabel_;
};
