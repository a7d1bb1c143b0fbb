#pragma once
// One watershed hillslope on the map. It is drawn as a rotated rectangle (from
// the element's head, direction, Base across and Height down the slope), as a
// free outline the user edits corner by corner, or as a small square at the
// head. The rectangle shows the current layer: a plain colour, stripes of the
// soil or management sections, or twenty bands of the soil loss along the
// slope. Moves, turns and the tail and side handles change the element; the
// element is the stored truth, and the outline is stored in it after every
// change.
//
// Key points: point1 head-right, point2 head-left, point3 tail-right, point4
// tail-left (map pixels; left and right seen from the head towards the tail).

#include <QPoint>
#include <QRect>
#include <string>

#include "desktop/map/objects/HillslopeGeometry.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/map/outline/CHillPolygon.h"

class WsHillslope;

class HillslopeObject : public MapObject {
public:
    enum ViewMode { kRectangle = 0, kPolygon = 1, kPoint = 2 };
    // Layer modes, the second argument of draw.
    enum LayerMode { kPlain = 0, kManagementSections = 1, kSoilSections = 2, kSoilLossProfile = 3 };
    // Map layer codes of setFillLayer.
    enum FillLayer { kRunoffLayer = 0, kSoilLossLayer = 1, kSedimentLayer = 2, kSoilLayer = 3,
                     kManagementLayer = 4, kNoLayer = 5 };

    // Geometry from the element; the outline from the element's stored one,
    // or the rectangle, which is then stored.
    HillslopeObject(WsHillslope* element, float scale);
    ~HillslopeObject() override;

    void draw(MapSurface& dc, int layerMode, int labelKind) override;
    void drawMoveOutline(MapSurface& dc, int dx, int dy) override;
    void drawHandleDrag(MapSurface& dc, int dx, int dy) override;
    void moveBy(const MapSurface& dc, int dx, int dy, bool placeLinks, bool shiftLinks) override;
    void dragHandle(const MapSurface& dc, int dx, int dy, bool zoomed, bool turnLinks) override;
    void rotateAbout(const MapSurface& dc, int cx, int cy, float radians, bool zoomed, bool turn) override;
    bool hitTest(int x, int y, const MapSurface& dc) override;
    bool hitHandle(int x, int y, bool hoverOnly) override;
    void setAngle(float degrees) override;
    float getAngle() const override;
    QPoint getHeadPoint() const override { return head; }
    QPoint getTailPoint() const override { return tail; }
    void moveTo(int x, int y) override;
    // With a non-zero flag the outline is rebuilt too: the stored one, else
    // the rectangle (not stored).
    void recompute(int rebuildPolygon) override;
    void shiftWorld(float dx, float dy) override;
    float getLength() const override { return lengthPixels; }
    float getWidth() const override { return widthPixels; }
    WsHillslope* getHillslope() const override { return hillslope; }
    std::string getName() const override;
    std::string getLabel() const override;
    std::string getDefinitionName() const override;
    char getTypeCode() const override { return 'h'; }
    QPoint getFirstDevicePoint() const override { return devHead; }
    QPoint getSecondDevicePoint() const override { return devTail; }
    float getAngleRadians() const override;
    void setZoom(float z) override;
    void resetPolygonToRectangle() override;

    // Device points of the last draw; the region is the polygon c2, c1, c3, c4.
    void setHitRegion(QPoint head, QPoint tail, QPoint c1, QPoint c2, QPoint c3, QPoint c4);
    void setHeadHandleRect(int x, int y);
    void setTailHandleRect(int x, int y);
    void setLeftHandleRect(int x, int y);
    void setRightHandleRect(int x, int y);
    // The outline, closing copy included, into the element in metres.
    void storePolygon();
    // The length that gives the rectangle the outline's area at its width.
    void setLengthFromPolygonArea();
    // The layer shown; an outline shows one colour, so a soil or management
    // layer is none on it unless the project has exactly one such section.
    void setFillLayer(int code);
    void setLayerValue(int colourRef);
    void setShowDirection(int flag) { showDirection = flag; }
    static void setMetricUnits(bool metric) { metricUnits = metric; }
    static bool isMetricUnits() { return metricUnits; }
    int getViewMode() const { return viewMode; }
    // The colour of the result layer class it was given.
    int getLayerValue() const { return layerValue; }
    void setViewMode(int mode) { viewMode = mode; }
    CHillPolygon& polygon() { return outline; }
    const CHillPolygon& polygon() const { return outline; }
    const HillslopeRectangle& rectangle() const { return rect; }
    QPoint getLeftControl() const { return rect.leftControl; }
    QPoint getRightControl() const { return rect.rightControl; }
    QRect getTailHandleRect() const { return tailHandleRect; }
    QRect getLeftHandleRect() const { return leftHandleRect; }
    QRect getRightHandleRect() const { return rightHandleRect; }
    // The flow arrows along a segment of map points.
    static void drawMarksAlongSegment(MapSurface& dc, QPoint from, QPoint to, bool side, int size, int count,
                                      bool skip);

private:
    enum class Handle { None, Head, Tail, Left, Right };
    void setRectangle(const HillslopeRectangle& r);
    void layOut(float radians);
    // The stored outline when it holds one (true), else the rectangle.
    bool replaceWithStoredOrRectangle();
    void followHead(QPoint oldHead);
    Handle activeHandleKind() const;
    QPoint dragOffset(Handle h, int dx, int dy) const;
    void toDevice(const MapSurface& dc);
    void drawRectangle(MapSurface& dc, int layerMode, int labelKind);
    void drawPoint(MapSurface& dc);
    void drawOutline(MapSurface& dc, int labelKind);
    void fillSections(MapSurface& dc, int layerMode);
    void fillSoilLoss(MapSurface& dc);
    void drawLabel(MapSurface& dc, int labelKind, QPoint at) const;
    void drawHandles(MapSurface& dc);

    QPoint devHead, devTail;
    QPoint devHeadLeft, devHeadRight, devTailLeft, devTailRight;
    QPoint head, tail;
    WsHillslope* hillslope;
    QRect headHandleRect, tailHandleRect, leftHandleRect, rightHandleRect;
    float widthPixels = 0;
    float lengthPixels = 0;
    HillslopeRectangle rect;
    QPoint devLeftControl, devRightControl;
    int viewMode = kRectangle;
    CHillPolygon outline;
    int showDirection = 0;
    int fillLayer = kNoLayer;
    int layerValue = 0;

    static bool metricUnits;
};
