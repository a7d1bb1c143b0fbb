// The drainage tree of a watershed: network nodes, linking from the outlet,
// the walk every writer follows, and the check before a run.

#include <algorithm>
#include <unordered_set>

#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsElement.h"
#include "platform/core/Format.h"

namespace {

bool seen(const std::vector<const NetworkNode*>& list, const NetworkNode* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

// The code of which of three slots are filled.
int slotCode(bool first, bool second, bool third) {
    // The index adds 1, 2 and 4 for the first, second and third slot. The first and second filled
    // give index 3 and code 4; the third alone gives index 4 and code 3. The other codes equal
    // their index.
    static constexpr int kCodes[8] = {0, 1, 2, 4, 3, 5, 6, 7};
    return kCodes[(first ? 1 : 0) | (second ? 2 : 0) | (third ? 4 : 0)];
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    return text;
}

}  // namespace

// Appends one node with its nine input names. As linkNetwork takes the last node for the outlet,
// the line of the outlet has to be added last. A name that does not begin with C or c makes an
// impoundment node.
bool ProjectNet::setNetworkLine(std::string_view element, std::string_view h1, std::string_view h2, std::string_view h3,
                                std::string_view c1, std::string_view c2, std::string_view c3, std::string_view i1,
                                std::string_view i2, std::string_view i3) {
    const int kind = !element.empty() && (element.front() == 'C' || element.front() == 'c') ? NetworkNode::kChannel
                                                                                            : NetworkNode::kImpoundment;
    nodes_.push_back(std::make_unique<NetworkNode>(*this, element, kind));
    linkLast(nodes_);
    NetworkNode& node = *nodes_.back();
    const std::array<std::string_view, 3> hillslopes{h1, h2, h3}, channels{c1, c2, c3}, impoundments{i1, i2, i3};
    for (int i = 0; i < NetworkNode::kSlotCount; ++i) {
        node.setHillslopeName(i, hillslopes[static_cast<size_t>(i)]);
        node.setChannelName(i, channels[static_cast<size_t>(i)]);
        node.setImpoundmentName(i, impoundments[static_cast<size_t>(i)]);
        // A hillslope that drains into an impoundment is given no channel.
        if (WsHillslope* h = node.hillslope(i))
            h->setChannel(kind == NetworkNode::kChannel ? node.channelElement() : nullptr);
    }
    return true;
}

// The name "0" stands for an empty slot, so the node starts without inputs and fails checkNode
// until it gets one.
bool ProjectNet::addEmptyNetworkLine(std::string_view element) {
    return setNetworkLine(element, "0", "0", "0", "0", "0", "0", "0", "0", "0");
}

NetworkNode* ProjectNet::addNetworkNode(std::string_view element, int kind) {
    // The node goes in at the front, so a node that was last stays last and linkNetwork still
    // finds the same outlet. The root is not changed here.
    nodes_.insert(nodes_.begin(), std::make_unique<NetworkNode>(*this, element, kind));
    relink(nodes_);
    return nodes_.front().get();
}

NetworkNode* ProjectNet::findNetworkNode(std::string_view element) const {
    for (const auto& n : nodes_)
        if (n->name() == element) return n.get();
    return nullptr;
}

// Nodes refer to each other by plain pointers, so each reference to a node that leaves the list
// must be dropped, the one kept for the error text included.
void ProjectNet::forgetNode(const NetworkNode* node) {
    for (auto& n : nodes_) n->forget(node);
    if (errorNode_ == node) errorNode_ = nullptr;
}

void ProjectNet::removeNetworkNode(NetworkNode* node) {
    auto it = std::find_if(nodes_.begin(), nodes_.end(), [&](const auto& n) { return n.get() == node; });
    if (it == nodes_.end()) return;
    // Both facts are taken before the erase, which destroys the node and ends the iterator's
    // validity.
    const bool wasTail = std::next(it) == nodes_.end();
    const bool wasRoot = root_ == node;
    nodes_.erase(it);
    relink(nodes_);
    // The node no longer exists at this point: its address may be compared, but not followed.
    forgetNode(node);
    // The last node left takes over as outlet. The links upstream of it are not rebuilt until
    // linkNetwork runs.
    if (wasTail || wasRoot) root_ = lastNetworkNode();
}

// Links upstream from the last node of the list. Nodes that are not reached keep the links they
// had; checkWholeNetwork reports their elements as not draining to the outlet.
bool ProjectNet::linkNetwork() {
    if (nodes_.empty()) return false;
    root_ = lastNetworkNode();
    std::vector<const NetworkNode*> linked;
    linkNode(root_, nullptr, linked);
    return true;
}

// A node already in the tree is not linked a second time: a file whose lines
// name each other would otherwise never end.
void ProjectNet::linkNode(NetworkNode* node, NetworkNode* downstream, std::vector<const NetworkNode*>& linked) {
    // The node is listed before its inputs are followed, so that a loop leading back to it finds
    // it there and stops.
    linked.push_back(node);
    node->setLinkedNode(downstream);
    const auto upstream = [&](bool filled, std::string_view name) -> NetworkNode* {
        if (!filled) return nullptr;
        NetworkNode* found = findNetworkNode(name);
        // A name without a line of its own, or a node already linked elsewhere, leaves this link
        // empty, although the slot still holds the name.
        if (!found || seen(linked, found)) return nullptr;
        linkNode(found, node, linked);
        return found;
    };
    // The order of these calls decides which slot gets a node that is named twice: the first one
    // followed links it, and the later one stays empty. Slot 1 is followed first, then slot 2,
    // then slot 0.
    node->setImpoundmentNode2(upstream(node->impoundment(1) != nullptr, node->impoundmentName(1)));
    node->setChannelNode2(upstream(node->channel(1) != nullptr, node->channelName(1)));
    // Third channels and third impoundments share one link, and the channel goes first. An
    // impoundment beside it would not be followed, which is why checkWholeNetwork reports a node
    // that has both.
    if (node->channel(2))
        node->setThirdInputNode(upstream(true, node->channelName(2)));
    else
        node->setThirdInputNode(upstream(node->impoundment(2) != nullptr, node->impoundmentName(2)));
    node->setChannelNode1(upstream(node->channel(0) != nullptr, node->channelName(0)));
    node->setImpoundmentNode1(upstream(node->impoundment(0) != nullptr, node->impoundmentName(0)));
}

std::vector<NetworkNode*> ProjectNet::treeNodes() const { return treeFrom(root_); }

// Lists each node reachable from the root once, after its inputs: C1 fed by C2, which is fed by
// C3, gives C3, C2, C1. A null root gives an empty list.
std::vector<NetworkNode*> ProjectNet::treeFrom(NetworkNode* root) {
    std::vector<NetworkNode*> order;
    std::vector<const NetworkNode*> entered;
    // The lambda receives itself as an argument, since it has no name to call itself by.
    const auto visit = [&](const auto& self, NetworkNode* node) -> void {
        if (!node || seen(entered, node)) return;
        entered.push_back(node);
        for (NetworkNode* up : node->upstreamNodes()) self(self, up);
        order.push_back(node);
    };
    visit(visit, root);
    return order;
}

void ProjectNet::clearNetworkError() {
    errorNode_ = nullptr;
    networkError_.clear();
}

// Checks in three stages and stops at the first that fails, so that networkErrorText has one cause
// to tell.
bool ProjectNet::checkNetworkNode(NetworkNode* node) {
    clearNetworkError();
    // This failure leaves both the error node and the error text empty, and networkErrorText then
    // falls back on the message about the number of channels.
    if (channelCount() > maxChannels_) return false;
    std::vector<const NetworkNode*> visited;
    if (!checkNode(node, visited)) return false;
    return checkWholeNetwork(node);
}

bool ProjectNet::checkNode(NetworkNode* node, std::vector<const NetworkNode*>& visited) {
    // A missing node or one already visited counts as good: its own visit has reported it, and a
    // loop ends here.
    if (!node || seen(visited, node)) return true;
    visited.push_back(node);
    bool good = true;
    // The call stands before the &&, so the other inputs are still checked after one has failed.
    // If several nodes lack inputs, the error node is the last one met, since inputs are checked
    // before the node they drain into.
    for (NetworkNode* up : node->upstreamNodes()) good = checkNode(up, visited) && good;
    if (!node->hasInputs()) {
        errorNode_ = node;
        return false;
    }
    return good;
}

// Every model input lists the elements of the tree while its first line counts
// every element of the project, and each element writes the block of its
// definition record: the counts and the blocks agree only when each channel and
// impoundment is in the tree once, as the one input of one element, with its record.
bool ProjectNet::checkWholeNetwork(NetworkNode* root) {
    const std::vector<NetworkNode*> tree = treeFrom(root);
    std::vector<std::string> problems;
    std::vector<const WsChannel*> channelInputs;
    std::vector<const WsImpoundment*> impoundmentInputs;
    // An empty slot gives a null element and is skipped. An element named in two slots gives one
    // message, and one named in three slots gives two.
    const auto once = [&](auto& inputs, const auto* element, const std::string& name) {
        if (!element) return;
        if (std::find(inputs.begin(), inputs.end(), element) != inputs.end())
            problems.push_back(name + " drains into more than one element");
        inputs.push_back(element);
    };
    for (const NetworkNode* n : tree) {
        // Both names are valid on their own, but linkNode has a single link for the third input.
        if (n->channel(2) && n->impoundment(2))
            problems.push_back(trov::strprintf("%s has both a third channel (%s) and a third impoundment (%s)",
                                               n->name().c_str(), n->channelName(2).c_str(),
                                               n->impoundmentName(2).c_str()));
        for (int i = 0; i < NetworkNode::kSlotCount; ++i) {
            once(channelInputs, n->channel(i), n->channelName(i));
            once(impoundmentInputs, n->impoundment(i), n->impoundmentName(i));
        }
    }
    // Channels and impoundments share one set by address, which is enough since two live objects
    // do not share one.
    std::unordered_set<const void*> treeElements;
    for (const NetworkNode* n : tree) {
        if (n->channelElement()) treeElements.insert(n->channelElement());
        if (n->impoundmentElement()) treeElements.insert(n->impoundmentElement());
    }
    // Callers pass one of the two pointers and null for the other.
    const auto inTree = [&](const WsChannel* c, const WsImpoundment* m) {
        return treeElements.count(c ? static_cast<const void*>(c) : static_cast<const void*>(m)) > 0;
    };
    std::vector<std::string> outside, undefined;
    for (const auto& c : channels_) {
        if (!inTree(c.get(), nullptr)) outside.push_back(c->elementName());
        // The database name is shown beside the element, since that is the entry to add or
        // correct.
        if (!c->definitionRecord())
            undefined.push_back(trov::strprintf("%s (%s)", c->elementName().c_str(), c->definitionName().c_str()));
    }
    for (const auto& m : impoundments_) {
        if (!inTree(nullptr, m.get())) outside.push_back(m->name());
        if (!m->definitionRecord())
            undefined.push_back(trov::strprintf("%s (%s)", m->name().c_str(), m->definition().c_str()));
    }
    // The inputs list channels by their numbers up to the limit: one above it would be left out.
    const int largestNumber = std::min(maxChannels_, kMaxElementNumber);
    // With maxChannels_ at 10, a channel numbered 12 is listed here even when the project has only
    // three channels, because the limit applies to the number and not to the count.
    std::vector<std::string> overNumbered;
    for (const auto& c : channels_)
        if (c->number() > largestNumber) overNumbered.push_back(c->elementName());
    if (!outside.empty()) problems.push_back("These elements do not drain to the outlet: " + joined(outside));
    if (!overNumbered.empty())
        problems.push_back(trov::strprintf("These channels are numbered above %d, the largest channel number of the "
                                           "configuration (maxChannels), and would be left out of the run: ",
                                           largestNumber) +
                           joined(overNumbered));
    if (!undefined.empty())
        problems.push_back("These elements have no definition in the channel or impoundment database: " +
                           joined(undefined));
    // Each problem ends with a full stop and a line break, and the last line break is taken off
    // again. All problems are gathered, so the user sees them in one message.
    for (const std::string& p : problems) networkError_ += p + ".\n";
    if (!networkError_.empty()) networkError_.pop_back();
    return problems.empty();
}

// Follows the stages of checkNetworkNode and is meaningful only after it has returned false: with
// nothing recorded, the channel count is the cause left.
std::string ProjectNet::networkErrorText() const {
    if (errorNode_)
        return trov::strprintf("Element %s has no hillslope, channel or impoundment inputs",
                               errorNode_->name().c_str());
    if (!networkError_.empty()) return networkError_;
    return trov::strprintf("Watersheds must have from 1 to %d channels.", maxChannels_);
}

// A network without nodes gives 0, the same as a first node whose three hillslope slots are empty.
int ProjectNet::firstNodeHillslopeCode() const {
    const NetworkNode* n = firstNetworkNode();
    return n ? slotCode(n->hillslope(0), n->hillslope(1), n->hillslope(2)) : 0;
}

int ProjectNet::firstNodeImpoundmentCode() const {
    const NetworkNode* n = firstNetworkNode();
    return n ? slotCode(n->impoundment(0), n->impoundment(1), n->impoundment(2)) : 0;
}
