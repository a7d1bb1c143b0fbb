// Installing the map's editing on the view's map widget, the event routing,
// and the hover feedback.

#include "desktop/watershed/editing/WatershedEditController.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>
#include <filesystem>

#include "desktop/map/objects/MapObject.h"
#include "desktop/map/drawing/MapSurface.h"
#include "desktop/watershed/state/Decorations.h"
#include "desktop/watershed/editing/FeedbackOverlay.h"
#include "desktop/watershed/editing/MapEditWindow.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/CenterPivot.h"
#include "engine/projects/watershed/WsChannel.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "engine/projects/watershed/WsImpoundment.h"
#include "platform/core/Format.h"

namespace {

const QColor kGreen(0, 255, 0);

// Joins the file names without folder and extension: soils/clay.sol and soils/loam.sol give
// clay+loam, and an empty list gives an empty text.
std::string baseNames(const BreakList& sections) {
    std::string text;
    for (const auto& b : sections) {
        if (!text.empty()) text += "+";
        text += std::filesystem::path(b->file()).stem().string();
    }
    return text;
}

}  // namespace

// The controller is a child of the view's widget, which deletes it with its other children and
// lets of() find it. The add tool hands its band back through the lambda, so elements are created
// by the controller and not by the tool.
WatershedEditController::WatershedEditController(MapEditWindow& view, WatershedMapState& state)
    : QObject(&view.viewWidget()),
      view_(view),
      context_(view, state),
      vertices_(context_),
      add_(context_,
           [this](bool channel, const Band& band) { addElementAt(channel, band.code, band.start, band.end); }),
      measure_(context_),
      select_(context_),
      handles_(context_) {
    context_.setOverlay(new FeedbackOverlay(*this, view.mapWidget()));
    setObjectName(QStringLiteral("WatershedEditController"));
    // The filter sees the map widget's events before the widget does; without it the mouse and key
    // handling in eventFilter would get no events.
    view.mapWidget()->installEventFilter(this);
    // Key presses reach a widget while it has the focus, so the map accepts the focus by click and
    // by Tab.
    view.mapWidget()->setFocusPolicy(Qt::StrongFocus);
}

WatershedEditController::~WatershedEditController() {
    // A map that goes takes its scale off the status bar.
    view_.hideScale();
}

// The search goes by type through the children at any depth and gives null when there is no
// controller among them.
WatershedEditController* WatershedEditController::of(const QObject& view) {
    return view.findChild<WatershedEditController*>();
}

// These read straight from the map's state, so they follow the measure tool without being told.
bool WatershedEditController::measureMode() const { return context_.state().measuring().mode; }
bool WatershedEditController::measureActive() const { return context_.state().measuring().active; }
const map_measure::Measure& WatershedEditController::measure() const { return context_.state().measuring().measure; }
bool WatershedEditController::scaleFirstPending() const { return context_.state().measuring().scaleFirstPending; }
bool WatershedEditController::scaleSecondPending() const { return context_.state().measuring().scaleSecondPending; }

// ---- events ----

bool WatershedEditController::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the event here, while false lets the map widget handle it as well.
    if (watched != view_.mapWidget()) return false;
    switch (event->type()) {
        case QEvent::Resize: context_.fitOverlay(); return false;
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            mouseMove(e->position().toPoint(), e->buttons(), e->modifiers());
            return false;  // the view's coordinate panes follow the cursor too
        }
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            view_.mapWidget()->setFocus(Qt::MouseFocusReason);
            // button() is the one that caused the event and buttons() the set held down, so a left
            // press counts as one even while another button is held.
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
            if (e->button() == Qt::LeftButton) leftDoubleClick(e->position().toPoint(), e->buttons(), e->modifiers());
            return true;
        }
        case QEvent::ContextMenu: {
            auto* e = static_cast<QContextMenuEvent*>(event);
            // A request made with the mouse is swallowed, because the right button's release opens
            // the menu and letting both through could open it twice. The keyboard's request has no
            // such release and opens it here.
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
        case QEvent::FocusIn: view_.showScale(); return false;
        case QEvent::FocusOut:
            // A context menu of the map's own keeps the map in charge.
            if (const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason(); why != Qt::PopupFocusReason)
                focusLost(why == Qt::ActiveWindowFocusReason);
            return false;
        case QEvent::Leave: context_.clearHoverLabel(); return false;
        default: return false;
    }
}

// ---- hover ----

bool WatershedEditController::elementAt(QPoint p) {
    // The results of the last search are cleared first, so a miss leaves no element from an
    // earlier position.
    hoverHillslope_ = hoverChannel_ = hoverImpoundment_ = hoverPivot_ = false;
    hoveredHillslope_ = nullptr;
    hoveredChannel_ = nullptr;
    hoveredImpoundment_ = nullptr;
    hoveredPivot_ = nullptr;
    hoveredObject_ = nullptr;
    view_.setFeedbackPen(kGreen);
    const MapSurface dc = context_.mapDC();
    MapObject* hit = nullptr;
    MapObject* s = context_.selected();
    // The selected object wins over others under the point: with hit already set, the loop below
    // does not run.
    if (s && s->hitTest(p.x(), p.y(), dc)) hit = s;
    const auto& objects = context_.state().objects();
    for (auto it = objects.begin(); !hit && it != objects.end(); ++it)
        if ((*it)->hitTest(p.x(), p.y(), dc)) hit = it->get();
    if (!hit) return false;
    hoveredObject_ = hit;
    // The flag and the pointer that match the type code are set. An unknown code still counts as a
    // hit, with hoveredObject_ alone to show for it.
    switch (hit->getTypeCode()) {
        case 'h': hoverHillslope_ = true; hoveredHillslope_ = hit->getHillslope(); break;
        case 'c': hoverChannel_ = true; hoveredChannel_ = hit->getChannel(); break;
        case 'i': hoverImpoundment_ = true; hoveredImpoundment_ = hit->getImpoundment(); break;
        case 'p': hoverPivot_ = true; hoveredPivot_ = hit->getPivot(); break;
        default: break;
    }
    return true;
}

// Builds the label from the object's type; an object whose element is missing gives an empty text.
std::string WatershedEditController::hoverTextOf(const MapObject& o) const {
    switch (o.getTypeCode()) {
        case 'c': return o.getLabel() + "-" + o.getDefinitionName();
        case 'i': return o.getImpoundment() ? o.getImpoundment()->displayLabel() + "-" + o.getDefinitionName() : "";
        case 'p': return o.getPivot() ? o.getPivot()->name() + "-" + o.getPivot()->title() : "";
        case 'h': {
            const WsHillslope* h = o.getHillslope();
            if (!h) return "";
            using Layer = WatershedMapState::Layer;
            const Layer layer = context_.state().layer();
            // On these two layers the label names the files in use: a hillslope named H3 with
            // corn.rot and hay.rot as its managements gives H3-corn+hay. Without a project the
            // file label below is used.
            if ((layer == Layer::Management || layer == Layer::Soil) && h->getProject()) {
                const project& p = *h->getProject();
                return h->name() + "-" + baseNames(layer == Layer::Management ? p.managementBreaks() : p.soilBreaks());
            }
            // Number 3 with the file label corn gives H3-corn.
            return trov::strprintf("H%d-%s", h->number(), h->fileLabel().c_str());
        }
        default: return "";
    }
}

// Goes from the element under the cursor to the selected object and then to the decorations. A
// later step may set the cursor again, so the last match decides its shape. The last two steps
// also run for a point outside the client rectangle.
void WatershedEditController::hover(QPoint p) {
    if (context_.clientRect().contains(p)) {
        if (elementAt(p)) {
            context_.setCursor(Qt::PointingHandCursor);
            // The label starts 15 pixels above the cursor: at (100, 80) it is placed at (100, 65).
            context_.showHoverLabel(p - QPoint(0, 15), hoverTextOf(*hoveredObject_));
        } else {
            context_.clearHoverLabel();
            context_.setCursor(Qt::ArrowCursor);
            // Both shapes are taken away, since the element last under the cursor may have been
            // shown with either.
            view_.drawFeedbackRect(std::nullopt);
            view_.drawFeedbackOutline4(std::nullopt);
        }
    }
    selectionHover(p);
    decorationsHover(p);
}

// The flag comes from the focus reason: it is true when the whole window stopped being the active
// one, and false when the focus went elsewhere for another reason.
void WatershedEditController::focusLost(bool toAnotherWindow) {
    context_.clearHoverLabel();
    view_.hideCoordinates();
    // A run's progress, the summary or a box takes the focus to a window of its
    // own: the map is still the frame's active one and keeps its scale.
    if (!toAnotherWindow) view_.hideScale();
}

void WatershedEditController::selectionHover(QPoint p) {
    MapObject* s = context_.selected();
    if (!s) return;
    // A handle settles the cursor shape and ends the step, so the corners and edges of an outline
    // are not tested then.
    if (s->hitHandle(p.x(), p.y(), true)) {
        context_.setCursor(Qt::SizeAllCursor);
        return;
    }
    if (!s->hitTest(p.x(), p.y(), context_.mapDC())) return;
    // elementAt has not run for a point outside the client rectangle, so the flag is set here as
    // well.
    switch (s->getTypeCode()) {
        case 'c': hoverChannel_ = true; break;
        case 'h': hoverHillslope_ = true; break;
        case 'i': hoverImpoundment_ = true; break;
        case 'p': hoverPivot_ = true; break;
        default: hoverImpoundment_ = hoverHillslope_ = hoverChannel_ = false; break;
    }
    // The outline is tested in map coordinates, so the cursor's map point is passed instead of the
    // widget point p.
    vertices_.hover(cursorMapPoint_);
}

void WatershedEditController::decorationsHover(QPoint p) {
    // The decorations sit at fixed places in the widget, so they are tested with widget points.
    // The compass is a circle: an offset of (6, 8) gives the distance 10, a hit when the radius is
    // larger than that.
    const QPoint d = p - map_decorations::kCompassCentre;
    hoverCompass_ = static_cast<int>(std::sqrt(static_cast<double>(d.x()) * d.x() + static_cast<double>(d.y()) * d.y())) <
                    map_decorations::kCompassRadius;
    // The icon's box is 32 pixels square with its left edge at half the width: in a client area
    // 400 wide it covers x from 200 to 231 and y from 30 to 61.
    const int left = context_.clientRect().width() / 2;
    hoverClimateIcon_ = p.x() >= left && p.x() < left + 32 && p.y() >= 30 && p.y() < 62;
    // This comes last, so a decoration lying over an element shows the pointing hand even where a
    // handle had set another shape.
    if (hoverCompass_ || hoverClimateIcon_) context_.setCursor(Qt::PointingHandCursor);
}
