/*
 * Gives the map's editing code one way to reach the view, its map state, the side panel, the
 * status text and the feedback overlay. The selection and the transform are asked of the view's
 * state on each call, not kept here. Calls that need a document, side panel or overlay do nothing
 * when there is none.
 */
#include "desktop/watershed/MapEditContext.h"

#include <QScrollArea>

#include "desktop/common/AppServices.h"
#include "desktop/map/HillslopeObject.h"
#include "desktop/watershed/CLayoutView.h"
#include "desktop/watershed/CWaterDoc.h"
#include "desktop/watershed/CWaterView.h"
#include "desktop/watershed/MapFeedbackOverlay.h"

WatershedMapState& MapEditContext::state() const { return view_.mapState(); }

MapObject* MapEditContext::selected() const { return state().selected(); }

// Null with no selection, since dynamic_cast passes null through, and for a hillslope not shown as
// a polygon.
HillslopeObject* MapEditContext::selectedPolygon() const {
    auto* h = dynamic_cast<HillslopeObject*>(selected());
    return h && h->getViewMode() == HillslopeObject::kPolygon ? h : nullptr;
}

MapTransform MapEditContext::transform() const { return state().transform(); }

QRect MapEditContext::clientRect() const {
    const QWidget* viewport = view_.scrollArea()->viewport();
    // The viewport's corner in map widget coordinates: a map scrolled by 200 and 100 gives a
    // rectangle starting at (200, 100). mapFrom needs the viewport to be an ancestor of the map
    // widget.
    return {view_.mapWidget()->mapFrom(viewport, QPoint(0, 0)), viewport->size()};
}

void MapEditContext::setCursor(Qt::CursorShape shape) { view_.mapWidget()->setCursor(shape); }

void MapEditContext::setStatus(const std::string& text) { appServices().setStatusText(QString::fromStdString(text)); }

void MapEditContext::showHoverLabel(QPoint at, const std::string& text) {
    hoverLabel_ = text;
    view_.drawHoverLabel(at, QString::fromStdString(hoverLabel_));
}

void MapEditContext::clearHoverLabel() {
    hoverLabel_.clear();
    view_.drawHoverLabel(QPoint(0, 0), QString());
}

void MapEditContext::markChanged() {
    if (CWaterDoc* doc = view_.getDocument()) doc->setModifiedAndRefresh();
}

void MapEditContext::updateLayout(bool withProfile) {
    CLayoutView* layout = view_.getLayoutView();
    if (!layout) return;
    layout->showComponentDetails(CWaterView::sidePanelElement(selected()));
    if (withProfile) layout->plotSlopeProfile();
}

void MapEditContext::repaint() {
    view_.requestRedraw(CWaterView::RedrawAll);
    updateOverlay();
}

void MapEditContext::setOverlay(MapFeedbackOverlay* overlay) { overlay_ = overlay; }

void MapEditContext::updateOverlay() {
    if (overlay_) overlay_->update();
}

void MapEditContext::fitOverlay() {
    if (overlay_) overlay_->resize(view_.mapWidget()->size());
}
