/*
 * Looks for two faults in a network already read, and words them for message boxes. The loop
 * search walks from each node to the elements draining into it, and meeting a node still on the
 * current path means a loop. The map check compares element points with the map's size in metres.
 * A loop both is reported and refuses a run, while elements off the map are only reported. The
 * network itself is never changed.
 */
#include "engine/projects/watershed/NetworkFaults.h"

#include <algorithm>
#include <functional>

#include "engine/projects/watershed/MapExtent.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace network_faults {

namespace {

constexpr const char* kCaption = "Error in project file";
// A longer list of elements off the map is cut, with the count of the rest.
constexpr size_t kListedElements = 10;

// The nodes whose elements the node's slots name: the elements draining into it.
std::vector<const NetworkNode*> upstreamOf(const ProjectNet& net, const NetworkNode& node) {
    // Slots hold names, so each is resolved to its node here; a name without a node is skipped.
    std::vector<const NetworkNode*> up;
    for (int i = 0; i < NetworkNode::kSlotCount; ++i) {
        if (node.channel(i))
            if (const NetworkNode* n = net.findNetworkNode(node.channelName(i))) up.push_back(n);
        if (node.impoundment(i))
            if (const NetworkNode* n = net.findNetworkNode(node.impoundmentName(i))) up.push_back(n);
    }
    return up;
}

// Three parts give "a, b and c"; a single part stands alone.
std::string joinedWithAnd(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

// Both edges count as on the map. A NaN fails the comparisons and so counts as off it.
bool onMap(double metres, double extent) { return metres >= 0 && metres <= extent; }

}  // namespace

// A depth-first walk upstream with three marks: not yet seen, on the current path, and finished
// with no loop found above it. It stops at the first loop.
std::vector<const NetworkNode*> findLoop(const ProjectNet& net) {
    enum class Mark { New, OnPath, Done };
    std::vector<std::pair<const NetworkNode*, Mark>> marks;
    // Adds an unseen node as new. The reference holds only until the next node is added, as the
    // list may then move, so callers use it at once or copy the mark.
    const auto markOf = [&](const NetworkNode* n) -> Mark& {
        for (auto& m : marks)
            if (m.first == n) return m.second;
        return marks.emplace_back(n, Mark::New).second;
    };
    std::vector<const NetworkNode*> path, loop;
    const std::function<bool(const NetworkNode*)> walk = [&](const NetworkNode* node) {
        markOf(node) = Mark::OnPath;
        path.push_back(node);
        for (const NetworkNode* up : upstreamOf(net, *node)) {
            const Mark mark = markOf(up);
            if (mark == Mark::OnPath) {
                // From the node upstream down the path to it: each drains into the next.
                const auto from = std::find(path.begin(), path.end(), up);
                // The path runs upstream, so it is read backwards to follow the flow. With path D,
                // A, B and A found again above B, the loop is B, A: B drains into A and A into B.
                // D lies outside the loop and is left out.
                loop.assign(path.rbegin(), std::make_reverse_iterator(from));
                return true;
            }
            if (mark == Mark::New && walk(up)) return true;
        }
        // Reached only when nothing upstream closed a loop. The finished mark spares later walks
        // this branch and keeps two routes to one node from passing for a loop.
        path.pop_back();
        markOf(node) = Mark::Done;
        return false;
    };
    // Starts from every node, not just the outlet, because a loop may be cut off from the outlet's
    // tree.
    for (const NetworkNode* n = net.firstNetworkNode(); n; n = n->next())
        if (markOf(n) == Mark::New && walk(n)) break;
    return loop;
}

// The index wraps round so that the last node drains into the first; a loop of one reads "C1
// drains into C1."
std::string loopText(const std::vector<const NetworkNode*>& loop) {
    std::vector<std::string> steps;
    for (size_t i = 0; i < loop.size(); ++i)
        steps.push_back(loop[i]->name() + " drains into " + loop[(i + 1) % loop.size()]->name());
    return joinedWithAnd(steps) + ".";
}

double mapExtentMetres(const ProjectNet& net) {
    // At a scale of 2 the 3000 pixels span 6000 metres.
    return static_cast<double>(kWatershedMapExtent) * (net.scale() > 0 ? net.scale() : 1.0f);
}

std::vector<std::string> elementsOffMap(const ProjectNet& net) {
    const double extent = mapExtentMetres(net);
    std::vector<std::string> off;
    const auto check = [&](const std::string& name, std::initializer_list<std::pair<float, float>> points) {
        // Stops at the first point outside, so an element with both ends off the map is listed
        // once, with its head.
        for (const auto& [x, y] : points)
            if (!onMap(x, extent) || !onMap(y, extent)) {
                off.push_back(trov::strprintf("%s (%.1f, %.1f)", name.c_str(), static_cast<double>(x),
                                              static_cast<double>(y)));
                return;
            }
    };
    float hx = 0, hy = 0, tx = 0, ty = 0;
    for (const auto& c : net.channels()) {
        c->getHead(hx, hy);
        c->getTail(tx, ty);
        check(c->elementName(), {{hx, hy}, {tx, ty}});
    }
    for (const auto& m : net.impoundments()) {
        m->getHead(hx, hy);
        m->getTail(tx, ty);
        check(m->name(), {{hx, hy}, {tx, ty}});
    }
    for (const auto& h : net.hillslopes()) {
        h->getHead(hx, hy);
        check(h->name(), {{hx, hy}});
    }
    // Only the pivot point is tested; an arm reaching past the edge is not reported.
    for (const auto& p : net.pivots()) {
        p->centre(hx, hy);
        check(p->name(), {{hx, hy}});
    }
    return off;
}

std::optional<std::string> runRefusal(const ProjectNet& net) {
    const std::vector<const NetworkNode*> loop = findLoop(net);
    if (loop.empty()) return std::nullopt;
    return "The network has a loop: " + loopText(loop) +
           "\nA watershed whose elements drain into each other cannot be run: give one of them another "
           "element to drain into.";
}

// The two checks are independent, so one file can bring up both boxes.
void reportAfterReading(const ProjectNet& net) {
    if (const std::vector<const NetworkNode*> loop = findLoop(net); !loop.empty())
        trov::showErrorBox(kCaption, "The network has a loop: " + loopText(loop) +
                                         "\nThe elements are kept as the file gives them; the watershed cannot be "
                                         "run until one of them drains elsewhere.");
    std::vector<std::string> off = elementsOffMap(net);
    if (off.empty()) return;
    // With 13 elements off the map, 10 stay in the list and the last line says "and 3 more".
    const size_t more = off.size() > kListedElements ? off.size() - kListedElements : 0;
    off.resize(off.size() - more);
    std::string list;
    for (const std::string& e : off) list += "\n   " + e;
    if (more > 0) list += trov::strprintf("\n   and %d more", static_cast<int>(more));
    const double extent = mapExtentMetres(net);
    // The list is joined on after formatting, so a percent sign in an element's name is not read
    // as a format code.
    trov::showErrorBox(kCaption, trov::strprintf("These elements lie outside the map, which runs from 0 to %.0f m "
                                                 "each way at its scale; they cannot be seen on it:",
                                                 extent) +
                                     list);
}

}  // namespace network_faults
