#pragma once
// Selecting on the map and moving the outlet: a click selects the first
// element under it (the selection keeps it while it is under the click), a
// press inside the outlet grabs it, moves draw its outline at the offset and
// the release moves it there, with what is linked to it.

#include <QPoint>

#include "desktop/watershed/editing/DragTool.h"

class EditContext;
class MapObject;

class SelectTool : public DragTool {
public:
    explicit SelectTool(EditContext& context) : context_(context) {}

    // Selection of the first object under the point (with handles when asked).
    void select(QPoint p, bool withHandles);
    // Each is true when the tool took the event.
    bool grab(QPoint p, bool plain);
    bool mouseMove(QPoint p);
    bool release(QPoint p);

private:
    // The moved object at the map's zoom and scale.
    void prepareObject() const;

    EditContext& context_;
};
