#pragma once
// Small watershed fixtures for the element commands: a project written from
// its network lines (the channels, impoundments and hillslopes they name,
// with the sample's climate and hillslope project), opened in the real
// window and laid out from the outlet; the network as text; the length
// dialog answered; and the check that the map objects' links, their
// elements' node slots and the network agree, with nothing left draining
// into nothing.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/desktop/watershed/WatershedWindowTestSupport.h"
#include "desktop/common/CSectLenDlg.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/elements/ElementDeletion.h"
#include "engine/projects/watershed/NetworkNode.h"
#include "platform/core/Format.h"

namespace element_testing {

using namespace watershed_window_testing;

// "C1 (H1, 0, 0,   C2, 0, 0,   0, 0, 0)" with the spaces taken out.
inline std::string compact(std::string line) {
    line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
    return line;
}

inline std::string networkLine(const NetworkNode& n) {
    std::string line = n.name() + "(";
    for (int i = 0; i < 3; ++i) line += n.hillslopeLabel(i) + ",";
    for (int i = 0; i < 3; ++i) line += n.channelName(i) + ",";
    for (int i = 0; i < 3; ++i) line += n.impoundmentName(i) + (i < 2 ? "," : ")");
    return line;
}

// The network of the project, one compact line per node, sorted.
inline std::vector<std::string> networkLines(const ProjectNet& net) {
    std::vector<std::string> lines;
    for (NetworkNode* n = net.firstNetworkNode(); n; n = n->next()) lines.push_back(networkLine(*n));
    std::sort(lines.begin(), lines.end());
    return lines;
}

inline std::vector<std::string> compactSorted(std::vector<std::string> lines) {
    for (auto& l : lines) l = compact(l);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The Network block of a saved file, compact, in file order.
inline std::vector<std::string> savedNetwork(const std::string& path) {
    const std::string text = testing_support::readText(path);
    std::vector<std::string> lines;
    const size_t start = text.find("Network {\n");
    if (start == std::string::npos) return lines;
    const size_t end = text.find("}\n", start);
    std::string body = text.substr(start + 10, end - start - 10);
    for (size_t at = 0; at < body.size();) {
        const size_t nl = body.find('\n', at);
        const std::string line = compact(body.substr(at, nl - at));
        if (!line.empty()) lines.push_back(line);
        at = nl == std::string::npos ? body.size() : nl + 1;
    }
    return lines;
}

// Types the length into the length dialog and presses OK; the dialog's title,
// the length it showed and its field's label are read first when asked for.
inline qt_testing::ModalDriver::Handler typeLength(const QString& text, QString* title = nullptr,
                                                   QString* shown = nullptr, QString* field = nullptr) {
    return [=](QWidget* w) {
        auto* dialog = qobject_cast<CSectLenDlg*>(w);
        ASSERT_TRUE(dialog) << w->metaObject()->className();
        if (title) *title = dialog->windowTitle();
        if (shown) *shown = dialog->lengthEdit()->text();
        if (field)
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->buddy() == dialog->lengthEdit()) *field = label->text();
        dialog->lengthEdit()->setText(text);
        dialog->accept();
        if (dialog->isVisible()) dialog->reject();  // refused: the test reads the box
    };
}

class ElementFixture : public WatershedWindowTest {
protected:
    // A project of the network lines (the outlet last) in the projects folder.
    // `extra` goes after the network (a pivot's Irrigation block).
    std::string writeNetwork(const std::string& name, const std::vector<std::string>& lines,
                             const std::string& extra = "") {
        const std::string text = testing_support::readText(sample());
        const std::string head = text.substr(0, text.find("Channels {"));
        const std::string options = text.substr(text.rfind("\nRunOptions {") + 1);
        std::string hillslope = text.substr(text.find("   H1 {"), text.find("   H2 {") - text.find("   H1 {"));
        hillslope = std::regex_replace(hillslope, std::regex("      Polygon =[^}]*\\}\n"), "");

        std::set<std::string> channels, impoundments, hillslopes;
        const std::regex element("\\b([CIH])([0-9]+)\\b");
        for (const std::string& line : lines)
            for (auto it = std::sregex_iterator(line.begin(), line.end(), element); it != std::sregex_iterator(); ++it) {
                const std::string n = it->str();
                (n[0] == 'C' ? channels : n[0] == 'I' ? impoundments : hillslopes).insert(n);
            }
        const std::string outlet = lines.back().substr(0, lines.back().find(' '));
        int at = 0;
        // Each element at its own place; opening lays them out from the outlet.
        const auto position = [&at](int dx = 0) {
            const int i = at;
            if (dx == 0) ++at;
            return trov::strprintf("(%d.000,%d.000)", 200 + 180 * (i % 6) + dx, 250 + 200 * (i / 6));
        };
        std::string out = head + trov::strprintf("Channels {\n   Number = %zu\n", channels.size());
        for (const std::string& c : sortedByNumber(channels))
            out += "   " + c + " {\n      Tail = " + position(120) + "\n      Head = " + position() + "\n"
                   "      Direction = 0.000\n      Length = 120.000\n      Width = 2.000\n"
                   "      Definition = \"ERODED\"\n      Soil = \"harrowfield_silt_loam.sol\"\n"
                   "      Profile = {\n\t270.0000  2.0000\n\t2  120.0000\n\t0, 0.02 1, 0.015 \n      }\n"
                   "      Outlet = " + std::string(c == outlet ? "true" : "false") + "\n   }\n";
        out += trov::strprintf("}\nImpoundments {\n   Number = %zu\n", impoundments.size());
        for (const std::string& m : sortedByNumber(impoundments))
            out += "   " + m + " {\n      Tail = " + position(30) + "\n      Head = " + position() + "\n"
                   "      Height = 30.000\n      Base = 30.000\n      Direction = 0.000\n"
                   "      Definition = \"FPOND1\"\n   }\n";
        out += trov::strprintf("}\nHillslopes {\n   Number = %zu\n", hillslopes.size());
        for (const std::string& h : sortedByNumber(hillslopes)) {
            std::string block = std::regex_replace(hillslope, std::regex("^   H1 \\{"), "   " + h + " {");
            block = std::regex_replace(block, std::regex("_H1\""), "_" + h + "\"");
            out += std::regex_replace(block, std::regex("Head = \\([^)]*\\)"), "Head = " + position());
        }
        out += "}\nNetwork {\n";
        for (const std::string& line : lines) out += "   " + line + "\n";
        out += "}\n" + extra + options;
        const std::string path = projects() + "/" + name + ".prw";
        testing_support::writeText(path, out);
        return path;
    }

    // Opens the project and hangs every element at its downstream element's attach point.
    CWaterView* openLaidOut(const std::string& path) {
        CWaterView* view = open(path);
        if (!view) return nullptr;
        view->getProject()->runOptions().simulationYears = 2;
        if (MapObject* outlet = view->getOutletObject()) outlet->moveTo(outlet->getHeadPoint().x(), outlet->getHeadPoint().y());
        view->repaintMap();
        return view;
    }

    // The center pivot of the sample with one.
    std::string samplePivot() const {
        std::smatch m;
        const std::string text = testing_support::readText(pivotSample());
        return std::regex_search(text, m, std::regex("Irrigation \\{[^}]*\\}\n")) ? m.str() : std::string();
    }

    void closeAll() {
        for (QMdiSubWindow* w : area.subWindowList())
            if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(w)) frame->closeWithoutAsking();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    static std::vector<std::string> sortedByNumber(const std::set<std::string>& names) {
        std::vector<std::string> v(names.begin(), names.end());
        std::sort(v.begin(), v.end(), [](const std::string& a, const std::string& b) {
            return std::stoi(a.substr(1)) < std::stoi(b.substr(1));
        });
        return v;
    }
};

// Every link of every object names an object of the view that drains into it,
// every node slot names a live element and mirrors the map link of its slot,
// every upstream node pointer names a live node, only the outlet drains
// nowhere, and the network's root is the outlet's node.
inline void expectConsistent(const WatershedMapState& state, const ProjectNet& net, const std::string& context) {
    SCOPED_TRACE(context);
    using Slot = ElementDeletion::Slot;
    std::set<const MapObject*> live;
    for (const auto& o : state.objects()) live.insert(o.get());
    std::set<const NetworkNode*> nodes;
    for (NetworkNode* n = net.firstNetworkNode(); n; n = n->next()) nodes.insert(n);
    const auto liveChannel = [&](const WsChannel* c) {
        return std::any_of(net.channels().begin(), net.channels().end(), [c](const auto& e) { return e.get() == c; });
    };
    const auto liveImpoundment = [&](const WsImpoundment* m) {
        return std::any_of(net.impoundments().begin(), net.impoundments().end(),
                           [m](const auto& e) { return e.get() == m; });
    };
    const auto liveHillslope = [&](const WsHillslope* h) {
        return std::any_of(net.hillslopes().begin(), net.hillslopes().end(), [h](const auto& e) { return e.get() == h; });
    };
    for (const auto& holder : state.objects()) {
        const MapObject* o = holder.get();
        if (o->getTypeCode() == 'p') continue;
        const std::string name = o->getName();
        if (o->getDownstream())
            EXPECT_TRUE(live.count(o->getDownstream())) << name << " drains into an object that is gone";
        else
            EXPECT_EQ(o, state.outlet()) << name << " drains into nothing";
        int links = 0;
        for (Slot s : {Slot::Left, Slot::Right, Slot::Top, Slot::Channel1, Slot::Channel2}) {
            const MapObject* x = ElementDeletion::link(*o, s);
            if (!x) continue;
            ++links;
            EXPECT_TRUE(live.count(x)) << name << " links an object that is gone";
            if (!live.count(x)) continue;
            EXPECT_EQ(x->getDownstream(), o) << x->getName() << " hangs on " << name << " but drains elsewhere";
            const NetworkNode* node = o->getNode();
            if (!node) continue;
            const int side = s == Slot::Left ? 0 : s == Slot::Right ? 1 : 2;
            const int channel = s == Slot::Channel1 ? 0 : s == Slot::Channel2 ? 1 : 2;
            if (x->getTypeCode() == 'h') { EXPECT_EQ(node->hillslope(side), x->getHillslope()) << name; }
            if (x->getTypeCode() == 'c') { EXPECT_EQ(node->channel(channel), x->getChannel()) << name; }
            if (x->getTypeCode() == 'i') { EXPECT_EQ(node->impoundment(side), x->getImpoundment()) << name; }
            const NetworkNode* up = s == Slot::Left      ? node->impoundmentNode1()
                                    : s == Slot::Right   ? node->impoundmentNode2()
                                    : s == Slot::Top     ? node->thirdInputNode()
                                    : s == Slot::Channel1 ? node->channelNode1()
                                                          : node->channelNode2();
            if (x->getNode()) { EXPECT_EQ(up, x->getNode()) << name << " upstream node of " << x->getName(); }
        }
        const NetworkNode* node = o->getNode();
        if (!node) continue;
        EXPECT_TRUE(nodes.count(node)) << name;
        int filled = 0;
        for (int i = 0; i < 3; ++i) {
            if (node->hillslopeLabel(i) != "0") {
                ++filled;
                EXPECT_TRUE(liveHillslope(node->hillslope(i))) << name << " hillslope slot " << i;
            }
            if (node->channelName(i) != "0") {
                ++filled;
                EXPECT_TRUE(liveChannel(node->channel(i))) << name << " channel slot " << i;
            }
            if (node->impoundmentName(i) != "0") {
                ++filled;
                EXPECT_TRUE(liveImpoundment(node->impoundment(i))) << name << " impoundment slot " << i;
            }
        }
        EXPECT_EQ(filled, links) << name << ": the node's slots and the map's links differ";
        for (const NetworkNode* up : node->upstreamNodes())
            if (up) { EXPECT_TRUE(nodes.count(up)) << name << " names a node that is gone"; }
        if (node->downstreamNode()) { EXPECT_TRUE(nodes.count(node->downstreamNode())) << name; }
    }
    const MapObject* outlet = state.outlet();
    EXPECT_EQ(net.rootNode(), outlet ? outlet->getNode() : nullptr);
}

inline void expectConsistent(CWaterView* view, const std::string& context) {
    expectConsistent(view->mapState(), *view->getProject(), context);
}

}  // namespace element_testing
