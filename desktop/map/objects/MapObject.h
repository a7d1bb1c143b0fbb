#pragma once
// The base of everything drawn on the watershed map (channel, impoundment,
// hillslope, center pivot): the element it stands for, its key points in map
// pixels, the hit region of its last draw in device pixels, the links to the
// objects draining into it and to the one it drains into, the selection and
// handle state, the zoom and the map scale; the operations through which the
// watershed view draws, hit-tests, moves, drags, turns and queries any kind,
// and the helpers the kinds share.
//
// Points kept here are map pixels unless named device points. Directions are
// degrees counter-clockwise on the screen from +x: a point at distance L from
// (hx, hy) in direction t lies at (hx + L cos t, hy - L sin t).

#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/map/drawing/LabelLayout.h"
#include "desktop/map/objects/MapGeometry.h"
#include "desktop/map/drawing/MapSurface.h"
#include "desktop/map/drawing/MapTransform.h"

class CenterPivot;
class NetworkNode;
class WsChannel;
class WsHillslope;
class WsImpoundment;

class MapObject {
public:
    static constexpr int kHandleSize = 6;

    explicit MapObject(float scale);
    virtual ~MapObject();
    MapObject(const MapObject&) = delete;
    MapObject& operator=(const MapObject&) = delete;

    // ---- the operations of every kind ----
    // Draws with the kind's pen, its handles when selected and the label the
    // label kind selects; rebuilds the device points and the hit region. The
    // layer mode is read by hillslopes only.
    virtual void draw(MapSurface& dc, int layerMode, int labelKind) = 0;
    virtual void reservedHook(int) {}
    // Inverted outline shifted by a device offset while the object is dragged;
    // drawn twice it erases itself.
    virtual void drawMoveOutline(MapSurface& dc, int dx, int dy) = 0;
    // Inverted feedback of the shape while the active handle is dragged.
    virtual void drawHandleDrag(MapSurface& dc, int dx, int dy) = 0;
    // Shifts by a device offset and writes the element. With placeLinks the
    // linked objects are placed at their attach points, otherwise shifted along.
    virtual void moveBy(const MapSurface& dc, int dx, int dy, bool placeLinks, bool shiftLinks) = 0;
    // Moves the active handle by a device offset: a change of position, length,
    // width or direction. `zoomed` divides the new point by the zoom; with
    // turnLinks the links turn about their attach points.
    virtual void dragHandle(const MapSurface& dc, int dx, int dy, bool zoomed, bool turnLinks) = 0;
    // Adds the angle to the direction and puts the head on the device point.
    virtual void rotateAbout(const MapSurface& dc, int cx, int cy, float radians, bool zoomed, bool turn) = 0;
    // The device point lies in the object (false before the first draw).
    virtual bool hitTest(int x, int y, const MapSurface& dc) = 0;
    // A handle lies under the device point: with hoverOnly the hover text is
    // set, otherwise the handle becomes the active one.
    virtual bool hitHandle(int x, int y, bool hoverOnly) = 0;
    virtual void setAngle(float degrees) = 0;
    virtual float getAngle() const = 0;
    virtual QPoint getHeadPoint() const = 0;
    virtual QPoint getTailPoint() const = 0;
    // Puts the head at a map-pixel point and places the linked objects.
    virtual void moveTo(int x, int y) = 0;
    // Rebuilds the map-pixel geometry from the element's world values.
    virtual void recompute(int flag) = 0;
    // Shifts the element by metres, the links staying where they are; what hangs on
    // no channel (a pivot) stays.
    virtual void shiftWorld(float, float) {}
    virtual float getLength() const = 0;
    virtual float getWidth() const = 0;
    virtual WsHillslope* getHillslope() const { return nullptr; }
    virtual WsChannel* getChannel() const { return nullptr; }
    virtual WsImpoundment* getImpoundment() const { return nullptr; }
    virtual CenterPivot* getPivot() const { return nullptr; }
    virtual std::string getName() const = 0;
    virtual std::string getLabel() const = 0;
    virtual std::string getDefinitionName() const = 0;
    // 'c' channel, 'h' hillslope, 'i' impoundment, 'p' center pivot.
    virtual char getTypeCode() const = 0;
    // The two reference points in device pixels as of the last draw.
    virtual QPoint getFirstDevicePoint() const = 0;
    virtual QPoint getSecondDevicePoint() const = 0;
    virtual float getAngleRadians() const = 0;
    virtual void setZoom(float z) { zoom = z; }
    // A hillslope turns its outline back into its rectangle and stores it
    // (a channel asks it to after giving it a new width); other kinds have none.
    virtual void resetPolygonToRectangle() {}

    // ---- state ----
    void select() { selected = true; }
    void deselect() { selected = false; }
    bool isSelected() const { return selected; }
    bool isOutlet() const { return outlet; }
    void markOutlet() { outlet = true; }
    void clearOutlet() { outlet = false; }
    bool isShown() const { return shown; }
    NetworkNode* getNode() const { return node; }
    QPoint getActiveHandle() const { return activeHandle; }
    void setActiveHandle(int x, int y) { activeHandle = QPoint(x, y); }
    const std::string& getHoverText() const { return hoverText; }
    float getZoom() const { return zoom; }
    float getMetresPerPixel() const { return metresPerPixel; }
    void setMetresPerPixel(float m) { metresPerPixel = m; }
    const QRegion& getRegion() const;

    // Stores the object this one drains into; with both network nodes the
    // node of this one records that it drains into the other's.
    void setDownstream(MapObject* other);
    MapObject* getDownstream() const { return downstream; }
    MapObject* getNext() const { return next; }
    void setNext(MapObject* o) { next = o; }
    MapObject* getRightLink() const { return rightLink; }
    void setRightLink(MapObject* o) { rightLink = o; }
    MapObject* getLeftLink() const { return leftLink; }
    void setLeftLink(MapObject* o) { leftLink = o; }
    MapObject* getTopLink() const { return topLink; }
    void setTopLink(MapObject* o) { topLink = o; }
    MapObject* getChannelLink1() const { return channelLink1; }
    void setChannelLink1(MapObject* o) { channelLink1 = o; }
    MapObject* getChannelLink2() const { return channelLink2; }
    void setChannelLink2(MapObject* o) { channelLink2 = o; }
    QPoint getPoint3() const { return point3; }
    QPoint getPoint4() const { return point4; }

    // ---- conversion and rounding with this object's scale ----
    int worldToPixel(float metres) const;
    float worldToPixelF(float metres) const;
    float pixelToWorld(float pixels) const;
    static int roundHalfAway(double v) { return MapTransform::roundHalfAway(v); }

    // ---- geometry helpers (MapGeometry.h) ----
    static QPoint midPoint(QPoint a, QPoint b) { return map_geometry::midPoint(a, b); }
    static QPoint pointAlong(QPoint a, QPoint b, float t) { return map_geometry::pointAlong(a, b, t); }
    static float angleBetween(QPoint a, QPoint b) { return map_geometry::angleBetween(a, b); }
    static float distanceBetween(QPoint a, QPoint b) { return map_geometry::distanceBetween(a, b); }
    static QPoint rotatePoint(QPoint p, QPoint c, float radians) { return map_geometry::rotatePoint(p, c, radians); }
    static QPoint transformBySegments(QPoint p, QPoint c, QPoint e, QPoint g) {
        return map_geometry::transformBySegments(p, c, e, g);
    }

    // ---- drawing helpers ----
    // The square edit handle around a map-pixel point: pen 0 with the
    // painter's brush, (x - 3, y - 3) to (x + 3, y + 3).
    void drawHandle(MapSurface& dc, int x, int y) const;
    // A label at a map-pixel point: black on yellow on screen; on a printer
    // page red on white in a 150-twip bold Arial.
    static void drawLabelText(MapSurface& dc, std::string_view text, int x, int y);
    // The labels the surface held back while the elements were drawn, on top of them all.
    static void drawHeldLabels(MapSurface& dc);
    // This object's label: as drawLabelText, its layout kept from one paint to the next.
    void drawOwnLabel(MapSurface& dc, std::string_view text, int x, int y) const;
    // The hit rectangle of a handle at a device point: the point +- 3, the
    // right and bottom edges outside as in GDI.
    QRect handleRectAt(QPoint device) const;

protected:
    // The region of the last draw holds the device point.
    bool regionContains(int x, int y) const { return shown && getRegion().contains(QPoint(x, y)); }
    // The hit region of a draw, kept as its shape and made when first asked
    // for: a region from a polygon or an ellipse is costly, and the first
    // paint of a map need not wait for the regions of all its elements. A
    // draw in the same place keeps the region made.
    void setRegionPolygon(const QPolygon& polygon);
    void setRegionEllipse(const QRect& box);
    // A device point converted to map pixels, divided by the zoom when asked
    // (each coordinate truncated).
    QPoint zoomedMapPoint(const MapSurface& dc, QPoint device, bool zoomed) const;

    NetworkNode* node = nullptr;
    QPoint point1, point2, point3, point4;
    MapObject* next = nullptr;
    MapObject* rightLink = nullptr;
    MapObject* leftLink = nullptr;
    MapObject* topLink = nullptr;
    MapObject* channelLink1 = nullptr;
    MapObject* channelLink2 = nullptr;
    MapObject* downstream = nullptr;
    int handleSize = kHandleSize;
    bool selected = false;
    QPoint activeHandle;
    bool outlet = false;
    std::string hoverText;
    bool shown = false;
    float zoom = 1.0f;
    float metresPerPixel;

private:
    static void drawLabelText(MapSurface& dc, std::string_view text, int x, int y, LabelLayout& layout);

    struct RegionShape {
        QPolygon polygon;  // winding fill
        std::optional<QRect> ellipse;
        bool operator==(const RegionShape&) const = default;
    };
    // The shape waiting to become the region, and the one the region was made of.
    void setRegionShape(RegionShape shape);
    mutable std::optional<RegionShape> regionShape_;
    mutable std::optional<RegionShape> madeShape_;
    mutable QRegion region_;
    mutable LabelLayout label_;
};
