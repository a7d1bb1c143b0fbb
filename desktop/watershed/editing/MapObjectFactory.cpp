#include "desktop/watershed/editing/MapObjectFactory.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "desktop/map/objects/CChannelObject.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/objects/ImpoundObject.h"
#include "desktop/map/objects/PivotObject.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "engine/projects/watershed/NetworkNode.h"
#include "engine/projects/watershed/ProjectNet.h"

namespace map_objects {

namespace {

std::unique_ptr<MapObject> nodeObject(NetworkNode* node, float metresPerPixel) {
    if (node->kind() == NetworkNode::kChannel) {
        if (!node->channelElement()) return nullptr;
        return std::make_unique<CChannelObject>(node, metresPerPixel);
    }
    if (!node->impoundmentElement()) return nullptr;
    return std::make_unique<ImpoundObject>(node, metresPerPixel);
}

// The object list by name and by hillslope while a watershed's objects are
// linked, so that linking many elements never searches the list per link;
// and the objects linked so far.
struct ObjectIndex {
    explicit ObjectIndex(const std::vector<std::unique_ptr<MapObject>>& objects) {
        for (const auto& o : objects) add(*o, false);
    }
    // An object put in the list; `first` when it went to the head.
    void add(MapObject& o, bool first) {
        if (o.getHillslope()) drawnHillslopes.insert(o.getHillslope());
        // As the list is searched: the first object of a name that is not a pivot.
        if (o.getTypeCode() == 'p') return;
        if (first)
            byName[o.getName()] = &o;
        else
            byName.emplace(o.getName(), &o);
    }
    MapObject* find(const std::string& name) const {
        if (WatershedMapState::namesNothing(name)) return nullptr;
        const auto it = byName.find(name);
        return it == byName.end() ? nullptr : it->second;
    }
    std::unordered_map<std::string, MapObject*> byName;
    std::unordered_set<const WsHillslope*> drawnHillslopes;
    std::unordered_set<const MapObject*> visited;
};

// The object of a hillslope that has none yet; the index knows the list.
MapObject* hillslopeObjectFor(WatershedMapState& state, WsHillslope* hillslope, ObjectIndex& index) {
    // One object per element.
    if (!hillslope || index.drawnHillslopes.count(hillslope)) return nullptr;
    MapObject* o = addHillslope(state, hillslope);
    if (o) index.add(*o, true);
    return o;
}

void linkUpstream(WatershedMapState& state, MapObject* object, MapObject* downstream, ObjectIndex& index) {
    if (!object) return;
    object->setDownstream(downstream);
    NetworkNode* node = object->getNode();
    // A network that names an element twice, or drains into itself, is linked once.
    if (!node || !index.visited.insert(object).second) return;
    const auto follow = [&](MapObject* up) {
        if (up && !index.visited.count(up) && up != object) {
            linkUpstream(state, up, object, index);
            return up;
        }
        return static_cast<MapObject*>(nullptr);
    };
    const auto hillslopeOr = [&](MapObject* found, WsHillslope* h) {
        return found ? found : hillslopeObjectFor(state, h, index);
    };
    object->setRightLink(follow(hillslopeOr(index.find(node->impoundmentName2()), node->hillslope2())));
    object->setChannelLink2(follow(index.find(node->channelName2())));
    MapObject* top = index.find(node->channelName3());
    if (!top) top = index.find(node->impoundmentName3());
    object->setTopLink(follow(hillslopeOr(top, node->hillslope3())));
    object->setChannelLink1(follow(index.find(node->channelName1())));
    object->setLeftLink(follow(hillslopeOr(index.find(node->impoundmentName1()), node->hillslope1())));
}

}  // namespace

void addWatershed(WatershedMapState& state, ProjectNet& net) {
    for (NetworkNode* n = net.firstNetworkNode(); n; n = n->next()) addNode(state, n);
    MapObject* outlet = state.objects().empty() ? nullptr : state.objects().back().get();
    state.setOutlet(outlet);
    ObjectIndex index(state.objects());
    if (outlet) {
        outlet->markOutlet();
        linkUpstream(state, outlet, nullptr, index);
    }
    for (CenterPivot* p = net.firstPivot(); p; p = net.nextPivot()) addPivot(state, p);
    // Hillslopes the network does not hold are still drawn.
    for (const auto& h : net.hillslopes()) hillslopeObjectFor(state, h.get(), index);
    for (const auto& o : state.objects()) {
        o->setZoom(state.zoom());
        o->setMetresPerPixel(state.metresPerPixel());
    }
}

MapObject* addNode(WatershedMapState& state, NetworkNode* node) {
    auto o = node ? nodeObject(node, state.metresPerPixel()) : nullptr;
    return o ? state.put(std::move(o), false) : nullptr;
}

MapObject* insertNode(WatershedMapState& state, NetworkNode* node) {
    auto o = node ? nodeObject(node, state.metresPerPixel()) : nullptr;
    return o ? state.put(std::move(o), true) : nullptr;
}

MapObject* addHillslope(WatershedMapState& state, WsHillslope* hillslope) {
    return hillslope ? state.put(std::make_unique<HillslopeObject>(hillslope, state.metresPerPixel()), true) : nullptr;
}

MapObject* addPivot(WatershedMapState& state, CenterPivot* pivot) {
    return pivot ? state.put(std::make_unique<PivotObject>(pivot, state.metresPerPixel()), true) : nullptr;
}

}  // namespace map_objects
