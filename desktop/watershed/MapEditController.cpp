// Installing the map's editing on the view's map widget, the event routing,
// the view's parts it works through, and the hover feedback.

#include "desktop/watershed/MapEditController.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <filesystem>

#include "desktop/common/AppServices.h"
#include "desktop/map/HillslopeObject.h"
#include "desktop/map/MapObject.h"
#include "desktop/map/MapSurface.h"
#include "desktop/watershed/CLayoutView.h"
#include "desktop/watershed/CWaterDoc.h"
#include "desktop/watershed/CWaterView.h"
#include "desktop/watershed/MapDecorations.h"
#include "desktop/watershed/MapFeedbackOverlay.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/CenterPivot.h"
#include "engine/projects/watershed/WsChannel.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "engine/projects/watershed/WsImpoundment.h"
#include "platform/core/Format.h"

namespace {

const QColor kGreen(0, 255, 0);

// Joins the file stems in list order: "a.rot" and "b.rot" give "a+b", and an empty list gives an
// empty text. Entries must not be null, as they are dereferenced untested.
std::string baseNames(const BreakList& sections) {
    std::string text;
    for (const auto& b : sections) {
        if (!text.empty()) text += "+";
        text += std::filesystem::path(b->file()).stem().string();
    }
    return text;
}

}  // namespace

// The controller is a QObject child of the view, so the view owns it. The event filter brings the
// map widget's events to eventFilter before the widget handles them, and the strong focus policy
// lets the map take the keyboard by click or Tab, on which the key and focus cases depend.
MapEditController::MapEditController(CWaterView& view)
    : QObject(&view), view_(view), overlay_(new MapFeedbackOverlay(*this, view.mapWidget())) {
    setObjectName(QStringLiteral("MapEditController"));
    view.mapWidget()->installEventFilter(this);
    view.mapWidget()->setFocusPolicy(Qt::StrongFocus);
}

MapEditController::~MapEditController() {
    // A map that goes takes its scale off the status bar.
    if (CWaterView::statusPanes().scale) CWaterView::statusPanes().scale(-1, view_.isMetric());
}

// Searches the view's QObject children, so no separate pointer has to be kept; null when the view
// has no controller.
MapEditController* MapEditController::of(const CWaterView& view) { return view.findChild<MapEditController*>(); }

// ---- the view's parts ----

MapObject* MapEditController::selected() const { return view_.selectedObject_; }

// Built from the view's current zoom and scale on each call; a copy held across a zoom change
// would be out of date.
MapTransform MapEditController::transform() const { return {view_.zoom_, {}, view_.metresPerPixel_}; }

// Carries the current transform into the hit tests below; nothing is drawn on it here.
MapSurface MapEditController::mapDC() const { return MapSurface(nullptr, transform()); }

// The shown part of the map in map widget coordinates, the same ones the mouse events carry, so a
// cursor point can be tested against it directly.
QRect MapEditController::clientRect() const {
    const QWidget* viewport = view_.scrollArea()->viewport();
    return {view_.mapWidget()->mapFrom(viewport, QPoint(0, 0)), viewport->size()};
}

// Compares addresses and never dereferences the argument, so it can be asked about a pointer whose
// object may already be destroyed.
bool MapEditController::holds(const MapObject* object) const {
    for (const auto& o : view_.objects_)
        if (o.get() == object) return true;
    return false;
}

void MapEditController::markChanged() {
    if (CWaterDoc* doc = view_.getDocument()) doc->setModifiedAndRefresh();
}

void MapEditController::setCursor(Qt::CursorShape shape) { view_.mapWidget()->setCursor(shape); }

void MapEditController::setStatus(const std::string& text) { appServices().setStatusText(QString::fromStdString(text)); }

void MapEditController::updateLayout(bool withProfile) {
    CLayoutView* layout = view_.getLayoutView();
    if (!layout) return;
    layout->showComponentDetails(CWaterView::sidePanelElement(selected()));
    if (withProfile) layout->plotSlopeProfile();
}

void MapEditController::repaint() {
    view_.requestRedraw(3);
    updateOverlay();
}

void MapEditController::updateOverlay() {
    if (overlay_) overlay_->update();
}

// Null unless the selected object is a hillslope in polygon view, so callers can use the result as
// both test and pointer.
HillslopeObject* MapEditController::selectedPolygon() const {
    auto* h = dynamic_cast<HillslopeObject*>(selected());
    return h && h->getViewMode() == HillslopeObject::kPolygon ? h : nullptr;
}

// ---- events ----

bool MapEditController::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the event here, false passes it on to the map widget. Button presses,
    // releases and double clicks are consumed for every button, also those without a handler.
    if (watched != view_.mapWidget()) return false;
    switch (event->type()) {
        case QEvent::Resize:
            if (overlay_) overlay_->resize(view_.mapWidget()->size());
            return false;
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            mouseMove(e->position().toPoint(), e->buttons(), e->modifiers());
            return false;  // the view's coordinate panes follow the cursor too
        }
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            // The map takes the focus before the button handlers run, so that keys pressed after a
            // click arrive in the KeyPress case.
            view_.mapWidget()->setFocus(Qt::MouseFocusReason);
            if (e->button() == Qt::LeftButton) leftButtonDown(e->position().toPoint(), e->buttons(), e->modifiers());
            if (e->button() == Qt::RightButton) rightButtonDown(e->position().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) leftButtonUp(e->position().toPoint());
            // The menu follows the right button's release, as the map's menus always did.
            if (e->button() == Qt::RightButton) contextMenu(e->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            auto* e = static_cast<QMouseEvent*>(event);
            // Qt sends the second press of a double click as this event instead of another press,
            // so leftButtonDown does not see it, while the release after it still reaches
            // leftButtonUp.
            if (e->button() == Qt::LeftButton) leftDoubleClick(e->position().toPoint(), e->buttons(), e->modifiers());
            return true;
        }
        case QEvent::ContextMenu: {
            auto* e = static_cast<QContextMenuEvent*>(event);
            // A request made by the mouse is swallowed, because the right button's release already
            // opens the menu and it would otherwise appear twice. The keyboard's request has no
            // such release and is served here.
            if (e->reason() != QContextMenuEvent::Mouse) contextMenu(e->globalPos());
            return true;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            switch (key) {
                case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
                case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Delete:
                    keyDown(key);
                    return true;
                default: return false;
            }
        }
        // Brings back the scale that focusLost turned off.
        case QEvent::FocusIn: view_.showScale(); return false;
        case QEvent::FocusOut:
            // A context menu of the map's own keeps the map in charge.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) focusLost();
            return false;
        case QEvent::Leave: clearHoverLabel(); return false;
        default: return false;
    }
}

// ---- hover ----

bool MapEditController::elementAt(QPoint p) {
    // Everything about the last hovered object is reset first, so a miss leaves no flag or pointer
    // to it behind.
    hoverHillslope_ = hoverChannel_ = hoverImpoundment_ = hoverPivot_ = false;
    hoveredHillslope_ = nullptr;
    hoveredChannel_ = nullptr;
    hoveredImpoundment_ = nullptr;
    hoveredPivot_ = nullptr;
    hoveredObject_ = nullptr;
    view_.setFeedbackPen(kGreen);
    const MapSurface dc = mapDC();
    MapObject* hit = nullptr;
    // The selected object is tested before the list and so wins where objects overlap. Among the
    // others the first hit in list order wins, as the loop stops once hit is set.
    if (selected() && selected()->hitTest(p.x(), p.y(), dc)) hit = selected();
    for (auto it = view_.objects_.begin(); !hit && it != view_.objects_.end(); ++it)
        if ((*it)->hitTest(p.x(), p.y(), dc)) hit = it->get();
    if (!hit) return false;
    hoveredObject_ = hit;
    // At most one flag and its matching pointer are set. A code not listed still counts as a hit,
    // with hoveredObject_ as its only trace.
    switch (hit->getTypeCode()) {
        case 'h': hoverHillslope_ = true; hoveredHillslope_ = hit->getHillslope(); break;
        case 'c': hoverChannel_ = true; hoveredChannel_ = hit->getChannel(); break;
        case 'i': hoverImpoundment_ = true; hoveredImpoundment_ = hit->getImpoundment(); break;
        case 'p': hoverPivot_ = true; hoveredPivot_ = hit->getPivot(); break;
        default: break;
    }
    return true;
}

// Builds the label for an object by its type code. An impoundment, pivot or hillslope object
// without its element gives an empty text. Hillslope number 3 with file label "north" reads
// "H3-north", but in layer modes 1 and 2, once its project is there, the name is followed by the
// management or soil file stems, such as "a+b".
std::string MapEditController::hoverTextOf(const MapObject& o) const {
    switch (o.getTypeCode()) {
        case 'c': return o.getLabel() + "-" + o.getDefinitionName();
        case 'i': return o.getImpoundment() ? o.getImpoundment()->displayLabel() + "-" + o.getDefinitionName() : "";
        case 'p': return o.getPivot() ? o.getPivot()->name() + "-" + o.getPivot()->title() : "";
        case 'h': {
            const WsHillslope* h = o.getHillslope();
            if (!h) return "";
            const int layer = view_.layerMode_;
            if ((layer == 1 || layer == 2) && h->getProject()) {
                const project& p = *h->getProject();
                return h->name() + "-" + baseNames(layer == 1 ? p.managementBreaks() : p.soilBreaks());
            }
            return trov::strprintf("H%d-%s", h->number(), h->fileLabel().c_str());
        }
        default: return "";
    }
}

// Runs three stages whose order decides the cursor: the object under the point, then the selected
// object's handles and outline, then the compass and climate icon. Each later stage may override
// the shape set before it. Outside the shown part the first stage is skipped, so the hover flags
// and pointers keep their values from the last test.
void MapEditController::hover(QPoint p) {
    if (clientRect().contains(p)) {
        if (elementAt(p)) {
            setCursor(Qt::PointingHandCursor);
            // hoveredObject_ is not null here, because elementAt sets it before it returns true.
            hoverLabel_ = hoverTextOf(*hoveredObject_);
            // The label is anchored 15 pixels above the cursor: a cursor at (100, 80) gives (100,
            // 65).
            view_.drawHoverLabel(p - QPoint(0, 15), QString::fromStdString(hoverLabel_));
        } else {
            clearHoverLabel();
            setCursor(Qt::ArrowCursor);
            view_.drawFeedbackRect(std::nullopt);
            view_.drawFeedbackOutline4(std::nullopt);
        }
    }
    selectionHover(p);
    decorationsHover(p);
}

void MapEditController::clearHoverLabel() {
    hoverLabel_.clear();
    view_.drawHoverLabel(QPoint(0, 0), QString());
}

void MapEditController::focusLost() {
    clearHoverLabel();
    const CWaterView::StatusPanes& panes = CWaterView::statusPanes();
    // The program may have installed no callbacks, and calling an empty std::function throws, so
    // each is tested. The negative scale turns the scale pane off.
    if (panes.hideCoordinates) panes.hideCoordinates();
    if (panes.scale) panes.scale(-1, view_.isMetric());
}

void MapEditController::selectionHover(QPoint p) {
    MapObject* s = selected();
    if (!s) return;
    // A handle is tested before the object's body and ends the stage at once, so the move cursor
    // is not replaced by the polygon checks below.
    if (s->hitHandle(p.x(), p.y(), true)) {
        setCursor(Qt::SizeAllCursor);
        return;
    }
    if (!s->hitTest(p.x(), p.y(), mapDC())) return;
    // Each known type code raises its own flag and leaves the others as elementAt set them.
    switch (s->getTypeCode()) {
        case 'c': hoverChannel_ = true; break;
        case 'h': hoverHillslope_ = true; break;
        case 'i': hoverImpoundment_ = true; break;
        case 'p': hoverPivot_ = true; break;
        default: hoverImpoundment_ = hoverHillslope_ = hoverChannel_ = false; break;
    }
    if (HillslopeObject* h = selectedPolygon()) {
        // Vertices and edges are searched at the stored map position, not at the device point p,
        // so cursorMapPoint_ has to be up to date before hover is called.
        const QPoint m = cursorMapPoint_;
        // A vertex is tried before an edge, because a point close to a corner can match both and
        // the vertex has its own cursor. Either match takes the label off again, which the first
        // stage may just have shown.
        if (h->polygon().findVertexNear(m.x(), m.y())) {
            setCursor(Qt::SizeAllCursor);
            clearHoverLabel();
        } else if (h->polygon().findEdgeAt(m.x(), m.y())) {
            setCursor(Qt::PointingHandCursor);
            clearHoverLabel();
        }
    }
}

void MapEditController::decorationsHover(QPoint p) {
    const QPoint d = p - map_decorations::kCompassCentre;
    // The squares are taken in double, so large offsets cannot overflow an int. The distance is
    // then cut to a whole number: an offset of (3, 4) gives 5, and one of 5.9 pixels also counts
    // as 5.
    hoverCompass_ = static_cast<int>(std::sqrt(static_cast<double>(d.x()) * d.x() + static_cast<double>(d.y()) * d.y())) <
                    map_decorations::kCompassRadius;
    const int left = clientRect().width() / 2;
    // The icon's area is 32 pixels square and excludes its far edges: with a shown width of 800 it
    // covers x from 400 to 431 and y from 30 to 61.
    hoverClimateIcon_ = p.x() >= left && p.x() < left + 32 && p.y() >= 30 && p.y() < 62;
    // A miss sets no cursor, so the shape chosen by the earlier stages stays.
    if (hoverCompass_ || hoverClimateIcon_) setCursor(Qt::PointingHandCursor);
}
