#pragma once
// The map objects of a watershed's elements, put in the map's object list at
// its scale: channels and impoundments by their network node, hillslopes and
// pivots by their element. Null when there is nothing to draw.

class CenterPivot;
class MapObject;
class NetworkNode;
class ProjectNet;
class WatershedMapState;
class WsHillslope;

namespace map_objects {

// At the end of the list (a node's object) ...
MapObject* addNode(WatershedMapState& state, NetworkNode* node);
// ... or at its head.
MapObject* insertNode(WatershedMapState& state, NetworkNode* node);
MapObject* addHillslope(WatershedMapState& state, WsHillslope* hillslope);
MapObject* addPivot(WatershedMapState& state, CenterPivot* pivot);

// The objects of the whole watershed: one per node in node order, the last
// node's the outlet, each linked from the outlet upstream to the elements
// that drain into it; then the pivots and the hillslopes the network does not
// hold. All take the map's zoom and scale.
void addWatershed(WatershedMapState& state, ProjectNet& net);

}  // namespace map_objects
