/*
 * Lets the mouse drag the corners of the selected hillslope's outline, with the outline's own edit
 * mode as the sign that a drag is running. press saves a copy and turns the mode on, mouseMove
 * changes the outline in place, and release stores it or abandon brings the copy back. Widget
 * points are turned into map points before the outline is asked, except in hover, which is handed
 * a map point.
 */
#include "desktop/watershed/editing/VertexTool.h"

#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/editing/EditContext.h"
#include "desktop/watershed/editing/MapEditWindow.h"
#include "desktop/watershed/state/WatershedMapState.h"

bool VertexTool::mouseMove(QPoint p) {
    HillslopeObject* h = context_.selectedPolygon();
    if (!h || h->polygon().getEditMode() != CHillPolygon::kEditing) return false;
    h->setLengthFromPolygonArea();
    context_.setCursor(Qt::SizeAllCursor);
    if (context_.clientRect().contains(p)) {
        const QPoint m = context_.transform().toMap(p);
        CHillPolygon& outline = h->polygon();
        const QPoint vertex = outline.getSelectedVertex();
        // The corner moves when the test returns 0 and the replacement succeeds; otherwise the
        // outline stays as it is and a later move tries again.
        if (outline.testVertexMove(m.x(), m.y(), true) == 0 &&
            outline.replaceVertex(vertex.x(), vertex.y(), m.x(), m.y(), CHillPolygon::kAllMatches)) {
            // The corner is selected again at its new place, because the next move reads the
            // selected corner as the one to replace.
            outline.selectVertexNear(m.x(), m.y());
            context_.view().requestRedraw(MapWindow::RedrawSelected);
            context_.updateLayout(false);
        }
    }
    return true;
}

bool VertexTool::press(QPoint p) {
    HillslopeObject* h = context_.selectedPolygon();
    if (!h) return false;
    const QPoint m = context_.transform().toMap(p);
    if (!h->polygon().findVertexNear(m.x(), m.y())) return false;
    context_.setCursor(Qt::SizeAllCursor);
    context_.setCaptured(true);
    // The copy is taken before the first move, as abandon restores it.
    h->polygon().saveCopy();
    h->polygon().setEditMode(CHillPolygon::kEditing);
    h->polygon().selectVertexNear(m.x(), m.y());
    context_.view().requestRedraw(MapWindow::RedrawSelected);
    return true;
}

bool VertexTool::release() {
    HillslopeObject* h = context_.selectedPolygon();
    if (!h) return false;
    if (h->polygon().getEditMode() == CHillPolygon::kEditing) {
        h->storePolygon();
        context_.markChanged();
    }
    h->polygon().setEditMode(0);
    context_.view().requestRedraw(MapWindow::RedrawAfterEdit);
    context_.setCaptured(false);
    return true;
}

bool VertexTool::doubleClick(QPoint p, QPoint cursorMapPoint) {
    HillslopeObject* h = context_.selectedPolygon();
    if (!h) return false;
    const QPoint m = context_.transform().toMap(p);
    if (!h->polygon().findEdgeAt(m.x(), m.y())) return false;
    context_.setCursor(Qt::PointingHandCursor);
    context_.view().addVertex(cursorMapPoint);
    return true;
}

void VertexTool::abandon() {
    HillslopeObject* h = context_.selectedPolygon();
    if (!h || h->polygon().getEditMode() != CHillPolygon::kEditing) return;
    // With the mode back at 0, a release that follows stores nothing.
    h->polygon().setEditMode(0);
    h->polygon().restoreCopy();
    // Moves have set the length from the dragged outline, so it is worked out again from the
    // restored one.
    h->setLengthFromPolygonArea();
}

void VertexTool::hover(QPoint m) {
    HillslopeObject* h = context_.selectedPolygon();
    if (!h) return;
    // Corners are tested before edges, because a corner also lies on its edges.
    if (h->polygon().findVertexNear(m.x(), m.y())) {
        context_.setCursor(Qt::SizeAllCursor);
        context_.clearHoverLabel();
    } else if (h->polygon().findEdgeAt(m.x(), m.y())) {
        context_.setCursor(Qt::PointingHandCursor);
        context_.clearHoverLabel();
    }
}
