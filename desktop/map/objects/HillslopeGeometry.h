#pragma once
// The rectangle a hillslope is drawn as, in map pixels: from the head (where
// it meets its channel) up the slope in its direction for its length (the
// element's Height), as wide as its Base across. Left and right are as seen
// from the head towards the tail; the controls are the middles of the long
// sides. Also the bands of the slope measured from the tail, and the offset a
// handle drag gives along the handle's line.

#include <QPoint>
#include <QPolygon>

#include <span>
#include <vector>

struct HillslopeRectangle {
    QPoint head, tail;
    QPoint headLeft, headRight, tailLeft, tailRight;
    QPoint leftControl, rightControl;

    // `radians` counter-clockwise on the screen from +x; each offset rounded
    // half away from zero.
    static HillslopeRectangle from(QPoint head, float radians, float widthPixels, float lengthPixels);

    // head-left, head-right, tail-right, tail-left and head-left again.
    QPolygon ring() const;
    // The middle of the rectangle, where its label goes.
    QPoint centre() const;
    // Whether marks put on the side of a positive cross product of the head
    // side and the right side fall inside (true for any positive size).
    bool marksInside() const;
    // The band between fractions of the length measured from the tail (0 the
    // tail side, 1 the head side): its tail-side corners, then head-side.
    QPolygon band(float fromTail, float toTail) const;
    // Consecutive bands ending at the given fractions, the first starting at the tail.
    std::vector<QPolygon> bands(std::span<const float> ends) const;
};

// The offset, from the reference point, of the point on the line through it
// in direction `radians` that shares the dragged point's y (lines steeper
// than 45 degrees) or x (flatter lines). The dragged point is the grabbed
// handle moved by (dx, dy). All device pixels.
QPoint handleDragOffset(QPoint grabbed, QPoint reference, float radians, int dx, int dy);
