/*
 * Gives the mouse tools one place to reach the map window and its state, mostly by forwarding to
 * them. The selection and the transform are read afresh from the map state on each call, so no
 * copy here can go stale. The overlay is attached separately through setOverlay, and the calls
 * that use it do nothing while there is none.
 */
#include "desktop/watershed/editing/EditContext.h"

#include <QScrollArea>

#include "desktop/common/AppServices.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/watershed/editing/FeedbackOverlay.h"
#include "desktop/watershed/editing/MapEditWindow.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "desktop/watershed/panel/SidePanel.h"
#include "desktop/watershed/panel/SidePanelElement.h"

MapObject* EditContext::selected() const { return state().selected(); }

HillslopeObject* EditContext::selectedPolygon() const {
    auto* h = dynamic_cast<HillslopeObject*>(selected());
    return h && h->getViewMode() == HillslopeObject::kPolygon ? h : nullptr;
}

MapTransform EditContext::transform() const { return state().transform(); }

QRect EditContext::clientRect() const {
    const QWidget* viewport = view_.scrollArea()->viewport();
    // Expresses the viewport's corner in map widget coordinates. With the map scrolled 200 pixels
    // right and 100 down, the rectangle starts at (200, 100) and has the viewport's size.
    return {view_.mapWidget()->mapFrom(viewport, QPoint(0, 0)), viewport->size()};
}

void EditContext::setCursor(Qt::CursorShape shape) { view_.mapWidget()->setCursor(shape); }

void EditContext::setStatus(const std::string& text) { appServices().setStatusText(QString::fromStdString(text)); }

void EditContext::showHoverLabel(QPoint at, const std::string& text) {
    hoverLabel_ = text;
    view_.drawHoverLabel(at, QString::fromStdString(hoverLabel_));
}

void EditContext::clearHoverLabel() {
    hoverLabel_.clear();
    // The null string is what removes the label; the point is only a filler.
    view_.drawHoverLabel(QPoint(0, 0), QString());
}

void EditContext::markChanged() { view_.markChanged(); }

void EditContext::updateLayout(bool withProfile) {
    SidePanel* layout = view_.getLayoutView();
    if (!layout) return;
    layout->showComponentDetails(SidePanelElement::ofObject(selected()));
    if (withProfile) layout->plotSlopeProfile();
}

void EditContext::repaint() {
    view_.requestRedraw(MapWindow::RedrawAll);
    // The overlay is updated separately from the map redraw, so drag and measure drawings follow
    // the current state too.
    updateOverlay();
}

void EditContext::setOverlay(FeedbackOverlay* overlay) { overlay_ = overlay; }

void EditContext::updateOverlay() {
    if (overlay_) overlay_->update();
}

void EditContext::fitOverlay() {
    if (overlay_) overlay_->resize(view_.mapWidget()->size());
}
