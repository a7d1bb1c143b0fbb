#pragma once
// The mouse, keys, context menus and tools of the watershed map. Installed on
// the map view's map widget, it turns presses, moves, releases, double
// clicks and keys into the view's edits: hover labels and cursors, and the
// right-click menus by what lies under the cursor, here; each way of working
// the mouse (selecting and moving the outlet, dragging a handle, editing an
// outline's corners, placing a new element, measuring) is a tool of its own,
// and the controller hands each event to the tools in their order. It also
// adds the elements the gestures place, and zooms. Points are the map
// widget's device pixels (the scrolled map at the view's zoom).

#include <QObject>
#include <QPoint>

#include <memory>
#include <optional>
#include <string>

#include "desktop/watershed/editing/AddTool.h"
#include "desktop/watershed/state/DistanceMeasure.h"
#include "desktop/watershed/editing/EditContext.h"
#include "desktop/watershed/editing/HandleTool.h"
#include "desktop/watershed/editing/MeasureTool.h"
#include "desktop/watershed/editing/SelectTool.h"
#include "desktop/watershed/editing/VertexTool.h"
#include "engine/projects/watershed/NetworkAttach.h"

class CenterPivot;
class MapEditWindow;
class MapObject;
class QMenu;
class WsChannel;
class WsHillslope;
class WsImpoundment;

class WatershedEditController : public QObject {
    Q_OBJECT
public:
    using Band = AddTool::Band;

    static constexpr const char* kHelpText = EditContext::kHelpText;
    static constexpr const char* kFirstPoint = EditContext::kFirstPoint;

    // Installed on the window's map widget; the controller is the one part
    // of the window that edits the map state.
    WatershedEditController(MapEditWindow& view, WatershedMapState& state);
    ~WatershedEditController() override;
    // The controller of a view; null when none is installed.
    static WatershedEditController* of(const QObject& view);

    // ---- the handlers ----
    void mouseMove(QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void leftButtonDown(QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void leftButtonUp(QPoint p);
    void leftDoubleClick(QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void rightButtonDown(QPoint p);
    void keyDown(int key);
    // Builds the menu of what lies under the cursor; null over the compass.
    std::unique_ptr<QMenu> buildContextMenu();
    void contextMenu(QPoint global);

    // ---- commands ----
    // The context menus' and tools' commands handled here; false for others.
    bool onCommand(int id);
    std::optional<bool> commandChecked(int id) const;
    void addChannelAt(int code, QPoint start, QPoint end);
    void addImpoundmentAt(int code, QPoint start, QPoint end);
    void addHillslopeAt(int code, QPoint first, QPoint second);
    bool askNewHillslope(std::string& projectName, int code, float& length, float& width);
    void matchHillslopeLengthToChannel(WsChannel* channel);
    void zoomIn();
    void zoomOut();
    void undoZoom();
    void toggleMeasure() { measure_.toggle(); }
    void scaleMap() { measure_.scaleMap(); }

    // ---- state ----
    MapObject* hoveredObject() const { return hoveredObject_; }
    bool hoverChannel() const { return hoverChannel_; }
    bool hoverCompass() const { return hoverCompass_; }
    QPoint cursorMapPoint() const { return cursorMapPoint_; }
    bool addChannelPending() const { return add_.addChannelPending(); }
    bool addImpoundmentPending() const { return add_.addImpoundmentPending(); }
    bool channelBandActive() const { return add_.channelBandActive(); }
    bool impoundmentBandActive() const { return add_.impoundmentBandActive(); }
    const Band& channelBand() const { return add_.channelBand(); }
    const Band& impoundmentBand() const { return add_.impoundmentBand(); }
    bool moveActive() const { return select_.active(); }
    MapObject* moveObject() const { return select_.object(); }
    QPoint moveOffset() const { return select_.offset(); }
    bool handleDragActive() const { return handles_.active(); }
    MapObject* handleObject() const { return handles_.object(); }
    QPoint handleOffset() const { return handles_.offset(); }
    bool measureMode() const;
    bool measureActive() const;
    const map_measure::Measure& measure() const;
    bool scaleFirstPending() const;
    bool scaleSecondPending() const;
    const std::string& hoverLabel() const { return context_.hoverLabel(); }
    // The map at its zoom and scale, for the drawings over it.
    MapTransform transform() const { return context_.transform(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hover.
    bool elementAt(QPoint p);
    // The map lost the focus: the hover label and the coordinates go, and the
    // scale unless the focus went to another window.
    void focusLost(bool toAnotherWindow);
    std::string hoverTextOf(const MapObject& o) const;
    void hover(QPoint p);
    void selectionHover(QPoint p);
    void decorationsHover(QPoint p);

    // Adding.
    // What a new element at the code drains into; an empty target for the
    // first element, nothing when the selection cannot take one there.
    std::optional<network_attach::Target> attachTarget(int code) const;
    void addElementAt(bool channel, int code, QPoint start, QPoint end);

    // Zoom.
    void applyZoom(float zoom);

    // Commands of other parts of the window.
    void forward(int id);

    MapEditWindow& view_;
    EditContext context_;
    VertexTool vertices_;
    AddTool add_;
    MeasureTool measure_;
    SelectTool select_;
    HandleTool handles_;
    MapObject* hoveredObject_ = nullptr;
    WsHillslope* hoveredHillslope_ = nullptr;
    WsChannel* hoveredChannel_ = nullptr;
    WsImpoundment* hoveredImpoundment_ = nullptr;
    CenterPivot* hoveredPivot_ = nullptr;
    bool hoverHillslope_ = false, hoverChannel_ = false, hoverImpoundment_ = false, hoverPivot_ = false;
    bool hoverClimateIcon_ = false, hoverCompass_ = false;
    QPoint contextPoint_;
    QPoint cursorMapPoint_;
};
