#pragma once
// An object dragged with the mouse: grabbed at a point and followed by the
// cursor's offset from it until the release or the right button ends it.

#include <QPoint>

class MapObject;

class DragTool {
public:
    bool active() const { return active_; }
    MapObject* object() const { return object_; }
    QPoint offset() const { return offset_; }
    // The right button: the drag ends where it started.
    void abandon() {
        active_ = false;
        offset_ = QPoint();
    }

protected:
    void start(MapObject* object, QPoint anchor) {
        object_ = object;
        active_ = true;
        anchor_ = anchor;
        offset_ = QPoint();
    }
    void follow(QPoint p) { offset_ = p - anchor_; }
    QPoint anchor() const { return anchor_; }

private:
    bool active_ = false;
    MapObject* object_ = nullptr;
    QPoint anchor_, offset_;
};
