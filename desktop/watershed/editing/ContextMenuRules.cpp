/*
 * Works out which context menu entries are grayed, ticked or offered, purely from the objects and
 * state passed in. The two graying functions collect command ids in a set, so several rules may
 * name the same id without harm. The other two fill structs of flags instead. Nothing here changes
 * the map or runs a command.
 */
#include "desktop/watershed/editing/ContextMenuRules.h"

#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/editing/EditCommandIds.h"

namespace map_menu {

namespace {
bool isChannel(const MapObject* o) { return o && o->getTypeCode() == 'c'; }
}  // namespace

std::set<int> grayedForChannel(const MapObject& c) {
    std::set<int> grayed;
    // The sides cross over: a filled right link grays the Left commands, and channel link 2
    // likewise grays ChannelChannelLeft. The object factory fills both links from the node's
    // entries numbered 2, so keep the pairing when editing these rules.
    if (c.getRightLink()) grayed.insert({ChannelHillslopeLeft, ChannelImpoundmentLeft});
    if (c.getLeftLink()) grayed.insert({ChannelHillslopeRight, ChannelImpoundmentRight});
    if (c.getChannelLink2()) grayed.insert({ChannelChannelLeft, ChannelHillslopeTop, ChannelImpoundmentTop});
    if (c.getChannelLink1()) grayed.insert({ChannelChannelRight, ChannelHillslopeTop, ChannelImpoundmentTop});
    if (const MapObject* top = c.getTopLink()) {
        grayed.insert({ChannelHillslopeTop, ChannelImpoundmentTop, ChannelChannelCentre});
        // A channel on top leaves the left and right channels open unless their own links are
        // filled; any other element there rules both out.
        if (!isChannel(top)) grayed.insert({ChannelChannelLeft, ChannelChannelRight});
    }
    if (!c.isOutlet()) grayed.insert({ChannelChannelOutlet, ChannelImpoundmentOutlet});
    return grayed;
}

std::set<int> grayedForImpoundment(const MapObject& m) {
    std::set<int> grayed;
    if (m.getChannelLink2()) grayed.insert({ImpoundmentChannelLeft, ImpoundmentHillslope});
    if (m.getChannelLink1()) grayed.insert({ImpoundmentChannelRight, ImpoundmentHillslope});
    if (const MapObject* top = m.getTopLink()) {
        grayed.insert({ImpoundmentHillslope, ImpoundmentChannelCentre});
        if (!isChannel(top)) grayed.insert({ImpoundmentChannelLeft, ImpoundmentChannelRight});
    }
    if (!m.isOutlet()) grayed.insert(ImpoundmentChannelOutlet);
    return grayed;
}

HillslopeItems hillslopeItems(const MapObject* selected, QPoint at) {
    HillslopeItems items;
    // The cast gives null for no selection as well as for other element types, so both return with
    // every item off.
    const auto* h = dynamic_cast<const HillslopeObject*>(selected);
    if (!h) return items;
    const int mode = h->getViewMode();
    items.changeWidth = items.viewAsRect = items.viewAsPolygon = true;
    items.rectTicked = mode == HillslopeObject::kRectangle;
    items.polygonTicked = mode == HillslopeObject::kPolygon;
    items.viewAsPoint = true;
    items.pointTicked = mode == HillslopeObject::kPoint;
    if (mode == HillslopeObject::kPolygon) {
        items.polygonPopup = true;
        const CHillPolygon& outline = h->polygon();
        // Deleting needs at least 5 vertices. With 4, a click near a vertex falls through to the
        // edge test and may offer adding one instead; with 5, the vertex test wins over the edge.
        if (outline.findVertexNear(at.x(), at.y()) && outline.getVertexCount() > 4)
            items.deleteVertex = true;
        else if (outline.findEdgeAt(at.x(), at.y()))
            items.addVertex = true;
    }
    return items;
}

ViewItems viewItems(const ViewState& s) {
    ViewItems items;
    items.addElements = !s.hasOutlet;
    items.directions = s.hasObjects;
    items.channelDirTicked = s.hasObjects && s.showChannelDirection;
    items.hillslopeDirTicked = s.hasObjects && s.showHillslopeDirection;
    for (int i = 0; i < 3; ++i) items.gridTicked[i] = s.grid[i];
    items.removeGrid = s.grid[0] || s.grid[1] || s.grid[2];
    return items;
}

}  // namespace map_menu
