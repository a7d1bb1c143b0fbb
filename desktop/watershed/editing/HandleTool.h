#pragma once
// Dragging a handle of the selected element: a press on a handle grabs it,
// moves draw the element's feedback at the offset, and the release moves the
// handle there (a change of position, length, width or direction), after the
// question whether the side hillslopes of a channel keep its length.

#include <QPoint>

#include "desktop/watershed/editing/DragTool.h"

class EditContext;

class HandleTool : public DragTool {
public:
    explicit HandleTool(EditContext& context) : context_(context) {}

    // Each is true when the tool took the event.
    bool grab(QPoint p);
    bool mouseMove(QPoint p);
    bool release(QPoint p);


private:
    EditContext& context_;
};
