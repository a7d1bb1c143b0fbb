#pragma once
// One channel of the watershed network on the map: a line from head to tail
// with the outlet disc, an optional direction arrow, edit handles and a label.
// Drags of the whole channel or of an end handle become new head, direction
// and length of the channel element, and every change of its geometry is
// passed on to the objects hanging on it (hillslopes at its side points,
// channels, impoundments or a hillslope at its tail), up the network.
//
// Key points: point1 = point2 = head, point3 = point4 = tail (map pixels).
// The head is the element's head truncated to pixels, the tail is rounded.

#include <string>

#include "desktop/map/objects/MapSegmentObject.h"

class NetworkNode;
class WsChannel;

// Set by the watershed view: when 1, a hillslope on a side of a channel whose
// length changes takes that length as its width.
extern unsigned char gMatchHillslopeLength;

class CChannelObject : public MapSegmentObject {
public:
    // The node must hold a channel element.
    CChannelObject(NetworkNode* networkNode, float scale);
    ~CChannelObject() override;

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
    QPoint getTailPoint() const override { return point4; }
    void moveTo(int x, int y) override;
    void recompute(int flag) override;
    void shiftWorld(float dx, float dy) override;
    float getLength() const override;
    float getWidth() const override;
    WsChannel* getChannel() const override { return channel; }
    std::string getName() const override;
    std::string getLabel() const override;
    std::string getDefinitionName() const override;
    char getTypeCode() const override { return 'c'; }
    float getAngleRadians() const override;

    // A new length in metres from the channel editor or a length command;
    // the linked objects are re-attached at the new tail and sides.
    void setLength(const MapSurface& dc, float metres);
    // Tail and side points from the element, the tail rounded in metres.
    void recomputeTail();
    // Stores the device ends and makes the hit region: the line widened by
    // 3 device pixels on each side (winding rule).
    void buildArrowRegion(QPoint head, QPoint tail);
    QPoint getLeftPoint() const { return leftPoint; }
    QPoint getRightPoint() const { return rightPoint; }
    QPoint getLeftDevicePoint() const { return leftDev; }
    QPoint getRightDevicePoint() const { return rightDev; }
    void setShowDirection(int flag) { showDirection = flag; }
    int getShowDirection() const { return showDirection; }

private:
    void setHeadTail(QPoint head, QPoint tail);
    void computeSides();
    // The tail at the element's length from the head, rounded in pixels.
    QPoint tailFromHead(QPoint head, float radians, float lengthPixels) const;
    void toDeviceSides(const MapSurface& dc);
    void drawOutletMarker(MapSurface& dc) const;
    void drawDirectionArrow(MapSurface& dc) const;
    // The link slots in their visiting order: right, channel 2, top, channel 1, left.
    enum class Slot { Right, Channel2, Top, Channel1, Left };
    MapObject* linkIn(Slot s) const;
    // f(slot, link) for each slot that holds a link, in the visiting order.
    template <class F>
    void forEachLink(F f) const {
        for (Slot s : {Slot::Right, Slot::Channel2, Slot::Top, Slot::Channel1, Slot::Left})
            if (MapObject* link = linkIn(s)) f(s, link);
    }
    QPoint attachDev(Slot s) const;
    QPoint attachPoint(Slot s) const;
    // A side hillslope takes the channel's length as its width when asked.
    void matchHillslope(MapObject* hillslope, float metres) const;
    void reattachAfterDrag(const MapSurface& dc, bool headBranch, float delta, float lengthMetres);
    void reattachAfterLength(const MapSurface& dc, float metres, float dx, float dy);

    WsChannel* channel;
    float regionHalfWidth = 3.0f;
    int sideOffset = 10;
    QPoint leftPoint;
    QPoint rightPoint;
    QPoint leftDev;
    QPoint rightDev;
    int showDirection = 0;
};
