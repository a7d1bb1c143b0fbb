/*
 * Carries out the map's commands on one element: sizes, editors, display mode, outline corners and
 * deletion. Apart from the pivot command, which takes the hovered object, they work on
 * state_.selected() and return without effect when it is missing or of the wrong kind. An edit
 * that goes through changes the element first, then its drawn shape, and then repaints the map.
 * Deleting a channel or an impoundment is left to ElementDeletion, which works on the view through
 * the Host methods implemented here, while a hillslope is removed here directly.
 * changeChannelLength and undoChannelLength share savedChannelLength_, where 0 means there is
 * nothing to undo.
 */
#include "desktop/watershed/elements/ElementEditor.h"

#include <QDialog>
#include <QWidget>

#include <optional>

#include "desktop/common/CSectLenDlg.h"
#include "desktop/common/Units.h"
#include "desktop/map/objects/CChannelObject.h"
#include "desktop/map/editors/CImpoundDlg.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/map/objects/PivotObject.h"
#include "desktop/watershed/MapWindow.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "desktop/watershed/elements/ChannelLengthMatch.h"
#include "desktop/watershed/elements/WatershedHillslopeWindows.h"
#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/session/Session.h"
#include "engine/projects/watershed/NetworkRelink.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Reporter.h"

namespace {

// Both limits are in metres. This one bounds widths as well as lengths.
constexpr float kLongestElement = 10000.0f;
constexpr float kLargestPivotRadius = 1000.0f;

// The length dialog on a value in metres, named as the quantity it asks for; the accepted value in metres.
std::optional<float> askSize(QWidget* parent, bool metric, float metres, float limit, const std::string& caption,
                             const std::string& title, const QString& quantity = QStringLiteral("Length")) {
    CSectLenDlg dialog(metric ? 0 : 1, parent);
    dialog.setTitle(title);
    dialog.setQuantity(quantity);
    // Without metric units the value is shown in feet, so a width of 100 m is handed over as about
    // 328.
    dialog.setLength(metric ? metres : metersToFeet(metres), limit, caption);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.getLength();
}

// Both casts give null for a null object as well as for another kind, so callers can pass the
// selection unchecked and test once.
HillslopeObject* asHillslope(MapObject* o) { return dynamic_cast<HillslopeObject*>(o); }
CChannelObject* asChannel(MapObject* o) { return dynamic_cast<CChannelObject*>(o); }

}  // namespace

ElementEditor::ElementEditor(MapWindow& window, WatershedMapState& state, WatershedHillslopeWindows& hillslopeWindows,
                             ViewModeShared viewModeShared, ChannelEditor channelEditor)
    : window_(window),
      state_(state),
      hillslopeWindows_(hillslopeWindows),
      viewModeShared_(std::move(viewModeShared)),
      channelEditor_(std::move(channelEditor)) {}

void ElementEditor::redraw() {
    window_.requestRedraw(MapWindow::RedrawAll);
    window_.repaintMap();
}

void ElementEditor::setSelectedObject(MapObject* object) {
    // When select reports false, neither the side panel nor the map is touched.
    if (!state_.select(object)) return;
    window_.updateLayoutView();
    redraw();
}

// The caller owns the result, and dropping it destroys the object. An object that is not in the
// list gives null and leaves the document unmarked.
std::unique_ptr<MapObject> ElementEditor::removeMapObject(MapObject* object) {
    if (!state_.holds(object)) return nullptr;
    window_.markChanged();
    return state_.take(object);
}

// ---- sizes ----

void ElementEditor::changeHillslopeWidth() {
    WsHillslope* h = state_.selected() ? state_.selected()->getHillslope() : nullptr;
    if (!h) return;
    const auto width =
        askSize(&window_.viewWidget(), window_.isMetric(), h->base(), kLongestElement, "", "Change Hillslope Width", "Width");
    if (!width) return;
    h->setWidth(*width);
    // The outline is rebuilt only after the new width is set, so that it is drawn from the new
    // size.
    state_.selected()->resetPolygonToRectangle();
    window_.repaintMap();
    window_.markChanged();
}

void ElementEditor::changeHillslopeLength() {
    WsHillslope* h = state_.selected() ? state_.selected()->getHillslope() : nullptr;
    if (!h) return;
    const auto length = askSize(&window_.viewWidget(), window_.isMetric(), h->height(), kLongestElement,
                                "Hilllength limited to 10000m", "Change Hillslope Length");
    if (!length) return;
    h->setLength(*length);
    // The object is recomputed from the new length before its outline is reset, and only then does
    // an open hillslope window get the length. Without such a window passLength does nothing.
    state_.selected()->recompute(0);
    state_.selected()->resetPolygonToRectangle();
    hillslopeWindows_.passLength(*h);
    window_.markChanged();
    window_.repaintMap();
}

void ElementEditor::changeChannelLength() {
    CChannelObject* object = asChannel(state_.selected());
    if (!object || !object->getChannel()) return;
    // The old length is stored before anything changes, because undoChannelLength has no other
    // source for it.
    savedChannelLength_ = object->getChannel()->length();
    const auto length = askSize(&window_.viewWidget(), window_.isMetric(), savedChannelLength_, kLongestElement,
                                "Channel length limited to 10000m", "Change Channel Length");
    if (!length) return;
    // The side hillslope is looked up at the tail point as it stands before setLength, so this
    // step has to stay ahead of the change.
    channel_length_match::decide(channel_length_match::sideHillslopeAt(state_.objects(), object->getTailPoint(),
                                                                 channel_length_match::Ends::HeadTail),
                                 &window_.viewWidget());
    object->setLength(MapSurface(nullptr, state_.transform()), *length);
    window_.markChanged();
    redraw();
    // The channel is already redrawn at its new length when the question appears. If 120 m became
    // 150 m, answering no puts back 120, while yes keeps 120 stored for a later undo.
    if (!trov::askYesNo("Keep Setting?", "Do you want to use this new channel length\n and watershed configuration?"))
        undoChannelLength();
}

void ElementEditor::undoChannelLength() {
    CChannelObject* object = asChannel(state_.selected());
    // Only a positive stored length can be restored, and a selection that is not a channel leaves
    // the stored value in place.
    if (!(savedChannelLength_ > 0) || !object || !object->getChannel()) return;
    object->setLength(MapSurface(nullptr, state_.transform()), savedChannelLength_);
    window_.markChanged();
    // Clearing the value makes the undo work once; a second call stops at the test above.
    savedChannelLength_ = 0;
    redraw();
}

void ElementEditor::changeChannelWidth() {
    WsChannel* c = state_.selected() ? state_.selected()->getChannel() : nullptr;
    if (!c) return;
    const auto width =
        askSize(&window_.viewWidget(), window_.isMetric(), c->width(), kLongestElement, "", "Change Channel Width", "Width");
    if (!width) return;
    c->setWidth(*width);
    window_.markChanged();
    window_.repaintMap();
}

void ElementEditor::changePivotSize(MapObject* hoveredPivot) {
    // Works on the pivot under the pointer, not on the selection, and a null object is allowed.
    CenterPivot* pivot = hoveredPivot ? hoveredPivot->getPivot() : nullptr;
    if (!pivot) return;
    const auto radius = askSize(&window_.viewWidget(), window_.isMetric(), pivot->radius(), kLargestPivotRadius,
                                "Pivot radius limited to 1000m", "Change Pivot Radius", "Radius");
    if (!radius) return;
    pivot->setRadius(*radius);
    hoveredPivot->recompute(0);
    redraw();
    window_.markChanged();
}

// ---- editors ----

void ElementEditor::editChannel() {
    CChannelObject* object = asChannel(state_.selected());
    WsChannel* c = object ? object->getChannel() : nullptr;
    if (!c) return;
    // The editor changes the channel in place. An empty callback is skipped, and the steps below
    // still run.
    if (channelEditor_) channelEditor_(*c);
    // Read back from the channel after the editor returns, so the defaults follow the channel's
    // present values even when nothing was edited.
    channelDefaults_.width = c->width();
    channelDefaults_.definition = c->definitionName();
    channelDefaults_.soil = c->soilName();
    channelDefaults_.slope = c->profileFileName();
    object->recomputeTail();
    redraw();
    window_.updateLayoutView();
}

void ElementEditor::editHillslope() {
    WsHillslope* h = state_.selected() ? state_.selected()->getHillslope() : nullptr;
    if (h) hillslopeWindows_.edit(*h);
}

void ElementEditor::editImpoundmentRecord() {
    WsImpoundment* impoundment = state_.selected() ? state_.selected()->getImpoundment() : nullptr;
    ImpoundDB* database = gDatabaseManager ? gDatabaseManager->getImpoundDB() : nullptr;
    if (!impoundment || !database) return;
    std::vector<std::string> names;
    // The database hands out names one after another, so the walk has to begin with
    // firstRecordName and ends at the first empty result.
    for (auto name = database->firstRecordName(); name; name = database->nextRecordName()) names.push_back(*name);
    const std::string key = impoundment->definition();
    // The impoundment's key is turned into a record name first. With no name, or an empty one, the
    // message shows the raw key and the dialog does not open.
    const std::optional<std::string> record = WsImpoundment::definitionName(key);
    if (!record || record->empty()) {
        trov::showInfoBox(key, "Impoundmet record not found");
        return;
    }
    CImpoundDlg dialog(*record, std::move(names), window_.isMetric(), nullptr);
    dialog.exec();
}

// ---- hillslope display and outline ----

void ElementEditor::viewHillslopeAs(int mode) {
    HillslopeObject* object = asHillslope(state_.selected());
    if (!object || object->getViewMode() == mode) return;
    object->setViewMode(mode);
    // A mode other than polygon is passed on at once, without looking at the other hillslopes.
    if (mode != HillslopeObject::kPolygon) {
        viewModeShared_(mode);
    } else {
        // Polygon mode is passed on only when no hillslope is left in another mode. The selected
        // one was switched above and counts: with three hillslopes, switching the second stays
        // local and switching the third is reported.
        bool all = true;
        for (const auto& o : state_.objects())
            if (auto* h = asHillslope(o.get()); h && h->getViewMode() != HillslopeObject::kPolygon) all = false;
        if (all) viewModeShared_(HillslopeObject::kPolygon);
    }
    redraw();
}

void ElementEditor::addVertex(QPoint mapPoint) {
    HillslopeObject* object = asHillslope(state_.selected());
    // Corners can be edited only while the outline is shown as a polygon.
    if (!object || object->getViewMode() != HillslopeObject::kPolygon) return;
    object->polygon().insertVertexOnEdge(mapPoint.x(), mapPoint.y(), 0);
    // The length is derived from the area of the changed outline, so it must follow the insertion;
    // the polygon is stored after that.
    object->setLengthFromPolygonArea();
    object->storePolygon();
    window_.markChanged();
    object->polygon().updateBounds();
    redraw();
}

void ElementEditor::deleteVertex(QPoint mapPoint) {
    HillslopeObject* object = asHillslope(state_.selected());
    if (!object || object->getViewMode() != HillslopeObject::kPolygon) return;
    QPoint vertex;
    // A click with no corner near it ends here and changes nothing.
    if (!object->polygon().findVertexNear(mapPoint.x(), mapPoint.y(), &vertex)) return;
    // Deletes at the position of the corner that was found, not at the click, which may lie beside
    // it.
    object->polygon().deleteVertexAt(vertex.x(), vertex.y());
    object->setLengthFromPolygonArea();
    object->storePolygon();
    window_.markChanged();
    window_.updateLayoutView();
    redraw();
}

// ---- deletion ----

ProjectNet& ElementEditor::project() { return *window_.getProject(); }
// Moves the selection without updating the panel or the map, unlike setSelectedObject; refresh
// does both.
void ElementEditor::setSelection(MapObject* object) { state_.select(object); }
MapObject* ElementEditor::outlet() const { return state_.outlet(); }
void ElementEditor::setOutlet(MapObject* object) { state_.setOutlet(object); }

void ElementEditor::refresh() {
    window_.updateLayoutView();
    redraw();
}

void ElementEditor::deleteChannel() {
    // The project is tested here because project() dereferences it without a check.
    if (!window_.getProject() || !state_.selected() || state_.selected()->getTypeCode() != 'c') return;
    // The deletion object lives for this one call and keeps only a reference to this editor.
    ElementDeletion(*this).deleteChannel(*state_.selected());
}

void ElementEditor::deleteImpoundment() {
    if (!window_.getProject() || !state_.selected() || state_.selected()->getTypeCode() != 'i') return;
    ElementDeletion(*this).deleteImpoundment(*state_.selected());
}

void ElementEditor::deleteSelectedObject() {
    if (!state_.selected()) return;
    // Objects with any other type code are left alone.
    switch (state_.selected()->getTypeCode()) {
        case 'c': deleteChannel(); break;
        case 'i': deleteImpoundment(); break;
        case 'h': deleteHillslope(); break;
        default: break;
    }
}

void ElementEditor::deleteHillslope() {
    MapObject* object = state_.selected();
    ProjectNet* net = window_.getProject();
    if (!net || !object || !object->getHillslope()) return;
    if (!trov::askYesNo(object->getName(), "Remove hillslope?")) return;
    window_.markChanged();
    WsHillslope* hillslope = object->getHillslope();
    // The window is closed while the object is still in the list, because takeBack finds the
    // element of a closing window by searching that list.
    hillslopeWindows_.close(*hillslope);
    MapObject* downstream = object->getDownstream();
    // Stays empty when the downstream object does not link back to this one; then no link or node
    // slot is cleared.
    std::optional<ElementDeletion::Slot> slot;
    if (downstream)
        for (auto s : {ElementDeletion::Slot::Right, ElementDeletion::Slot::Top, ElementDeletion::Slot::Left})
            if (ElementDeletion::link(*downstream, s) == object) slot = s;
    // Holding the object here keeps it alive until the links, the node slot and the hillslope
    // itself are dealt with.
    std::unique_ptr<MapObject> taken = removeMapObject(object);
    // The selection moves downstream, or to nothing when the hillslope has no downstream object.
    state_.select(downstream);
    if (downstream && slot) {
        if (*slot == ElementDeletion::Slot::Right) downstream->setRightLink(nullptr);
        if (*slot == ElementDeletion::Slot::Top) downstream->setTopLink(nullptr);
        if (*slot == ElementDeletion::Slot::Left) downstream->setLeftLink(nullptr);
        // The network node names its inputs separately from the map object, so the same slot is
        // cleared in both to keep them in step.
        if (NetworkNode* node = downstream->getNode()) network_relink::clearSlot(*node, *slot);
    }
    net->removeHillslope(hillslope);
    // The map object is destroyed after its hillslope has left the project and before the view is
    // refreshed.
    taken.reset();
    refresh();
}
