#pragma once
// Editing the outline of the selected hillslope drawn as a polygon: a press
// near a corner grabs it, moves drag it while the outline stays valid, the
// release stores the outline in the element, a double click on an edge adds
// a corner, and the right button puts the outline back as it was.

#include <QPoint>

class EditContext;

class VertexTool {
public:
    explicit VertexTool(EditContext& context) : context_(context) {}

    // Each is true when the tool took the event.
    bool mouseMove(QPoint p);
    bool press(QPoint p);
    bool release();
    bool doubleClick(QPoint p, QPoint cursorMapPoint);
    // The right button during a drag: the corner goes back.
    void abandon();
    // The cursor over the selected outline: on a corner or an edge.
    void hover(QPoint cursorMapPoint);

private:
    EditContext& context_;
};
