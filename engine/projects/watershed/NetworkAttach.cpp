/*
 * Links a newly drawn element into the drainage tree in both directions: the downstream node's
 * slots name what flows in, and the upstream node's link points to what it drains into. The
 * position code picks the slot. For inputs 1 to 3 the new node is upstream of the target; for a
 * new outlet the roles are swapped.
 */
#include "engine/projects/watershed/NetworkAttach.h"

#include "engine/projects/watershed/ProjectNet.h"

namespace network_attach {

namespace {

constexpr float kQuarterTurn = 1.57079632675f;

void fillUpstreamSlots(NetworkNode& target, NetworkNode& fresh, int kind, int code) {
    const bool channel = kind == NetworkNode::kChannel;
    WsChannel* c = fresh.channelElement();
    WsImpoundment* m = fresh.impoundmentElement();
    switch (code) {
        case kInput1:
            if (channel) {
                target.setChannelNode1(&fresh);
                target.setChannel1(c);
            } else {
                target.setImpoundmentNode1(&fresh);
                target.setImpoundment1(m);
            }
            break;
        case kInput2:
            if (channel) {
                target.setChannelNode2(&fresh);
                target.setChannel2(c);
            } else {
                target.setImpoundmentNode2(&fresh);
                target.setImpoundment2(m);
            }
            break;
        default:
            // Only the top code gets here, as the caller has ruled out the others. Both kinds
            // share one node setter for this slot.
            target.setThirdInputNode(&fresh);
            if (channel)
                target.setChannel3(c);
            else
                target.setImpoundment3(m);
            break;
    }
}

}  // namespace

bool isKnownCode(int code) { return code == kInput1 || code == kInput2 || code == kTop || code == kNewOutlet; }

NetworkNode* attachNode(ProjectNet& net, std::string_view element, int kind, int code, const Target& target) {
    // Tested before the code and target, since the first element has nothing to drain into.
    if (!net.firstNetworkNode()) {
        net.addEmptyNetworkLine(element);
        net.setOutletNode(net.firstNetworkNode());
        return net.firstNetworkNode();
    }
    if (!isKnownCode(code) || !target.node) return nullptr;
    if (code == kNewOutlet) {
        net.addEmptyNetworkLine(element);
        // Read after the append, so that it is the node just added.
        NetworkNode* outlet = net.lastNetworkNode();
        net.setOutletNode(outlet);
        outlet->setThirdInputNode(target.node);
        if (target.channel)
            outlet->setChannel3(target.channel);
        else
            outlet->setImpoundment3(target.impoundment);
        target.node->setLinkedNode(outlet);
        return outlet;
    }
    NetworkNode* fresh = net.addNetworkNode(element, kind);
    fillUpstreamSlots(*target.node, *fresh, kind, code);
    fresh->setLinkedNode(target.node);
    return fresh;
}

bool attachHillslope(NetworkNode& target, WsHillslope& hillslope, int code) {
    if (code != kInput1 && code != kInput2 && code != kTop) return false;
    // Codes count from 1 and slots from 0: code 3 fills slot 2.
    target.setHillslope(code - 1, &hillslope);
    hillslope.setChannel(target.channelElement());
    return true;
}

// Codes 1 and 2 turn the hillslope a quarter turn to opposite sides; other codes keep the
// element's direction.
float hillslopeDirection(float radians, int code) {
    if (code == kInput1) return radians + kQuarterTurn;
    if (code == kInput2) return radians - kQuarterTurn;
    return radians;
}

}  // namespace network_attach
