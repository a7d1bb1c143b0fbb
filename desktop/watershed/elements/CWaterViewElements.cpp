// The element commands of the watershed map: sizes through the length
// dialog, the undo of a channel length, the element editors, the hillslope
// display mode and outline corners, and the watershed's direction. Members
// of the map view; the element menus and the document's routing call them.

#include <QDialog>
#include <QWidget>

#include <optional>

#include "desktop/common/CSectLenDlg.h"
#include "desktop/common/Units.h"
#include "desktop/map/CChanEditor.h"
#include "desktop/map/CChannelObject.h"
#include "desktop/map/CCompass.h"
#include "desktop/map/HillslopeObject.h"
#include "desktop/map/MapObject.h"
#include "desktop/map/PivotObject.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/elements/ChannelLengthMatch.h"
#include "desktop/watershed/elements/ElementCommands.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Reporter.h"

namespace {

// Both limits are in metres, matching the 10000m and 1000m named in the dialogs' texts.
constexpr float kLongestElement = 10000.0f;
constexpr float kLargestPivotRadius = 1000.0f;

// The length dialog on a value in metres, named as the quantity it asks for; the accepted value in metres.
std::optional<float> askSize(QWidget* parent, bool metric, float metres, float limit, const std::string& caption,
                             const std::string& title, const QString& quantity = QStringLiteral("Length")) {
    // Unit 0 is metres and 1 is feet. Only the starting value is converted for display: 100 m
    // opens as about 328 ft. Cancelling gives no value, which callers take as leaving everything
    // as it was.
    CSectLenDlg dialog(metric ? 0 : 1, parent);
    dialog.setTitle(title);
    dialog.setQuantity(quantity);
    dialog.setLength(metric ? metres : metersToFeet(metres), limit, caption);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.getLength();
}

// A null object gives null here and in asChannel, so callers can pass the selection without
// testing it and check the result once.
HillslopeObject* asHillslope(MapObject* o) { return dynamic_cast<HillslopeObject*>(o); }
CChannelObject* asChannel(MapObject* o) { return dynamic_cast<CChannelObject*>(o); }

}  // namespace

void CWaterView::setSelectedObject(MapObject* object) {
    // When the state reports false, nothing is laid out or redrawn.
    if (!state_.select(object)) return;
    updateLayoutView();
    requestRedraw(RedrawAll);
    repaintMap();
}

// Returns true for every id it knows, even if the command found nothing to work on or the user
// cancelled. Most commands work on the selection; the pivot size and the channel imports of soil,
// slope and definition take the hovered element, and only the vertex commands use the point.
bool CWaterView::onElementCommand(int id, MapObject* hovered, QPoint cursorMapPoint) {
    using namespace element_cmd;
    switch (id) {
        case HillslopeWidth: changeHillslopeWidth(); return true;
        case HillslopeLength: changeHillslopeLength(); return true;
        case ChannelLength: changeChannelLength(); return true;
        case ChannelWidth: changeChannelWidth(); return true;
        case PivotSize: changePivotSize(hovered); return true;
        case Undo: undoChannelLength(); return true;
        case ChannelViewEdit: editChannel(); return true;
        case HillslopeViewEdit: editHillslope(); return true;
        case ViewAsRect: viewHillslopeAs(HillslopeObject::kRectangle); return true;
        case ViewAsPolygon: viewHillslopeAs(HillslopeObject::kPolygon); return true;
        case ViewAsPoint: viewHillslopeAs(HillslopeObject::kPoint); return true;
        case AddVertex: addVertex(cursorMapPoint); return true;
        case DeleteVertex: deleteVertex(cursorMapPoint); return true;
        case SetDirection: chooseDirection(); return true;
        case DeleteHillslope: deleteHillslope(); return true;
        case DeleteChannel: deleteChannel(); return true;
        case DeleteImpoundment: deleteImpoundment(); return true;
        case ImpoundmentViewEdit: editImpoundmentRecord(); return true;
        case PivotViewEdit:
        case PivotDelete: return true;  // a pivot has no editor and is not deleted here
        case ImportHillslope: importHillslope(); return true;
        case ImportClimate: importClimate(); return true;
        case ImportSoil: importChannelSoil(hovered); return true;
        case ImportSlope: importChannelSlope(hovered); return true;
        case ImportChannel: importChannelDefinition(hovered); return true;
        case ImportImpoundment: importImpoundmentDefinition(); return true;
        case ClimateViewEdit: editClimate(); return true;
        case ImportImage: importBackgroundImage(); return true;
        default: return false;
    }
}

// ---- sizes ----

void CWaterView::changeHillslopeWidth() {
    WsHillslope* h = state_.selected() ? state_.selected()->getHillslope() : nullptr;
    if (!h) return;
    const auto width = askSize(this, metric_, h->base(), kLongestElement, "", "Change Hillslope Width", "Width");
    if (!width) return;
    h->setWidth(*width);
    // A new size discards an outline shaped by hand: it goes back to a rectangle.
    state_.selected()->resetPolygonToRectangle();
    repaintMap();
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
}

void CWaterView::changeHillslopeLength() {
    WsHillslope* h = state_.selected() ? state_.selected()->getHillslope() : nullptr;
    if (!h) return;
    const auto length =
        askSize(this, metric_, h->height(), kLongestElement, "Hilllength limited to 10000m", "Change Hillslope Length");
    if (!length) return;
    // The length is set first, since the object's recomputation and the outline must follow it.
    // The hillslope's window, if there is one, is then told, so it does not go on showing the old
    // length.
    h->setLength(*length);
    state_.selected()->recompute(0);
    state_.selected()->resetPolygonToRectangle();
    passLengthToHillslopeWindow(*h);
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    repaintMap();
}

void CWaterView::changeChannelLength() {
    CChannelObject* object = asChannel(state_.selected());
    if (!object || !object->getChannel()) return;
    // Taken before the dialog because undoChannelLength sets it back once the new length has
    // replaced it.
    savedChannelLength_ = object->getChannel()->length();
    const auto length = askSize(this, metric_, savedChannelLength_, kLongestElement,
                                "Channel length limited to 10000m", "Change Channel Length");
    if (!length) return;
    // Must come before setLength: the side hillslope is looked up at the channel's present tail,
    // and a new length moves that point.
    channel_length_match::decide(channel_length_match::sideHillslopeAt(state_.objects(), object->getTailPoint()), this);
    // The surface has no painter and nothing is drawn with it; it only supplies the map's
    // transform to the length change.
    object->setLength(MapSurface(nullptr, state_.transform()), *length);
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    requestRedraw(RedrawAll);
    repaintMap();
    // The new length is already applied and a redraw requested when this is asked, so the user can
    // judge it on the map. With 100 m changed to 150 m, a no puts back 100 m through
    // undoChannelLength.
    if (!trov::askYesNo("Keep Setting?", "Do you want to use this new channel length\n and watershed configuration?"))
        undoChannelLength();
}

void CWaterView::undoChannelLength() {
    CChannelObject* object = asChannel(state_.selected());
    // Zero means there is nothing to undo. It is set again below, so a second Undo in a row
    // returns here without touching the channel.
    if (!(savedChannelLength_ > 0) || !object || !object->getChannel()) return;
    object->setLength(MapSurface(nullptr, state_.transform()), savedChannelLength_);
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    savedChannelLength_ = 0;
    requestRedraw(RedrawAll);
    repaintMap();
}

void CWaterView::changeChannelWidth() {
    WsChannel* c = state_.selected() ? state_.selected()->getChannel() : nullptr;
    if (!c) return;
    const auto width = askSize(this, metric_, c->width(), kLongestElement, "", "Change Channel Width", "Width");
    if (!width) return;
    c->setWidth(*width);
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    repaintMap();
}

void CWaterView::changePivotSize(MapObject* hoveredPivot) {
    // Unlike the other sizes, this one takes the element under the cursor and not the selection;
    // an object without a pivot is ignored.
    CenterPivot* pivot = hoveredPivot ? hoveredPivot->getPivot() : nullptr;
    if (!pivot) return;
    const auto radius =
        askSize(this, metric_, pivot->radius(), kLargestPivotRadius, "Pivot radius limited to 1000m", "Change Pivot Radius",
                "Radius");
    if (!radius) return;
    pivot->setRadius(*radius);
    // The drawn object is brought into line with the new radius before the redraw is requested.
    hoveredPivot->recompute(0);
    requestRedraw(RedrawAll);
    repaintMap();
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
}

// ---- editors ----

void CWaterView::installChannelEditorNotice() {
    // The static initializer runs once however many views call this, so the one notice serves them
    // all. That is why the lambda captures nothing and works on the view it is handed.
    static const bool installed = [] {
        CChanEditor::setViewNotice([](CWaterView& view, WsChannel& channel, bool lengthChanged, bool changed) {
            // A new length moves what hangs on the channel's tail and may size its side hillslopes.
            if (lengthChanged)
                if (WatershedEditController* map = WatershedEditController::of(view)) map->matchHillslopeLengthToChannel(&channel);
            if (changed)
                if (CWaterDoc* doc = view.getDocument()) doc->setModifiedAndRefresh();
            view.updateLayoutView();
        });
        return true;
    }();
    static_cast<void>(installed);
}

void CWaterView::editChannel() {
    CChannelObject* object = asChannel(state_.selected());
    WsChannel* c = object ? object->getChannel() : nullptr;
    if (!c) return;
    {
        // The inner block destroys the editor before the channel's values are read below, so
        // nothing of the dialog is left by then.
        CChanEditor editor(*c, metric_, this, this);
        editor.exec();
    }
    // Whatever the editor was closed with, the channel's present width, definition, soil and slope
    // become the view's channel defaults; the result of exec is not asked.
    channelDefaults_.width = c->width();
    channelDefaults_.definition = c->definitionName();
    channelDefaults_.soil = c->soilName();
    channelDefaults_.slope = c->profileFileName();
    // Done before the redraw, so the tail is drawn from the channel as the editor left it.
    object->recomputeTail();
    requestRedraw(RedrawAll);
    repaintMap();
    updateLayoutView();
}

// ---- hillslope display and outline ----

void CWaterView::viewHillslopeAs(int mode) {
    HillslopeObject* object = asHillslope(state_.selected());
    // Choosing the mode already in force ends here, without a redraw.
    if (!object || object->getViewMode() == mode) return;
    object->setViewMode(mode);
    // Point and rectangle become the view's mode as soon as one hillslope takes them. Polygon does
    // so only when every hillslope on the map shows it: with three hillslopes and one still a
    // rectangle, the mode stays; switching that last one changes it.
    if (mode != HillslopeObject::kPolygon) {
        hillslopeViewMode_ = mode;
    } else {
        // The object already has its new mode at this point, so it counts in the search and needs
        // no special case.
        bool all = true;
        for (const auto& o : state_.objects())
            if (auto* h = asHillslope(o.get()); h && h->getViewMode() != HillslopeObject::kPolygon) all = false;
        if (all) hillslopeViewMode_ = HillslopeObject::kPolygon;
    }
    requestRedraw(RedrawAll);
    repaintMap();
}

void CWaterView::addVertex(QPoint mapPoint) {
    HillslopeObject* object = asHillslope(state_.selected());
    // Corners can be changed only while the hillslope is shown as a polygon; in the other modes
    // the command does nothing.
    if (!object || object->getViewMode() != HillslopeObject::kPolygon) return;
    // The order matters: the corner goes in first, then the hillslope's length is taken from the
    // changed area, and then the outline is stored. Storing earlier would keep the outline without
    // the new corner.
    object->polygon().insertVertexOnEdge(mapPoint.x(), mapPoint.y(), 0);
    object->setLengthFromPolygonArea();
    object->storePolygon();
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    object->polygon().updateBounds();
    requestRedraw(RedrawAll);
    repaintMap();
}

void CWaterView::deleteVertex(QPoint mapPoint) {
    HillslopeObject* object = asHillslope(state_.selected());
    if (!object || object->getViewMode() != HillslopeObject::kPolygon) return;
    QPoint vertex;
    // With no corner near the point nothing changes and the document is not marked as modified.
    if (!object->polygon().findVertexNear(mapPoint.x(), mapPoint.y(), &vertex)) return;
    // Deletes by the found corner's own coordinates, as the click only has to be near it.
    object->polygon().deleteVertexAt(vertex.x(), vertex.y());
    object->setLengthFromPolygonArea();
    object->storePolygon();
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    updateLayoutView();
    requestRedraw(RedrawAll);
    repaintMap();
}

// ---- the watershed's direction ----

void CWaterView::chooseDirection() {
    // The compass starts from the project's orientation, so there must be a project; cancelling
    // leaves the direction as it is.
    if (!watershedProject_) return;
    CCompass compass(watershedProject_->orientation(), this);
    if (compass.exec() != QDialog::Accepted) return;
    // The direction is saved with the watershed: closing without saving asks.
    setDirection(compass.getDirection());
}
