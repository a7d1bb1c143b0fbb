/*
 * Rewires one input slot of a node as a unit: the element with its name, the matching upstream
 * pointer and, for inputs that have a node, the link back downstream. The attach functions check
 * the slot first, then empty it and fill it, so a refusal changes nothing. Two helpers turn a slot
 * into an array index, and they overlap only at Top.
 */
#include "engine/projects/watershed/NetworkRelink.h"

#include "engine/projects/watershed/NetworkNode.h"
#include "engine/projects/watershed/ProjectNet.h"

namespace network_relink {

namespace {

// The index of the slot among a node's hillslope and impoundment inputs
// (left 1, right 2, top 3); -1 for a channel slot.
int sideIndex(Slot s) {
    switch (s) {
        case Slot::Left: return 0;
        case Slot::Right: return 1;
        case Slot::Top: return 2;
        default: return -1;
    }
}

// The index among a node's channel inputs; -1 for a side.
int channelIndex(Slot s) {
    switch (s) {
        case Slot::Channel1: return 0;
        case Slot::Channel2: return 1;
        // Top is the third input of every kind, so a channel may go there as well as an
        // impoundment or a hillslope.
        case Slot::Top: return 2;
        default: return -1;
    }
}

void setUpstreamNode(NetworkNode& node, Slot s, NetworkNode* upstream) {
    switch (s) {
        case Slot::Left: node.setImpoundmentNode1(upstream); break;
        case Slot::Right: node.setImpoundmentNode2(upstream); break;
        // One pointer serves the top input whichever kind fills it.
        case Slot::Top: node.setThirdInputNode(upstream); break;
        case Slot::Channel1: node.setChannelNode1(upstream); break;
        case Slot::Channel2: node.setChannelNode2(upstream); break;
    }
}

}  // namespace

void clearSlot(NetworkNode& node, Slot slot) {
    // Both index tests run, so Top loses its hillslope, impoundment and channel together. The node
    // formerly linked here keeps its own downstream link.
    if (const int i = sideIndex(slot); i >= 0) {
        node.setHillslope(i, nullptr);
        node.setImpoundment(i, nullptr);
    }
    if (const int i = channelIndex(slot); i >= 0) node.setChannel(i, nullptr);
    setUpstreamNode(node, slot, nullptr);
}

bool attachChannel(NetworkNode& downstream, Slot slot, NetworkNode& input) {
    const int i = channelIndex(slot);
    // Must come before clearSlot, or a refused input would still cost the slot its contents.
    if (i < 0 || !input.channelElement()) return false;
    clearSlot(downstream, slot);
    downstream.setChannel(i, input.channelElement());
    setUpstreamNode(downstream, slot, &input);
    input.setLinkedNode(&downstream);
    return true;
}

bool attachImpoundment(NetworkNode& downstream, Slot slot, NetworkNode& input) {
    const int i = sideIndex(slot);
    if (i < 0 || !input.impoundmentElement()) return false;
    clearSlot(downstream, slot);
    downstream.setImpoundment(i, input.impoundmentElement());
    setUpstreamNode(downstream, slot, &input);
    input.setLinkedNode(&downstream);
    return true;
}

bool attachHillslope(NetworkNode& downstream, Slot slot, WsHillslope& input) {
    const int i = sideIndex(slot);
    if (i < 0) return false;
    clearSlot(downstream, slot);
    downstream.setHillslope(i, &input);
    // This is null when the downstream node is an impoundment. The upstream pointer stays null, as
    // clearSlot left it.
    input.setChannel(downstream.channelElement());
    return true;
}

void setOutlet(ProjectNet& net, NetworkNode* node) {
    net.setOutletNode(node);
    if (node) node->setLinkedNode(nullptr);
    const WsChannel* outlet = node ? node->channelElement() : nullptr;
    // Visits every channel so that the former outlet loses its flag. With an impoundment or null
    // as outlet nothing matches, and all flags are cleared.
    for (const auto& c : net.channels()) c->setOutlet(c.get() == outlet);
}

}  // namespace network_relink
