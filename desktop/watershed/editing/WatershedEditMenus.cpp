// The map's right-click menus by what lies under the cursor, their enabling,
// and the commands that add an element joined to the selected one.

#include <QAction>
#include <QMenu>

#include "desktop/common/CommandIds.h"
#include "desktop/map/objects/CChannelObject.h"
#include "desktop/map/objects/ImpoundObject.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/WatershedCommands.h"
#include "desktop/watershed/editing/ContextMenuRules.h"
#include "desktop/watershed/editing/EditCommandIds.h"
#include "desktop/watershed/editing/MapEditWindow.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "desktop/watershed/elements/ElementCommands.h"

namespace {

using namespace map_menu;
namespace ec = element_cmd;

// An item of a menu; id 0 for the items that do nothing.
QAction* item(QMenu& menu, const char* text, int id, bool enabled = true, std::optional<bool> checked = {}) {
    // The id rides in the action's data. contextMenu reads it back after a choice and gray matches
    // on it, so an item without one could not be run or grayed.
    QAction* a = menu.addAction(QString::fromLatin1(text));
    a->setData(id);
    a->setEnabled(enabled);
    // No value leaves a plain item, while false still makes it checkable and shows it unticked.
    // Callers therefore pass a value only for items that have an on and off state.
    if (checked) {
        a->setCheckable(true);
        a->setChecked(*checked);
    }
    return a;
}

// The three are shown disabled and carry id 0, so they hold their place in the element menus
// without leading to a command.
void editItems(QMenu& menu) {
    for (const char* text : {"Cut", "Copy", "Paste"}) item(menu, text, 0, false);
}

// The Add Channel popup of the channel and impoundment menus.
void addChannelItems(QMenu& menu, int centre, int left, int right, int outlet) {
    // The caller passes the ids because the same four places lead to different commands: onCommand
    // starts the band from a channel's points or from an impoundment's, depending on the id. The
    // popup belongs to the menu and goes with it.
    QMenu* chan = menu.addMenu(QStringLiteral("Add Channel"));
    item(*chan, "On Top (Center Inlet)", centre);
    item(*chan, "On Top (Left Inlet)", left);
    item(*chan, "On Top (Right Inlet)", right);
    item(*chan, "On Bottom (Outlet)", outlet);
}

// Goes down into the popups first, then tests the action itself. It only disables, so an item
// created disabled stays so whatever the set holds. A popup's own action has no data and reads as
// 0: an id 0 in the set would gray every popup title along with the items that do nothing.
void gray(QMenu& menu, const std::set<int>& ids) {
    for (QAction* a : menu.actions()) {
        if (a->menu()) gray(*a->menu(), ids);
        if (ids.count(a->data().toInt())) a->setEnabled(false);
    }
}

}  // namespace

// Works from the hover flags, the selection and contextPoint_, which rightButtonDown brings up to
// date, so that handler has to run first. The branches are tried in order and the first flag that
// is set decides the menu: a climate icon lying over a hillslope gives the climate menu. The
// caller owns the result.
std::unique_ptr<QMenu> WatershedEditController::buildContextMenu() {
    if (hoverCompass_) return nullptr;
    auto menu = std::make_unique<QMenu>(&view_.viewWidget());
    MapObject* s = context_.selected();
    if (hoverClimateIcon_) {
        item(*menu, "View/Edit", ec::ClimateViewEdit);
        item(*menu, "Import", ec::ImportClimate);
    } else if (hoverHillslope_) {
        // contextPoint_ is in device pixels and the rules take a map point, hence the division.
        // QPoint rounds here where mouseMove cuts off: x 301 at zoom 2 gives 151, against 150 in
        // cursorMapPoint_.
        const HillslopeItems h = hillslopeItems(s, contextPoint_ / context_.state().zoom());
        item(*menu, "Import Hillslope", ec::ImportHillslope);
        item(*menu, "View/Edit", ec::HillslopeViewEdit);
        editItems(*menu);
        item(*menu, "Delete", ec::DeleteHillslope);
        item(*menu, "Change Length", ec::HillslopeLength);
        item(*menu, "Change Width", ec::HillslopeWidth, h.changeWidth);
        item(*menu, "View As Point", ec::ViewAsPoint, h.viewAsPoint, h.pointTicked);
        item(*menu, "View As Rect", ec::ViewAsRect, h.viewAsRect, h.rectTicked);
        // Polygon is either a ticked popup holding the corner commands or a plain item that
        // switches to that mode. The popup's title is no command itself: contextMenu drops a
        // chosen action that has a menu.
        if (h.polygonPopup) {
            QMenu* polygon = menu->addMenu(QStringLiteral("View As Polygon"));
            polygon->menuAction()->setCheckable(true);
            polygon->menuAction()->setChecked(true);
            item(*polygon, "Add Vertex", ec::AddVertex, h.addVertex);
            item(*polygon, "Deletet Vertex", ec::DeleteVertex, h.deleteVertex);
        } else {
            item(*menu, "View As Polygon", ec::ViewAsPolygon, h.viewAsPolygon, h.polygonTicked);
        }
    } else if (hoverChannel_) {
        item(*menu, "Import Channel", ec::ImportChannel);
        item(*menu, "Import Soil", ec::ImportSoil);
        item(*menu, "Import Slope", ec::ImportSlope);
        item(*menu, "View/Edit", ec::ChannelViewEdit);
        editItems(*menu);
        item(*menu, "Delete", ec::DeleteChannel);
        item(*menu, "Change Length", ec::ChannelLength);
        item(*menu, "Change Width", ec::ChannelWidth);
        QMenu* hill = menu->addMenu(QStringLiteral("Add Hillslope"));
        item(*hill, "On Top", ChannelHillslopeTop);
        item(*hill, "On Downstream Left", ChannelHillslopeLeft);
        item(*hill, "On Downstream Right", ChannelHillslopeRight);
        addChannelItems(*menu, ChannelChannelCentre, ChannelChannelLeft, ChannelChannelRight, ChannelChannelOutlet);
        QMenu* imp = menu->addMenu(QStringLiteral("Add Impoundment"));
        item(*imp, "On Top ", ChannelImpoundmentTop);
        item(*imp, "On Downstream Left", ChannelImpoundmentLeft);
        item(*imp, "On Downstream Right ", ChannelImpoundmentRight);
        item(*imp, "On Bottom (Outlet)", ChannelImpoundmentOutlet);
        // Graying comes last because it walks the finished menu, popups included; an item added
        // after this line would stay enabled. With nothing selected nothing is grayed, and
        // onCommand then ignores the add commands.
        if (s) gray(*menu, grayedForChannel(*s));
    } else if (hoverImpoundment_) {
        item(*menu, "Import Impoundment", ec::ImportImpoundment);
        item(*menu, "View/Edit", ec::ImpoundmentViewEdit);
        editItems(*menu);
        item(*menu, "Delete", ec::DeleteImpoundment);
        // Enabled but with id 0: choosing it closes the menu and runs nothing, since contextMenu
        // stops at 0.
        item(*menu, "Change Height", 0);
        item(*menu, "Change Base", 0);
        item(*menu, "Add Hillslope", ImpoundmentHillslope);
        addChannelItems(*menu, ImpoundmentChannelCentre, ImpoundmentChannelLeft, ImpoundmentChannelRight,
                        ImpoundmentChannelOutlet);
        if (s) gray(*menu, grayedForImpoundment(*s));
    } else if (hoverPivot_) {
        item(*menu, "View/Edit", ec::PivotViewEdit);
        item(*menu, "Change Size", ec::PivotSize);
        item(*menu, "Delete", ec::PivotDelete);
        item(*menu, "Add Hillslope", 0);
    } else {
        // The rules get a plain copy of the view's state, so viewItems can decide enabling and
        // ticks without knowing the window or the map.
        ViewState state;
        state.hasOutlet = context_.state().outlet() != nullptr;
        state.hasObjects = !context_.state().objects().empty();
        state.showChannelDirection = view_.showsChannelDirection();
        state.showHillslopeDirection = view_.showsHillslopeDirection();
        for (int i = 0; i < 3; ++i) state.grid[i] = view_.gridOptions().chosen[i];
        const ViewItems v = viewItems(state);
        item(*menu, "Add Channel", ViewAddChannel, v.addElements);
        item(*menu, "Add Impoundment", ViewAddImpoundment, v.addElements);
        item(*menu, "Show Channel Dir", watershed_cmd::ShowChannelDirection, v.directions, v.channelDirTicked);
        item(*menu, "Show Hillslope Dir", watershed_cmd::ShowHillslopeDirection, v.directions, v.hillslopeDirTicked);
        QMenu* grids = menu->addMenu(QStringLiteral("Grids"));
        item(*grids, "1 meter", watershed_cmd::Grid1m, true, v.gridTicked[0]);
        item(*grids, "10 meter", watershed_cmd::Grid10m, true, v.gridTicked[1]);
        item(*grids, "25 meter", watershed_cmd::Grid25m, true, v.gridTicked[2]);
        item(*grids, "Remove", watershed_cmd::GridRemove, v.removeGrid);
        item(*menu, "Undo Zoom", UndoZoom);
        item(*menu, "Add Hillslope", 0);
    }
    return menu;
}

// Builds the menu, waits for the choice and sends its id first to onCommand, then to the other
// parts of the window through forward. Over the compass there is no menu, and the hover label is
// left as it is.
void WatershedEditController::contextMenu(QPoint global) {
    std::unique_ptr<QMenu> menu = buildContextMenu();
    if (!menu) return;
    // The pointer goes to the menu: the label under it goes.
    context_.clearHoverLabel();
    QAction* chosen = menu->exec(global);
    // A null action means the menu was closed without a choice; an action with a menu is only the
    // title of a popup.
    if (!chosen || chosen->menu()) return;
    const int id = chosen->data().toInt();
    if (id != 0 && !onCommand(id)) forward(id);
}

void WatershedEditController::forward(int id) {
    // The element commands act on the element under the cursor where it matters.
    const QPoint at = hoveredObject_ && id != element_cmd::AddVertex && id != element_cmd::DeleteVertex
                          ? cursorMapPoint_
                          : contextPoint_ / context_.state().zoom();
    // The element route of the command table has the first say; the view's general handler sees
    // the id only when run returns false.
    if (!view_.commands().run(WatershedCommandTable::Route::Element, id, {hoveredObject_, at})) view_.onCommand(id);
}

// True means that the id belongs here, not that something was done: with the wrong kind of element
// selected, a case does nothing and still returns true, which keeps contextMenu from forwarding
// the id.
bool WatershedEditController::onCommand(int id) {
    MapObject* s = context_.selected();
    auto* c = dynamic_cast<CChannelObject*>(s);
    auto* m = dynamic_cast<ImpoundObject*>(s);
    // The second point is the upstream end and the first the downstream end. The empty points used
    // without a selection are never read, because c and m are null then as well.
    const QPoint upstream = s ? s->getSecondDevicePoint() : QPoint();
    const QPoint downstream = s ? s->getFirstDevicePoint() : QPoint();
    switch (id) {
        // The first argument tells a channel band (true) from an impoundment band (false). The
        // number is the place on the selected element: 3 on top, 1 right, 2 left, 8 at the outlet.
        // The band starts at the matching point of that element.
        case ChannelChannelCentre: if (c) add_.startBand(true, 3, upstream); return true;
        case ChannelChannelRight: if (c) add_.startBand(true, 1, upstream); return true;
        case ChannelChannelLeft: if (c) add_.startBand(true, 2, upstream); return true;
        case ChannelChannelOutlet: if (c) add_.startBand(true, 8, downstream); return true;
        case ImpoundmentChannelCentre: if (m) add_.startBand(true, 3, upstream); return true;
        case ImpoundmentChannelLeft: if (m) add_.startBand(true, 2, m->getPoint3Device()); return true;
        case ImpoundmentChannelRight: if (m) add_.startBand(true, 1, m->getPoint4Device()); return true;
        case ImpoundmentChannelOutlet: if (m) add_.startBand(true, 8, downstream); return true;
        case ChannelImpoundmentTop: if (c) add_.startBand(false, 3, upstream); return true;
        // Code 1 goes with getLeftDevicePoint and code 2 with getRightDevicePoint, here and in the
        // channel's hillslope commands below. A change to the pairing has to be made in both
        // places.
        case ChannelImpoundmentRight: if (c) add_.startBand(false, 1, c->getLeftDevicePoint()); return true;
        case ChannelImpoundmentLeft: if (c) add_.startBand(false, 2, c->getRightDevicePoint()); return true;
        case ChannelImpoundmentOutlet: if (c) add_.startBand(false, 8, downstream); return true;
        // From the empty map no start point is known, so this only arms the add tool;
        // leftButtonDown later offers it a plain click through startClick.
        case ViewAddChannel: add_.startPending(true); return true;
        case ViewAddImpoundment: add_.startPending(false); return true;
        // Hillslopes need no band: both points come from the selected element, and the hillslope
        // is added at once.
        case ChannelHillslopeTop: if (c) addHillslopeAt(3, upstream, downstream); return true;
        case ChannelHillslopeLeft: if (c) addHillslopeAt(2, c->getRightDevicePoint(), downstream); return true;
        case ChannelHillslopeRight: if (c) addHillslopeAt(1, c->getLeftDevicePoint(), downstream); return true;
        case ImpoundmentHillslope: if (m) addHillslopeAt(3, m->getTopDevicePoint(), downstream); return true;
        case UndoZoom: undoZoom(); return true;
        case cmd::ZoomIn: zoomIn(); return true;
        case cmd::ZoomOut: zoomOut(); return true;
        case cmd::Measure: measure_.toggle(); return true;
        case ScaleMap: measure_.scaleMap(); return true;
        default: return false;
    }
}

// No value means that the tick of this id is not decided here, which differs from false, an
// unticked command.
std::optional<bool> WatershedEditController::commandChecked(int id) const {
    if (id == cmd::Measure) return measureMode();
    return std::nullopt;
}
