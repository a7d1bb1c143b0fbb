#pragma once
// Integer geometry of outlines: the signed area under a closed ring, the
// point-on-edge test, the crossing of two lines and the pixels of a line.

#include <QPoint>

#include <span>
#include <vector>

namespace outline_geometry {

// The signed area of the closed ring through the points (the last joined back
// to the first): the sum of the integrals under its edges, vertical edges
// adding nothing. Positive when the corners run counter-clockwise on a screen
// whose y grows downwards.
double signedArea(std::span<const QPoint> ring);

// Whether the point lies on the edge, given as its offsets from the edge's
// start (point - start) and to its end (end - point): exactly on the line, or
// within a two-pixel diagonal step of it.
bool isOnEdge(QPoint fromStart, QPoint toEnd);

enum class Crossing { Parallel = 0, Point = 1, Coincident = 2 };
// The crossing of the line through p1, p2 with the line through p3, p4. For
// coincident lines `out` is a shared end point, else the mean of the four.
// `out` is left alone for parallel lines.
Crossing intersectLines(QPoint p1, QPoint p2, QPoint p3, QPoint p4, QPoint& out);

// The pixels of the line from (x0, y0) to (x1, y1), both ends included.
std::vector<QPoint> rasteriseLine(int x0, int y0, int x1, int y1);

// Whether v lies between a and b, both included, in either order.
inline bool between(int v, int a, int b) { return a <= b ? a <= v && v <= b : b <= v && v <= a; }
inline bool withinBox(QPoint p, QPoint a, QPoint b) {
    return between(p.x(), a.x(), b.x()) && between(p.y(), a.y(), b.y());
}

}  // namespace outline_geometry
