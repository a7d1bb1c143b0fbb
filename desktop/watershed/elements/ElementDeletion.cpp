/*
 * Removes a channel or an impoundment from the watershed and hands its inputs to the element
 * downstream, or makes its one input the new outlet. S is the element removed and D the one it
 * drains into. Checks come first and may refuse with a message. Once the user agrees, S leaves the
 * host but stays alive while its links are read, its inputs are attached to D on the map and in
 * the network, and finish destroys it. D's link to S must be cleared or overwritten before that
 * last step.
 */
#include "desktop/watershed/elements/ElementDeletion.h"

#include <algorithm>
#include <array>
#include <vector>

#include "desktop/map/objects/CChannelObject.h"
#include "desktop/map/objects/ImpoundObject.h"
#include "desktop/map/objects/MapObject.h"
#include "engine/projects/watershed/NetworkNode.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

using Slot = ElementDeletion::Slot;
using Result = ElementDeletion::Result;

constexpr const char* kImpoundmentOneTop =
    "This impoundment cannot be deleted\nuntil there is only one channel feeding from top";
constexpr const char* kImpoundmentHillslopeTop =
    "This impoundment cannot be deleted\nuntil the hillslope on top has been deleted";
constexpr const char* kImpoundmentChannels =
    "This impoundment cannot be deleted\nuntil all the channels feeding into it have been deleted";
constexpr const char* kImpoundmentSides =
    "This impoundment cannot be deleted\nuntil the hillslopes and impoundments on its sides have been deleted";
constexpr const char* kChannelOneInput =
    "This channel cannot be deleted\nuntil there is only one channel or impoundment feeding it";
constexpr const char* kChannelHillslopes =
    "This channel cannot be deleted\nuntil all the hillslopes that are feeding this channel\nhave been deleted";
constexpr const char* kChannelOnlyChannels =
    "This channel cannot be deleted\nuntil there are only one hillslope\nor there are only channels feeding into "
    "this channel";
constexpr const char* kChannelImpoundmentsAndHillslopes =
    "This channel cannot be deleted\nuntil all the impoundments and hillslopes that are feeding this channel\nhave "
    "been deleted";
constexpr const char* kChannelImpoundmentsHillslopesOrOne =
    "This channel cannot be deleted\nuntil all the impoundments and hillslopes that are feeding\nthis channel have "
    "been deleted\nor there is only one channel feeding the this channel";
constexpr const char* kChannelLeft =
    "This channel cannot be deleted\nuntil its left hillslope or impoundment\nhas been deleted";
constexpr const char* kChannelRight =
    "This channel cannot be deleted\nuntil its right hillslope or impoundment\nhas been deleted";
constexpr const char* kChannelTop =
    "This channel cannot be deleted\nuntil its top hillslope or impoundment\nhas been deleted";
constexpr const char* kChannelCount = "This channel cannot be deleted\nuntil %d of its channel(s)\nhas been deleted";

// The inputs of an element in the order they are looked at.
constexpr std::array<Slot, 5> kAllInputs{Slot::Top, Slot::Channel2, Slot::Channel1, Slot::Right, Slot::Left};
// The slots of D that may hold a deleted impoundment or a deleted channel.
constexpr std::array<Slot, 3> kImpoundmentSlots{Slot::Right, Slot::Top, Slot::Left};
constexpr std::array<Slot, 3> kChannelSlots{Slot::Channel2, Slot::Top, Slot::Channel1};

bool isKind(const MapObject* o, char code) { return o && o->getTypeCode() == code; }

int countInputs(const MapObject& o, std::initializer_list<Slot> which) {
    int n = 0;
    for (Slot s : which) n += ElementDeletion::link(o, s) ? 1 : 0;
    return n;
}

// A side or top input of the kind.
bool hasSideInput(const MapObject& s, char kind) {
    for (Slot slot : {Slot::Top, Slot::Right, Slot::Left})
        if (isKind(ElementDeletion::link(s, slot), kind)) return true;
    return false;
}

// The slot of D that holds S, the last one of the order that does.
std::optional<Slot> slotOf(const MapObject& d, const MapObject& s, const std::array<Slot, 3>& order) {
    std::optional<Slot> found;
    for (Slot slot : order)
        if (ElementDeletion::link(d, slot) == &s) found = slot;
    return found;
}

// The slots of the order that hold an object other than S.
std::vector<Slot> otherSlots(const MapObject& d, const MapObject& s, const std::array<Slot, 3>& order) {
    std::vector<Slot> others;
    for (Slot slot : order)
        if (MapObject* o = ElementDeletion::link(d, slot); o && o != &s) others.push_back(slot);
    return others;
}

// Sets the map link alone; attach and clear also bring the network node in line.
void elementDeletionSetLink(MapObject& o, Slot slot, MapObject* value) {
    switch (slot) {
        case Slot::Left: o.setLeftLink(value); break;
        case Slot::Right: o.setRightLink(value); break;
        case Slot::Top: o.setTopLink(value); break;
        case Slot::Channel1: o.setChannelLink1(value); break;
        case Slot::Channel2: o.setChannelLink2(value); break;
    }
}

// Where an input in the slot hangs on D, map pixels.
QPoint attachPoint(const MapObject& d, Slot slot, const MapObject& x) {
    if (const auto* c = dynamic_cast<const CChannelObject*>(&d)) {
        if (slot == Slot::Left) return c->getLeftPoint();
        if (slot == Slot::Right) return c->getRightPoint();
        return c->getTailPoint();
    }
    if (const auto* m = dynamic_cast<const ImpoundObject*>(&d)) {
        // The base corners: channel 1 and the left side on the left, channel 2 and the right side on the right.
        if (slot == Slot::Channel1 || slot == Slot::Left) return m->getPoint4();
        if (slot == Slot::Channel2 || slot == Slot::Right) return m->getPoint3();
        // Only the top slot gets here: a hillslope hangs on the top point, other kinds on the tail
        // point.
        return isKind(&x, 'h') ? m->getTopPoint() : m->getTailPoint();
    }
    return d.getTailPoint();
}

}  // namespace

MapObject* ElementDeletion::link(const MapObject& o, Slot slot) {
    switch (slot) {
        case Slot::Left: return o.getLeftLink();
        case Slot::Right: return o.getRightLink();
        case Slot::Top: return o.getTopLink();
        case Slot::Channel1: return o.getChannelLink1();
        case Slot::Channel2: return o.getChannelLink2();
    }
    return nullptr;
}

bool ElementDeletion::ask(const MapObject& s, bool captionLabel) {
    const char* text = s.getTypeCode() == 'c' ? "Remove channel?" : "Remove impoundment?";
    return trov::askYesNo(captionLabel ? s.getLabel() : s.getName(), text);
}

Result ElementDeletion::refuse(const MapObject& s, const std::string& text) {
    trov::showInfoBox(s.getName(), text);
    return Result::Refused;
}

// Ownership of S passes to the caller, who must hold it until finish because the rewiring still
// reads its links. D's own link to S is left to attach or clear.
std::unique_ptr<MapObject> ElementDeletion::unlinkInto(MapObject& s, MapObject& d) {
    std::unique_ptr<MapObject> taken = host_.unlink(s);
    host_.setSelection(&d);
    d.select();
    return taken;
}

// Makes x an input of D in four places: D's map link, the network, x's downstream link and x's
// position. Whatever the slot held is overwritten, so it must be free or hold S.
void ElementDeletion::attach(MapObject& d, Slot slot, MapObject& x, std::optional<QPoint> at,
                             std::optional<float> angle) {
    elementDeletionSetLink(d, slot, &x);
    // The network is linked only where both ends exist; a hillslope joins by its WsHillslope, the
    // other kinds by their nodes.
    if (NetworkNode* node = d.getNode()) {
        if (x.getTypeCode() == 'h' && x.getHillslope())
            network_relink::attachHillslope(*node, slot, *x.getHillslope());
        else if (x.getTypeCode() == 'c' && x.getNode())
            network_relink::attachChannel(*node, slot, *x.getNode());
        else if (x.getTypeCode() == 'i' && x.getNode())
            network_relink::attachImpoundment(*node, slot, *x.getNode());
    }
    x.setDownstream(&d);
    if (x.getTypeCode() == 'h') {
        // A side hillslope stands at right angles to D: with D at 30, left gives 120 and right
        // -60. In other slots it keeps its angle unless one is passed.
        if (!angle && slot == Slot::Left) angle = d.getAngle() + 90.0f;
        if (!angle && slot == Slot::Right) angle = d.getAngle() - 90.0f;
        if (angle) x.setAngle(*angle);
    }
    const QPoint p = at.value_or(attachPoint(d, slot, x));
    x.moveTo(p.x(), p.y());
}

// The object that was in the slot is not touched; its downstream link stays as it was.
void ElementDeletion::clear(MapObject& d, Slot slot) {
    elementDeletionSetLink(d, slot, nullptr);
    if (NetworkNode* node = d.getNode()) network_relink::clearSlot(*node, slot);
}

// An outlet drains into nothing, so the downstream link, which pointed at S, is dropped. This must
// come before finish, which reads the host's outlet.
void ElementDeletion::promote(MapObject& x) {
    host_.setSelection(&x);
    host_.setOutlet(&x);
    x.select();
    x.markOutlet();
    x.setDownstream(nullptr);
}

void ElementDeletion::finish(std::unique_ptr<MapObject> s) {
    ProjectNet& net = host_.project();
    NetworkNode* node = s->getNode();
    if (s->getChannel())
        net.removeChannel(s->getChannel());
    else if (s->getImpoundment())
        net.removeImpoundment(s->getImpoundment());
    if (node) net.removeNetworkNode(node);
    s.reset();
    // Removing the tail node of the list makes the project take the new tail as its root.
    network_relink::setOutlet(net, host_.outlet() ? host_.outlet()->getNode() : nullptr);
}

// The outlet fed by at most one input: that input becomes the outlet.
Result ElementDeletion::deleteOutlet(MapObject& s) {
    const bool yes = ask(s);
    if (yes) {
        // The callers let at most one input through, so the order of kAllInputs does not decide
        // the result.
        MapObject* next = nullptr;
        for (Slot slot : kAllInputs)
            if (!next) next = link(s, slot);
        auto taken = host_.unlink(s);
        if (next) {
            promote(*next);
        } else {
            // S had no input: the network is left without an outlet, and finish passes a null one
            // on.
            host_.setSelection(nullptr);
            host_.setOutlet(nullptr);
        }
        finish(std::move(taken));
    }
    host_.refresh();
    return yes ? Result::Deleted : Result::Declined;
}

// Away from the outlet there are three cases: a hillslope on top takes S's place; in D's top slot,
// S's inputs move into D's free slots; in a side slot, S must have no inputs. If D does not hold S
// in a side or top slot, nothing is done.
Result ElementDeletion::deleteImpoundment(MapObject& s) {
    const int n = countInputs(s, {Slot::Top, Slot::Channel1, Slot::Channel2});
    const bool hillslopeOnTop = isKind(s.getTopLink(), 'h');
    // Nothing hands the side inputs of an impoundment over: they would drain into nothing.
    const bool sideInputs = s.getLeftLink() || s.getRightLink();
    if (s.isOutlet()) {
        if (n >= 2) return refuse(s, kImpoundmentOneTop);
        if (hillslopeOnTop) return refuse(s, kImpoundmentHillslopeTop);
        if (sideInputs) return refuse(s, kImpoundmentSides);
        return deleteOutlet(s);
    }
    MapObject* d = s.getDownstream();
    if (!d) return Result::Nothing;
    const std::optional<Slot> slot = slotOf(*d, s, kImpoundmentSlots);
    if (!slot) return Result::Nothing;
    if (sideInputs) return refuse(s, kImpoundmentSides);
    if (hillslopeOnTop) return impoundmentOnTopOf(s, *d);
    if (*slot == Slot::Top) {
        // S's channels take the slots of D of their names, or another free one when D's is taken.
        std::vector<std::pair<MapObject*, Slot>> moves;
        // S itself sits in D's top slot, so that slot is not listed and counts as free.
        std::vector<Slot> taken = otherSlots(*d, s, kChannelSlots);
        // Reserves a slot without touching D, so a refusal leaves the map unchanged; an absent
        // input needs no slot and succeeds.
        const auto place = [&](MapObject* x, Slot wanted) {
            if (!x) return true;
            std::optional<Slot> to;
            // If D's Channel1 is in use, S's first channel goes to Channel2; if both are in use,
            // it goes to Top. When S has a top input as well, that one has already reserved Top,
            // no slot is left and the deletion is refused.
            for (Slot candidate : {wanted, Slot::Channel1, Slot::Channel2, Slot::Top})
                if (!to && std::find(taken.begin(), taken.end(), candidate) == taken.end()) to = candidate;
            if (!to) return false;
            taken.push_back(*to);
            moves.emplace_back(x, *to);
            return true;
        };
        // The top input has the top, which S leaves free.
        if (!place(s.getTopLink(), Slot::Top) || !place(s.getChannelLink1(), Slot::Channel1) ||
            !place(s.getChannelLink2(), Slot::Channel2))
            return refuse(s, kImpoundmentChannels);
        const bool yes = ask(s);
        if (yes) {
            auto removed = unlinkInto(s, *d);
            // A top input overwrites D's link to S; without one the slot must be emptied, and a
            // channel that was given Top fills it again.
            if (!s.getTopLink()) clear(*d, Slot::Top);
            // The tail point is passed outright, since an impoundment D would otherwise put
            // channels at its base corners.
            for (auto& [x, to] : moves) attach(*d, to, *x, d->getTailPoint());
            finish(std::move(removed));
        }
        host_.refresh();
        return yes ? Result::Deleted : Result::Declined;
    }
    if (n >= 1) return refuse(s, kImpoundmentChannels);
    if (!ask(s)) return Result::Declined;
    auto removed = unlinkInto(s, *d);
    clear(*d, *slot);
    finish(std::move(removed));
    host_.refresh();
    return Result::Deleted;
}

// The hillslope on top of S takes S's place in D.
Result ElementDeletion::impoundmentOnTopOf(MapObject& s, MapObject& d) {
    if (s.getChannelLink1() || s.getChannelLink2()) return refuse(s, kImpoundmentChannels);
    // deleteImpoundment has already checked that D holds S, so the optional has a value.
    const Slot slot = *slotOf(d, s, kImpoundmentSlots);
    MapObject& h = *s.getTopLink();
    const bool yes = ask(s);
    if (yes) {
        auto removed = unlinkInto(s, d);
        // For an impoundment D, attachPoint would choose the top point here, so the tail point is
        // passed. On a side, attach picks place and angle.
        if (slot == Slot::Top)
            attach(d, slot, h, d.getTailPoint());
        else
            attach(d, slot, h);
        finish(std::move(removed));
    }
    host_.refresh();
    return yes ? Result::Deleted : Result::Declined;
}

Result ElementDeletion::deleteChannel(MapObject& s) {
    const int n = countInputs(s, {Slot::Top, Slot::Channel1, Slot::Channel2, Slot::Right, Slot::Left});
    if (s.isOutlet()) {
        if (n >= 2) return refuse(s, kChannelOneInput);
        // Even a single hillslope is refused, because deleteOutlet would make it the outlet.
        if (hasSideInput(s, 'h')) return refuse(s, kChannelHillslopes);
        return deleteOutlet(s);
    }
    MapObject* d = s.getDownstream();
    if (!d) return Result::Nothing;
    if (!slotOf(*d, s, kChannelSlots)) return Result::Nothing;
    return d->getTypeCode() == 'i' ? channelIntoImpoundment(s, *d, n) : channelIntoChannel(s, *d, n);
}

// With no other input in D's channel slots, S may have no input, one channel, one hillslope or
// several channels. With others there, S may have at most one input, a channel, which takes the
// slot S leaves.
Result ElementDeletion::channelIntoImpoundment(MapObject& s, MapObject& d, int n) {
    const Slot slot = *slotOf(d, s, kChannelSlots);
    const size_t others = otherSlots(d, s, kChannelSlots).size();
    const bool hillslopeInput = hasSideInput(s, 'h');
    const bool impoundmentInput = hasSideInput(s, 'i');
    // The only input when n is 1, null when n is 0; with more inputs it is just the first found
    // and is not used.
    MapObject* single = nullptr;
    for (Slot from : kAllInputs)
        if (!single) single = link(s, from);
    const bool singleChannel = n == 1 && isKind(single, 'c');

    if (others == 0) {
        if (n == 1 && impoundmentInput) return refuse(s, kChannelOnlyChannels);
        if (n >= 2 && (hillslopeInput || impoundmentInput)) return refuse(s, kChannelOnlyChannels);
        const bool yes = ask(s);
        if (yes) {
            auto removed = unlinkInto(s, d);
            if (n == 0) {
                clear(d, slot);
            } else if (singleChannel) {
                attach(d, slot, *single);
            } else if (n == 1) {
                // A hillslope drains into the top of the impoundment, facing its way.
                if (slot != Slot::Top) clear(d, slot);
                // attach sets no angle of its own for the top slot, so D's is passed. If S sat in
                // a channel slot, that one was emptied separately, as this overwrites only Top.
                attach(d, Slot::Top, *single, std::nullopt, d.getAngle());
            } else {
                // S's slot may get no successor: with S in Channel1 and its inputs in Channel2 and
                // Top, D ends with Channel1 empty.
                clear(d, slot);
                MapObject* inputs[] = {s.getChannelLink1(), s.getChannelLink2(), s.getTopLink()};
                const Slot to[] = {Slot::Channel1, Slot::Channel2, Slot::Top};
                for (size_t i = 0; i < 3; ++i)
                    if (inputs[i]) attach(d, to[i], *inputs[i]);
            }
            finish(std::move(removed));
        }
        host_.refresh();
        return yes ? Result::Deleted : Result::Declined;
    }
    if (n == 1 && !singleChannel) return refuse(s, kChannelImpoundmentsAndHillslopes);
    if (n >= 2) return refuse(s, kChannelImpoundmentsHillslopesOrOne);
    if (!ask(s, true)) {
        host_.refresh();
        return Result::Declined;
    }
    auto removed = unlinkInto(s, d);
    if (single)
        attach(d, slot, *single);
    else
        clear(d, slot);
    finish(std::move(removed));
    host_.refresh();
    return Result::Deleted;
}

// S's side inputs move to the same sides of D, which must be free; its top and channel inputs
// share D's top and two channel slots with those already there.
Result ElementDeletion::channelIntoChannel(MapObject& s, MapObject& d, int n) {
    if (d.getLeftLink() && s.getLeftLink()) return refuse(s, kChannelLeft);
    if (d.getRightLink() && s.getRightLink()) return refuse(s, kChannelRight);
    const Slot slot = *slotOf(d, s, kChannelSlots);
    const std::vector<Slot> otherList = otherSlots(d, s, kChannelSlots);
    const int others = static_cast<int>(otherList.size());
    if ((isKind(s.getTopLink(), 'h') || isKind(s.getTopLink(), 'i')) && others >= 1) return refuse(s, kChannelTop);
    // The sum counts S's side inputs too. Two others in D and three inputs of S make 5, and the
    // message asks for 2 to be deleted.
    if (others + n >= 4) return refuse(s, trov::strprintf(kChannelCount, others + n - 3));
    if (!ask(s)) return Result::Declined;

    auto removed = unlinkInto(s, d);
    // Emptied first so that the test of D's slots below sees the one S held as free.
    clear(d, slot);
    int remaining = n;
    for (Slot side : {Slot::Right, Slot::Left})
        if (MapObject* x = link(s, side)) {
            attach(d, side, *x);
            --remaining;
        }
    MapObject* top = s.getTopLink();
    MapObject* channel1 = s.getChannelLink1();
    MapObject* channel2 = s.getChannelLink2();
    if (remaining == 1) {
        // The input takes the slot of its name; when another input holds it, the slot S leaves free.
        const Slot same = top ? Slot::Top : channel2 ? Slot::Channel2 : Slot::Channel1;
        MapObject* x = top ? top : channel2 ? channel2 : channel1;
        // With S in D's Channel2 and its input in Channel1, the input goes to D's Channel1 if that
        // is free, otherwise to Channel2.
        attach(d, link(d, same) ? slot : same, *x);
    } else if (others == 0) {
        // D's three slots are free now, so the inputs keep their slot names.
        if (top) attach(d, Slot::Top, *top);
        if (channel2) attach(d, Slot::Channel2, *channel2);
        if (channel1) attach(d, Slot::Channel1, *channel1);
    } else if (remaining == 2) {
        // D has exactly one other input here, since two others and two inputs would have been
        // refused. The pair is channel 1 and channel 2, channel 1 and top, or top and channel 2.
        MapObject* first = channel1 ? channel1 : top;
        MapObject* second = channel2 ? channel2 : (first == channel1 ? top : nullptr);
        const Slot other = otherList.back();
        // Top stands in for the slot in use. With the other input in Channel1 the pair gets Top
        // and Channel2, with it in Channel2 Channel1 and Top, and with it in Top Channel1 and
        // Channel2.
        const Slot firstTo = other == Slot::Channel1 ? Slot::Top : Slot::Channel1;
        const Slot secondTo = other == Slot::Channel2 ? Slot::Top : Slot::Channel2;
        if (first) attach(d, firstTo, *first);
        if (second) attach(d, secondTo, *second);
    }
    finish(std::move(removed));
    host_.refresh();
    return Result::Deleted;
}
