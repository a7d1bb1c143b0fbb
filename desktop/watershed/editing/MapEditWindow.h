#pragma once
// The watershed window as the map's mouse, keys, context menus and tools see
// it: the map widget in its scroll area, the zoom and scale, the feedback
// drawings over the map, the view options a new element takes, and the
// commands of the window's other parts that the menus reach. The window
// hands its editing controller this and its writable map state.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

#include "desktop/watershed/MapWindow.h"
#include "desktop/watershed/state/LabelsAndGrids.h"
#include "desktop/watershed/state/ChannelDefaults.h"
#include "desktop/watershed/state/WatershedCommandTable.h"

class MapObject;
class QAction;
class QScrollArea;

class MapEditWindow : public MapWindow {
public:
    // The map widget, whose coordinates are the map's device pixels.
    virtual QWidget* mapWidget() const = 0;
    virtual QScrollArea* scrollArea() const = 0;
    virtual RedrawHint redrawHint() const = 0;
    virtual void setZoom(float zoom) = 0;
    // A measured length becomes the wanted one: the map's scale changes.
    virtual void rescaleMap(float measured, float wanted) = 0;
    // The map's scale on the status bar.
    virtual void showScale() const = 0;
    // Switches the X and Y panes off until the next coordinates.
    virtual void hideCoordinates() const = 0;

    // ---- feedback (map widget device pixels) ----
    virtual void drawHoverLabel(QPoint at, const QString& text) = 0;
    virtual void drawFeedbackRect(std::optional<QRect> rect) = 0;
    virtual void drawFeedbackOutline4(std::optional<std::array<QPoint, 4>> points) = 0;
    virtual void drawChannelRubberBand(QPoint start, QPoint end) = 0;
    virtual void drawImpoundmentRubberBand(QPoint start, QPoint end) = 0;
    // The pen of the next feedback rectangle or outline.
    virtual void setFeedbackPen(QColor colour) = 0;

    // ---- what new elements and the menus take ----
    virtual bool showsChannelDirection() const = 0;
    virtual bool showsHillslopeDirection() const = 0;
    virtual int hillslopeViewMode() const = 0;
    virtual const map_view::GridOptions& gridOptions() const = 0;
    virtual const ChannelDefaults& channelDefaults() const = 0;

    // ---- commands of the window's other parts ----
    virtual void setSelectedObject(MapObject* object) = 0;
    // The commands the window's topics carry out, the element menus' among them.
    virtual const WatershedCommandTable& commands() const = 0;
    // One of the window's own commands; false for other ids.
    virtual bool onCommand(int id) = 0;
    virtual void deleteSelectedObject() = 0;
    virtual void addVertex(QPoint mapPoint) = 0;
    // The frame's menu and toolbar entry of a command; null without a frame.
    virtual QAction* frameEntry(int id) const = 0;
};
