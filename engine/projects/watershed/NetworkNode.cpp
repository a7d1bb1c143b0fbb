/*
 * Fills, reads and empties the input slots of one drainage node. Each slot pairs a name with a raw
 * pointer to an element the node does not own, and the setters write both together. Setting by
 * name looks the element up in the owning project, so the element must already be listed there.
 * When an element or node goes away, the forget overloads drop the pointers to it, and
 * refreshSlotNames then brings the stored names back in step with the elements that remain.
 */
#include "engine/projects/watershed/NetworkNode.h"

#include <algorithm>

#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsChannel.h"
#include "engine/projects/watershed/WsElement.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "engine/projects/watershed/WsImpoundment.h"

// The name accessors return references, so an index out of range needs a string that outlives the
// call.
const std::string NetworkNode::kEmpty = "0";

namespace {

// Slot codes by which the map places a hillslope on its channel.
constexpr std::array<int, NetworkNode::kSlotCount> kSlotCodes{0, 2, 1};

bool isEmptyName(std::string_view name) { return name.empty() || name == "0"; }

}  // namespace

NetworkNode::NetworkNode(ProjectNet& owner, std::string_view element, int kind)
    : kind_(kind), owner_(&owner), name_(element) {
    // Any kind other than kChannel is looked up as an impoundment, and the pointer of the other
    // kind stays null.
    if (kind == kChannel)
        channel_ = owner.findChannel(element);
    else
        impoundment_ = owner.findImpoundment(element);
}

int NetworkNode::elementNumber() const { return elementNumberOf(name_); }

std::string NetworkNode::hillslopeLabel(int i) const {
    // Asks the element and not the stored name, so a name that matched no hillslope reads as "0"
    // here.
    const WsHillslope* h = hillslope(i);
    return h ? h->name() : std::string("0");
}

int NetworkNode::hillslopeNumber(int i) const {
    const WsHillslope* h = hillslope(i);
    return h ? h->number() : 0;
}

int NetworkNode::channelNumber(int i) const {
    // Works from the stored name, so one that matched no channel is still parsed for its number,
    // where hillslopeNumber would give 0.
    return isEmptyName(channelName(i)) ? 0 : elementNumberOf(channelName(i));
}

int NetworkNode::impoundmentNumber(int i) const {
    return isEmptyName(impoundmentName(i)) ? 0 : elementNumberOf(impoundmentName(i));
}

bool NetworkNode::hasInputs() const {
    // A name that matched no element leaves its slot empty.
    const auto filled = [](const auto& slot) { return slot.element != nullptr; };
    return std::any_of(hillslopes_.begin(), hillslopes_.end(), filled) ||
           std::any_of(channels_.begin(), channels_.end(), filled) ||
           std::any_of(impoundments_.begin(), impoundments_.end(), filled);
}

void NetworkNode::setHillslope(int i, WsHillslope* h) {
    if (!inRange(i)) return;
    hillslopes_[at(i)] = {h ? h->name() : std::string("0"), h};
    // The code is not the index: index 1 gives code 2 and index 2 gives code 1.
    if (h) h->setSlotCode(kSlotCodes[at(i)]);
}

void NetworkNode::setHillslopeName(int i, std::string_view name) {
    if (!inRange(i)) return;
    WsHillslope* h = isEmptyName(name) ? nullptr : owner_->findHillslope(name);
    // The name is kept even when no hillslope was found, so the text given is not lost.
    hillslopes_[at(i)] = {std::string(name), h};
    if (h) h->setSlotCode(kSlotCodes[at(i)]);
}

void NetworkNode::setChannel(int i, WsChannel* c) {
    if (inRange(i)) channels_[at(i)] = {c ? c->elementName() : std::string("0"), c};
}

void NetworkNode::setChannelName(int i, std::string_view name) {
    if (inRange(i)) channels_[at(i)] = {std::string(name), isEmptyName(name) ? nullptr : owner_->findChannel(name)};
}

void NetworkNode::setImpoundment(int i, WsImpoundment* m) {
    if (inRange(i)) impoundments_[at(i)] = {m ? m->name() : std::string("0"), m};
}

void NetworkNode::setImpoundmentName(int i, std::string_view name) {
    if (inRange(i))
        impoundments_[at(i)] = {std::string(name), isEmptyName(name) ? nullptr : owner_->findImpoundment(name)};
}

void NetworkNode::setImpoundmentDefinition(std::string_view definitionName) {
    if (impoundment_) impoundment_->setDefinitionKey(definitionName);
}

void NetworkNode::forget(const WsHillslope* h) {
    for (auto& slot : hillslopes_)
        if (slot.element == h) slot = {};
}

void NetworkNode::forget(const WsChannel* c) {
    for (auto& slot : channels_)
        if (slot.element == c) slot = {};
    // The node itself stays in place with its name; only the link to its own channel is cut.
    if (channel_ == c) channel_ = nullptr;
}

void NetworkNode::forget(const WsImpoundment* m) {
    for (auto& slot : impoundments_)
        if (slot.element == m) slot = {};
    if (impoundment_ == m) impoundment_ = nullptr;
}

void NetworkNode::forget(const NetworkNode* n) {
    // The list holds the addresses of the six links, so that the assignment reaches the members
    // and not copies.
    for (NetworkNode** link :
         {&impoundmentNode1_, &impoundmentNode2_, &thirdInputNode_, &channelNode1_, &channelNode2_, &downstream_})
        if (*link == n) *link = nullptr;
}

void NetworkNode::refreshSlotNames() {
    // Slots without an element keep their text. If channel 5 became channel 4, a slot pointing to
    // it takes the new name here.
    for (auto& slot : hillslopes_)
        if (slot.element) slot.name = slot.element->name();
    for (auto& slot : channels_)
        if (slot.element) slot.name = slot.element->elementName();
    for (auto& slot : impoundments_)
        if (slot.element) slot.name = slot.element->name();
}
