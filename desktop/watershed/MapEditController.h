#pragma once
// The mouse, keys, context menus and tools of the watershed map. Installed on
// the map view's map widget, it turns presses, moves, releases, double
// clicks and keys into the view's edits: hover labels and cursors, selection,
// drags of the outlet and of element handles, two-click placing of channels
// and impoundments with rubber bands, outline vertex editing, deleting,
// scrolling; the right-click menus by what lies under the cursor and the add
// commands; measuring, scaling the map and zooming. Points are the map
// widget's device pixels (the scrolled map at the view's zoom).

#include <QObject>
#include <QPointer>
#include <QPoint>
#include <QPointF>

#include <memory>
#include <optional>
#include <string>

#include "desktop/watershed/MapMeasure.h"
#include "engine/projects/watershed/NetworkAttach.h"

class CenterPivot;
class HillslopeObject;
class NetworkNode;
class CWaterView;
class MapFeedbackOverlay;
class MapObject;
class MapSurface;
class MapTransform;
class QMenu;
class QRect;
class WsChannel;
class WsHillslope;
class WsImpoundment;

class MapEditController : public QObject {
    Q_OBJECT
public:
    // A new element's place, rubber band and link.
    struct Band {
        int code = 0;
        QPoint start;
        QPoint end;
        // The element the new one joins: the selection when the command started.
        MapObject* target = nullptr;
    };

    static constexpr const char* kHelpText = "For Help, press F1";
    static constexpr const char* kFirstPoint = "Left click on drawing area for the first point";

    explicit MapEditController(CWaterView& view);
    ~MapEditController() override;
    // The controller of a view; null when none is installed.
    static MapEditController* of(const CWaterView& view);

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
    void toggleMeasure();
    void scaleMap();

    // ---- state ----
    MapObject* hoveredObject() const { return hoveredObject_; }
    bool hoverHillslope() const { return hoverHillslope_; }
    bool hoverChannel() const { return hoverChannel_; }
    bool hoverImpoundment() const { return hoverImpoundment_; }
    bool hoverPivot() const { return hoverPivot_; }
    bool hoverClimateIcon() const { return hoverClimateIcon_; }
    bool hoverCompass() const { return hoverCompass_; }
    QPoint contextPoint() const { return contextPoint_; }
    QPoint cursorMapPoint() const { return cursorMapPoint_; }
    QPointF cursorWorld() const { return cursorWorld_; }
    bool addChannelPending() const { return addChannelPending_; }
    bool addImpoundmentPending() const { return addImpoundmentPending_; }
    bool channelBandActive() const { return channelBandActive_; }
    bool impoundmentBandActive() const { return impoundmentBandActive_; }
    const Band& channelBand() const { return channelBand_; }
    const Band& impoundmentBand() const { return impoundmentBand_; }
    bool moveActive() const { return moveActive_; }
    MapObject* moveObject() const { return moveObject_; }
    QPoint moveOffset() const { return moveOffset_; }
    bool handleDragActive() const { return handleDragActive_; }
    MapObject* handleObject() const { return handleObject_; }
    QPoint handleOffset() const { return handleOffset_; }
    bool measureMode() const { return measureMode_; }
    bool measureActive() const { return measureActive_; }
    const map_measure::Measure& measure() const { return measure_; }
    bool scaleFirstPending() const { return scaleFirstPending_; }
    bool scaleSecondPending() const { return scaleSecondPending_; }
    bool holdsCapture() const { return captured_; }
    const std::string& hoverLabel() const { return hoverLabel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class MapFeedbackOverlay;
    class Host;

    // The view's parts.
    MapObject* selected() const;
    MapTransform transform() const;
    MapSurface mapDC() const;
    QRect clientRect() const;
    bool holds(const MapObject* object) const;
    void markChanged();
    void setCursor(Qt::CursorShape shape);
    void setStatus(const std::string& text);
    void updateLayout(bool withProfile);
    void repaint();
    void updateOverlay();

    // Hover.
    bool elementAt(QPoint p);
    // Takes the hover label off the map.
    void clearHoverLabel();
    // The map lost the focus to another window: the label and the status panes go.
    void focusLost();
    std::string hoverTextOf(const MapObject& o) const;
    void hover(QPoint p);
    void selectionHover(QPoint p);
    void decorationsHover(QPoint p);
    // Selection of the first object under the point (with handles when asked).
    void selectAt(QPoint p, bool withHandles);
    void grab(QPoint p, bool plain);
    HillslopeObject* selectedPolygon() const;
    // A channel with an end at the point and a hillslope beside it: the first
    // channel with an end there, or the first such channel with a hillslope.
    bool sideHillslopeAt(QPoint p, bool firstWithHillslope) const;

    // Measuring and scaling.
    bool measureDown(QPoint p, bool plain);
    void measureMove(QPoint p);
    void finishMeasure(QPoint p);
    void secondScalePoint(QPoint p);

    // Adding.
    void startBand(bool channel, int code, QPoint anchor);
    void startPending(bool channel);
    QPointF toMetres(QPoint p) const;
    // What a new element at the code drains into; an empty target for the
    // first element, nothing when the selection cannot take one there.
    std::optional<network_attach::Target> attachTarget(int code) const;
    void addElementAt(bool channel, int code, QPoint start, QPoint end);

    // The frame's Measure button follows the mode when a click, not the command, ends it.
    void showMeasureState() const;

    // Zoom.
    void applyZoom(float zoom);

    // Commands of other parts of the window.
    void forward(int id);

    CWaterView& view_;
    // A child of the map widget, which may go first when the view closes.
    QPointer<MapFeedbackOverlay> overlay_;
    MapObject* hoveredObject_ = nullptr;
    WsHillslope* hoveredHillslope_ = nullptr;
    WsChannel* hoveredChannel_ = nullptr;
    WsImpoundment* hoveredImpoundment_ = nullptr;
    CenterPivot* hoveredPivot_ = nullptr;
    bool hoverHillslope_ = false, hoverChannel_ = false, hoverImpoundment_ = false, hoverPivot_ = false;
    bool hoverClimateIcon_ = false, hoverCompass_ = false;
    QPoint contextPoint_;
    QPoint cursorMapPoint_;
    QPointF cursorWorld_;
    bool addChannelPending_ = false, addImpoundmentPending_ = false;
    bool channelBandActive_ = false, impoundmentBandActive_ = false;
    Band channelBand_, impoundmentBand_;
    bool moveActive_ = false;
    MapObject* moveObject_ = nullptr;
    QPoint moveStart_, moveOffset_;
    bool handleDragActive_ = false;
    MapObject* handleObject_ = nullptr;
    QPoint handlePoint_, handleOffset_;
    bool measureMode_ = false, measureActive_ = false;
    map_measure::Measure measure_;
    bool scaleFirstPending_ = false, scaleSecondPending_ = false;
    bool captured_ = false;
    std::string hoverLabel_;
};
