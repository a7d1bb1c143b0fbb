#pragma once
// How a channel, impoundment or hillslope drawn on the map joins the drainage
// tree: the node of a new channel or impoundment and the slots of the node it
// drains into, by position code. The map objects' own links mirror these
// slots and are set by the map view.

#include <string_view>

class NetworkNode;
class ProjectNet;
class WsChannel;
class WsHillslope;
class WsImpoundment;

namespace network_attach {

// Position codes of a new element: input 1, input 2, the top (input 3), and
// a new outlet below the current outlet.
enum Code { kInput1 = 1, kInput2 = 2, kTop = 3, kNewOutlet = 8 };

bool isKnownCode(int code);

// What the new element drains into: the selected element's node and element.
struct Target {
    NetworkNode* node = nullptr;
    WsChannel* channel = nullptr;
    WsImpoundment* impoundment = nullptr;
};

// The node of a new channel (kind 2) or impoundment (kind 3) named `element`:
// - no node yet: its node is the only one and the outlet, whatever the code;
// - new outlet: appended at the tail as the outlet, the target's node its third
//   input and the target element its channel or impoundment 3;
// - inputs 1 to 3: a node at the head of the list, filling the target node's
//   upstream node slot and element slot of the code.
// Null (nothing changed) for a code outside these or a missing target.
NetworkNode* attachNode(ProjectNet& net, std::string_view element, int kind, int code, const Target& target);

// The hillslope fills the target node's hillslope slot of the code and drains
// into its channel. False (nothing changed) for a code outside 1 to 3.
bool attachHillslope(NetworkNode& target, WsHillslope& hillslope, int code);

// The direction of a hillslope beside (codes 1, 2) or on top of (3) an element
// of direction `radians`.
float hillslopeDirection(float radians, int code);

}  // namespace network_attach
