#pragma once
// One corner of an editable outline, in integer map units. The station
// picker's map points derive from it, so copies keep their kind (clone).

#include <QPoint>

#include <memory>

class CHillVertex {
public:
    // A vertex not yet placed stands at (-1, -1).
    CHillVertex() = default;
    CHillVertex(int px, int py) : x(px), y(py) {}
    virtual ~CHillVertex() = default;

    void setPoint(int px, int py) {
        x = px;
        y = py;
    }
    QPoint getPoint() const { return {x, y}; }
    bool isAt(QPoint p) const { return x == p.x() && y == p.y(); }
    virtual std::unique_ptr<CHillVertex> clone() const { return std::make_unique<CHillVertex>(*this); }

    int x = -1;
    int y = -1;
};
