#pragma once
// The network side of handing the inputs of a deleted channel or impoundment
// over to the element it drained into: one input slot of a node filled with a
// channel, an impoundment or a hillslope (its name, its element and the
// matching upstream node pointer), a slot emptied and the outlet moved.

class NetworkNode;
class ProjectNet;
class WsHillslope;

namespace network_relink {

// The five inputs of a node as the map links them.
enum class Slot { Left, Right, Top, Channel1, Channel2 };

// The slot is emptied first, so that it holds exactly the new input. A
// channel or impoundment may go only where its kind has a slot (a channel
// not on a side, an impoundment not in a channel slot): false, nothing changed.
bool attachChannel(NetworkNode& downstream, Slot slot, NetworkNode& input);
bool attachImpoundment(NetworkNode& downstream, Slot slot, NetworkNode& input);
// A hillslope has no node; it records the channel it now drains into.
bool attachHillslope(NetworkNode& downstream, Slot slot, WsHillslope& input);
// Every element name of the slot and its upstream node pointer.
void clearSlot(NetworkNode& node, Slot slot);
// The node becomes the root of the tree and drains nowhere; a channel outlet
// is flagged so. Null leaves the network without a root.
void setOutlet(ProjectNet& net, NetworkNode* node);

}  // namespace network_relink
