// The window's events over the drawing and the section commands, handed to
// the profile editing.

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "desktop/common/AppServices.h"
#include "desktop/hillslope/window/CHollinView.h"

using hillslope_tables::SegmentKind;

// The base class sees the event first, then the editing gets the position in the view's own
// coordinates, rounded to whole pixels.
void CHollinView::mouseMoveEvent(QMouseEvent* event) {
    View::mouseMoveEvent(event);
    editing_->mouseMove(event->position().toPoint());
}

void CHollinView::mousePressEvent(QMouseEvent* event) {
    View::mousePressEvent(event);
    // Press and release both pass on the left button only, so the editing gets them as matching
    // pairs.
    if (event->button() == Qt::LeftButton) editing_->leftButtonDown(event->position().toPoint());
}

void CHollinView::mouseReleaseEvent(QMouseEvent* event) {
    View::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) editing_->leftButtonUp(event->position().toPoint());
}

void CHollinView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Here the editing goes first. The base class gets the double click only for another button or
    // when leftDoubleClick returns false.
    if (event->button() != Qt::LeftButton || !editing_->leftDoubleClick()) View::mouseDoubleClickEvent(event);
}

// Uses the screen position, unlike the mouse handlers, which pass positions within the view.
void CHollinView::contextMenuEvent(QContextMenuEvent* event) { editing_->contextMenu(event->globalPos()); }

void CHollinView::leaveEvent(QEvent* event) {
    View::leaveEvent(event);
    editing_->hideHover();
}

bool CHollinView::event(QEvent* event) {
    // Child widgets can be added while the view is still being built, before editing_ exists,
    // hence the null test. The cast is valid because the event type has just been checked.
    if (event->type() == QEvent::ChildAdded && editing_)
        editing_->watchControl(static_cast<QChildEvent*>(event)->child());
    return View::event(event);
}

// Keys are offered in order: F1 opens the help topic and stops, then the editing may take the key,
// and only what it leaves reaches the base class.
void CHollinView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        appServices().openHelpTopic(kHelpTopic);
        return;
    }
    if (editing_->key(event)) return;
    View::keyPressEvent(event);
}

void CHollinView::setLowerPanelHeight(int height) {
    lowerPanelHeight_ = height;
    layoutForm();
    // layoutForm asks for a repaint only when it gets to its end; this call covers its early
    // returns as well.
    invalidate();
}

QRect CHollinView::drawingFrame() const { return drawingFrame_->geometry(); }

std::unique_ptr<QMenu> CHollinView::buildContextMenu() { return editing_->buildContextMenu(); }
void CHollinView::OnViewEdit() { editing_->OnViewEdit(); }
void CHollinView::OnDeleteSection() { editing_->OnDeleteSection(); }
void CHollinView::OnCut() { editing_->OnCut(); }
void CHollinView::OnCopy() { editing_->OnCopy(); }
void CHollinView::OnPaste() { editing_->OnPaste(); }
void CHollinView::OnImport() { editing_->OnImport(); }
void CHollinView::OnChangeLength() { editing_->OnChangeLength(); }
void CHollinView::OnInsertBreak() { editing_->OnInsertBreak(); }
// Both section grids end in the same handler, and the segment kind tells it which one was clicked.
void CHollinView::OnSoilGridClick(int row, int column) { editing_->sectionGridClick(SegmentKind::Soil, row, column); }
void CHollinView::OnManagementGridClick(int row, int column) {
    editing_->sectionGridClick(SegmentKind::Management, row, column);
}
