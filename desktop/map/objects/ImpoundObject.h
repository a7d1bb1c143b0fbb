#pragma once
// One impoundment of the watershed network on the map: an isosceles triangle
// whose apex is the head and whose base (the impoundment's width, "Base") is
// centred on the tail, at the impoundment's length ("Height") along its
// direction. Channels drain into the two base corners, a hillslope, channel
// or impoundment at the top. Drags of the symbol or of a handle become new
// coordinates, Height, Base and direction of the element and are passed on to
// the objects hanging on it.
//
// Key points: point1 = point2 = head; point3 and point4 the base corners
// (channel 2 and channel 1; on the right and left facing from head to tail).

#include <string>

#include "desktop/map/objects/MapSegmentObject.h"

class NetworkNode;
class WsImpoundment;

class ImpoundObject : public MapSegmentObject {
public:
    static constexpr int kTopOffset = 10;

    // The node must hold an impoundment element.
    ImpoundObject(NetworkNode* networkNode, float scale);
    ~ImpoundObject() override;

    void draw(MapSurface& dc, int layerMode, int labelKind) override;
    void drawMoveOutline(MapSurface& dc, int dx, int dy) override;
    void drawHandleDrag(MapSurface& dc, int dx, int dy) override;
    void moveBy(const MapSurface& dc, int dx, int dy, bool placeLinks, bool shiftLinks) override;
    void dragHandle(const MapSurface& dc, int dx, int dy, bool zoomed, bool turnLinks) override;
    void rotateAbout(const MapSurface& dc, int cx, int cy, float radians, bool zoomed, bool turn) override;
    bool hitHandle(int x, int y, bool hoverOnly) override;
    void setAngle(float degrees) override;
    float getAngle() const override;
    QPoint getHeadPoint() const override { return point2; }
    QPoint getTailPoint() const override { return tail; }
    void moveTo(int x, int y) override;
    void recompute(int flag) override;
    void shiftWorld(float dx, float dy) override;
    float getLength() const override { return 0; }
    float getWidth() const override { return 0; }
    WsImpoundment* getImpoundment() const override { return impoundment; }
    std::string getName() const override;
    std::string getLabel() const override;
    std::string getDefinitionName() const override;
    char getTypeCode() const override { return 'i'; }
    float getAngleRadians() const override;

    // Stores the device points and makes the hit region: the triangle head,
    // point4, point3 (winding rule).
    void buildRegion(QPoint head, QPoint tailPoint, QPoint corner4, QPoint corner3);
    // Where a hillslope on top attaches, map pixels.
    QPoint getTopPoint() const { return topPoint; }
    QPoint getTopDevicePoint() const { return topDev; }
    QPoint getPoint3Device() const { return point3Dev; }
    QPoint getPoint4Device() const { return point4Dev; }
    float getWidthRatio() const { return widthRatio; }

private:
    // Tail, top point and base corners from the head, the direction and the
    // stored width and length.
    void computeShape(float radians);
    void shapeToDevice(const MapSurface& dc);
    void readSize();
    void storeHead() const;
    void storeTail() const;
    QPoint topAttach() const;
    QPoint topAttachDev() const;
    void drawOutletMarker(MapSurface& dc) const;
    // Moves a link by the offset that takes its first device point onto q.
    void shiftLinkTo(const MapSurface& dc, MapObject* link, QPoint q, bool placeLinks) const;
    void reattachAfterDrag(const MapSurface& dc, bool headBranch, float delta) const;

    QPoint point4Dev;
    QPoint point3Dev;
    QPoint tail;
    WsImpoundment* impoundment;
    float widthPx = 0;
    float lengthPx = 0;
    // Base / Height of the element, taken again at the start of every handle drag.
    float widthRatio = 0;
    int topOffset = kTopOffset;
    QPoint topPoint;
    QPoint topDev;
};
