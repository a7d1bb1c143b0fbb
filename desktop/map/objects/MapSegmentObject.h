#pragma once
// What the channel and the impoundment objects share: a head and a tail in
// device pixels as of the last draw or edit, their two handles (the head one
// only on the outlet), the kinds' labels, and the messages about a link of
// the wrong kind.

#include <QRect>
#include <string>
#include <string_view>

#include "desktop/map/objects/MapObject.h"

class MapSegment;

class MapSegmentObject : public MapObject {
public:
    explicit MapSegmentObject(float scale) : MapObject(scale) {}

    QPoint getFirstDevicePoint() const override { return headDev; }
    QPoint getSecondDevicePoint() const override { return tailDev; }
    bool hitTest(int x, int y, const MapSurface&) override { return regionContains(x, y); }

    // The head rectangle is kept only while the object is the outlet.
    void setFirstHandleRect(QPoint device);
    void setSecondHandleRect(QPoint device);
    QRect getHeadHandleRect() const { return headHandleRect; }
    QRect getTailHandleRect() const { return tailHandleRect; }

protected:
    enum class Handle { None, Head, Tail };
    // Which handle lies under the device point: the head only on the outlet.
    Handle handleAt(int x, int y) const;
    // The active handle's end, or None when it is neither.
    Handle activeEnd() const;
    // Label kind 1 "[%d]" with the model element number, kind 2 the display
    // label, nothing for other kinds.
    void drawKindLabel(MapSurface& dc, int labelKind, int elementNumber, std::string_view label, QPoint at) const;
    // The yellow outlet disc of the given radius around c, without a border.
    static void drawOutletDisc(MapSurface& dc, QPoint c, int radius);
    // The box about a link of the wrong kind in a slot.
    static void reportWrongLink(std::string_view text);
    static bool isKind(const MapObject* o, char code) { return o && o->getTypeCode() == code; }
    // Shifts the element's head and tail by metres.
    static void shiftEnds(MapSegment& element, float dx, float dy);
    // Turns a link about a device point without turning its own links.
    void turnLinkAbout(const MapSurface& dc, MapObject* link, QPoint about, float radians) const;

    QPoint headDev;
    QPoint tailDev;
    QRect headHandleRect;
    QRect tailHandleRect;
};
