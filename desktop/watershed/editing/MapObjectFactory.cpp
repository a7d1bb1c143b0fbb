#include "desktop/watershed/editing/MapObjectFactory.h"

#include <memory>

#include "desktop/map/objects/CChannelObject.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/objects/ImpoundObject.h"
#include "desktop/map/objects/PivotObject.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "engine/projects/watershed/NetworkNode.h"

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

}  // namespace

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
