/*
 * Checks how a ProjectNet turns the network lines of a watershed text into linked nodes, and how
 * it guards that tree. Most tests write a small watershed into a sandbox, open it and compare
 * slots, links and walk order with values set by hand. The last node in the list is the outlet and
 * the root of the tree, so adding and removing nodes must keep both the list order and the links
 * right. Reading accepts a faulty network without a box; checkNetworkNode finds the fault, and
 * networkErrorText then gives the reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WatershedTestSupport.h"
#include "platform/core/Reporter.h"

namespace {

using namespace watershed_test;

// Comparing names instead of pointers makes a failed order check readable. The nodes must not be
// null.
std::vector<std::string> names(const std::vector<NetworkNode*>& nodes) {
    std::vector<std::string> out;
    for (const NetworkNode* n : nodes) out.push_back(n->name());
    return out;
}

// The lines go in as they are, so each must end in its own newline.
std::string watershedNetworkNetwork(const std::string& lines) { return "Network {\n" + lines + "}\n"; }

}  // namespace

TEST(WatershedNetwork, ANetworkLineFillsItsSlotsAndTellsTheHillslopesTheirChannel) {
    WatershedSandbox box;
    trov::RecordingReporter rec;
    ProjectNet net(box.writeWatershed(
        "n.prw", channelsBlock({"C1", "C2"}) + hillslopesBlock({"H1", "H2"}) +
                     watershedNetworkNetwork("   C2 (0, 0, 0,   0, 0, 0,   0, 0, 0)\n   C1 (H1, H2, 0,   C2, 0, 0,   0, 0, 0)\n")));
    EXPECT_TRUE(rec.empty());
    // Slots are counted from 1 in accessors such as hillslope1 and channelName1, but from 0 where
    // the slot is an argument: channelNumber(0) is C2's number, and hillslopeNumber(1) is H2's.
    NetworkNode* c1 = net.findNetworkNode("C1");
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->kind(), NetworkNode::kChannel);
    EXPECT_EQ(c1->channelElement(), net.findChannel("C1"));
    EXPECT_EQ(c1->hillslope1(), net.findHillslope("H1"));
    EXPECT_EQ(c1->hillslope2(), net.findHillslope("H2"));
    // An empty slot gives a null element but the label 0, as the network line writes it.
    EXPECT_EQ(c1->hillslope3(), nullptr);
    EXPECT_EQ(c1->hillslopeLabel3(), "0");
    EXPECT_EQ(c1->channel(0), net.findChannel("C2"));
    EXPECT_EQ(c1->channelName1(), "C2");
    EXPECT_EQ(c1->channelNumber(0), 2);
    EXPECT_EQ(c1->hillslopeNumber(1), 2);
    const WsHillslope& h1 = *net.findHillslope("H1");
    const WsHillslope& h2 = *net.findHillslope("H2");
    EXPECT_EQ(h1.channel(), net.findChannel("C1"));
    // The slot code is not the slot's position: the first slot gives 0, the second 2 and the third
    // 1, as H3 shows in the slot code test.
    EXPECT_EQ(h1.slotCode(), 0);
    EXPECT_EQ(h2.slotCode(), 2);
    EXPECT_EQ(h1.sideOnChannel(), 1);
    EXPECT_EQ(h2.sideOnChannel(), 2);
    // The outlet is the last line, and the tree is linked from it.
    EXPECT_EQ(net.rootNode(), c1);
    // Links run both ways: C1 reaches C2 through its first channel slot, and C2 finds C1 as its
    // downstream node.
    EXPECT_EQ(net.lastNetworkNode(), c1);
    EXPECT_EQ(c1->channelNode1(), net.findNetworkNode("C2"));
    EXPECT_EQ(net.findNetworkNode("C2")->downstreamNode(), c1);
    // This looks at the first line of the network, C2 with no hillslopes, not at the outlet, whose
    // two hillslopes would give 4.
    EXPECT_EQ(net.firstNodeHillslopeCode(), 0);
}

TEST(WatershedNetwork, TheTreeIsWalkedUpstreamFirstInTheInputOrder) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed(
        "t.prw", channelsBlock({"C1", "C2", "C3", "C4"}) + impoundmentsBlock({"I1", "I2"}) +
                     hillslopesBlock({"H1", "H2", "H3"}) +
                     watershedNetworkNetwork("   C2 (H3, 0, 0, 0, 0, 0, 0, 0, 0)\n   C3 (0, H2, 0, 0, 0, 0, 0, 0, 0)\n"
                             "   C4 (0, 0, H1, 0, 0, 0, 0, 0, 0)\n   I1 (H1, 0, 0, 0, 0, 0, 0, 0, 0)\n"
                             "   I2 (H2, 0, 0, 0, 0, 0, 0, 0, 0)\n"
                             "   C1 (0, 0, 0, C2, C3, C4, I1, I2, 0)\n")));
    // From the outlet the walk takes the second impoundment, the second channel, the third input,
    // the first channel and the first impoundment, then C1 itself. The run's element numbers
    // follow this order, so a change here renumbers the model inputs.
    EXPECT_EQ(names(net.treeNodes()), (std::vector<std::string>{"I2", "C3", "C4", "C2", "I1", "C1"}));
    const NetworkNode& c1 = *net.rootNode();
    EXPECT_EQ(c1.impoundmentNode2()->name(), "I2");
    EXPECT_EQ(c1.channelNode2()->name(), "C3");
    // The third channel and the third impoundment share this one link, which is why the check
    // refuses a node that has both.
    EXPECT_EQ(c1.thirdInputNode()->name(), "C4");
    EXPECT_EQ(c1.channelNode1()->name(), "C2");
    EXPECT_EQ(c1.impoundmentNode1()->name(), "I1");
    EXPECT_EQ(net.findNetworkNode("I1")->kind(), NetworkNode::kImpoundment);
    // The first line is C2 with only its first hillslope slot filled, hence 1.
    EXPECT_EQ(net.firstNodeHillslopeCode(), 1);
}

TEST(WatershedNetwork, SlotCodesTellWhichSlotsAreFilled) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed(
        "s.prw", channelsBlock({"C1"}) + impoundmentsBlock({"I1", "I2", "I3"}) + hillslopesBlock({"H1", "H2", "H3"})));
    // The text has no network, so this added node is the first one, which the two code methods
    // below read.
    NetworkNode* node = net.addNetworkNode("C1", NetworkNode::kChannel);
    // The codes are not a bit mask: the third slot alone is 3 and the first two together are 4,
    // where bits would give 4 and 3.
    const std::vector<std::pair<std::array<bool, 3>, int>> cases{
        {{false, false, false}, 0}, {{true, false, false}, 1}, {{false, true, false}, 2}, {{false, false, true}, 3},
        {{true, true, false}, 4},   {{true, false, true}, 5},  {{false, true, true}, 6},  {{true, true, true}, 7}};
    for (const auto& [filled, code] : cases) {
        // Each pass sets all three slots, clearing the unused ones with 0 or null, so nothing of
        // the case before carries over.
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            node->setHillslopeName(i, filled[static_cast<size_t>(i)] ? "H" + n : "0");
            node->setImpoundment(i, filled[static_cast<size_t>(i)] ? net.findImpoundment("I" + n) : nullptr);
        }
        EXPECT_EQ(net.firstNodeHillslopeCode(), code);
        EXPECT_EQ(net.firstNodeImpoundmentCode(), code);
    }
    // The last case leaves all slots filled, with H3 in the third.
    EXPECT_EQ(net.findHillslope("H3")->slotCode(), 1);
}

TEST(WatershedNetwork, NodesAddedAndRemovedKeepTheOutletAndNoStaleLinks) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("r.prw", channelsBlock({"C1", "C2", "C3"}) + hillslopesBlock({"H1"}) +
                                                   watershedNetworkNetwork("   C3 (H1, 0, 0, 0, 0, 0, 0, 0, 0)\n"
                                                           "   C2 (0, 0, 0, C3, 0, 0, 0, 0, 0)\n"
                                                           "   C1 (0, 0, 0, C2, 0, 0, 0, 0, 0)\n")));
    // A new node goes to the front of the list, so C1 stays last and remains the outlet.
    NetworkNode* fresh = net.addNetworkNode("C4", NetworkNode::kChannel);
    EXPECT_EQ(net.firstNetworkNode(), fresh);
    EXPECT_EQ(net.lastNetworkNode()->name(), "C1");
    // C2 lies between C3 and C1, so removing it must clear a link on either side, or both
    // neighbours would still point to a removed node.
    net.removeNetworkNode(net.findNetworkNode("C2"));
    EXPECT_EQ(net.findNetworkNode("C1")->channelNode1(), nullptr);
    EXPECT_EQ(net.findNetworkNode("C3")->downstreamNode(), nullptr);
    net.removeNetworkNode(net.lastNetworkNode());
    // With C1 gone the list is C4, C3, so C3 becomes the outlet. C4 is still listed but drains
    // nowhere, and the walk leaves it out.
    EXPECT_EQ(net.lastNetworkNode()->name(), "C3");
    EXPECT_EQ(net.rootNode(), net.lastNetworkNode());
    EXPECT_EQ(names(net.treeNodes()), (std::vector<std::string>{"C3"}));

    ProjectNet empty(box.data("projects/none.prw"));
    // With no nodes there is no outlet to link from, so linking reports false. The first node
    // added is then first and last at once.
    EXPECT_FALSE(empty.linkNetwork());
    NetworkNode* only = empty.addNetworkNode("C1", NetworkNode::kChannel);
    EXPECT_EQ(empty.lastNetworkNode(), only);
}

TEST(WatershedNetwork, TheCheckRefusesWhatTheModelInputsCouldNotHold) {
    WatershedSandbox box;
    // The check looks up channel and impoundment definitions, so the databases must be there for
    // the sound network to pass.
    DefinitionDatabases databases(box);
    const std::string good = channelsBlock({"C1", "C2"}) + impoundmentsBlock({"I1"}) + hillslopesBlock({"H1", "H2"});
    struct Case {
        const char* what;
        std::string text;
        std::string error;  // empty: the check passes
    };
    // Some faults bring a second one: with C2 and I1 both third inputs, the link holds C2, so I1
    // is also reported as not draining, on a line of its own.
    const std::vector<Case> cases{
        {"a sound network",
         good + watershedNetworkNetwork("   I1 (H2, 0, 0, 0, 0, 0, 0, 0, 0)\n   C2 (0, 0, 0, 0, 0, 0, I1, 0, 0)\n"
                        "   C1 (H1, 0, 0, C2, 0, 0, 0, 0, 0)\n"),
         ""},
        {"a node without inputs",
         good + watershedNetworkNetwork("   I1 (H2, 0, 0, 0, 0, 0, 0, 0, 0)\n   C2 (0, 0, 0, 0, 0, 0, 0, 0, 0)\n"
                        "   C1 (H1, 0, 0, C2, 0, 0, I1, 0, 0)\n"),
         "Element C2 has no hillslope, channel or impoundment inputs"},
        {"an element outside the tree",
         good + watershedNetworkNetwork("   I1 (H2, 0, 0, 0, 0, 0, 0, 0, 0)\n   C2 (H2, 0, 0, 0, 0, 0, 0, 0, 0)\n"
                        "   C1 (H1, 0, 0, 0, 0, 0, I1, 0, 0)\n"),
         "These elements do not drain to the outlet: C2."},
        {"a third channel beside a third impoundment",
         good + watershedNetworkNetwork("   I1 (H2, 0, 0, 0, 0, 0, 0, 0, 0)\n   C2 (H2, 0, 0, 0, 0, 0, 0, 0, 0)\n"
                        "   C1 (H1, 0, 0, 0, 0, C2, 0, 0, I1)\n"),
         "C1 has both a third channel (C2) and a third impoundment (I1).\n"
         "These elements do not drain to the outlet: I1."},
        {"an element draining twice",
         good + watershedNetworkNetwork("   I1 (H2, 0, 0, 0, 0, 0, 0, 0, 0)\n   C2 (0, 0, 0, 0, 0, 0, I1, 0, 0)\n"
                        "   C1 (H1, 0, 0, C2, 0, 0, I1, 0, 0)\n"),
         "I1 drains into more than one element."},
        {"definitions missing from the databases",
         "Channels {\n   C1 {\n      Definition = \"NOSUCH\"\n   }\n}\nImpoundments {\n   I1 {\n   }\n}\n" +
             hillslopesBlock({"H1"}) +
             watershedNetworkNetwork("   I1 (H1, 0, 0, 0, 0, 0, 0, 0, 0)\n   C1 (0, 0, 0, 0, 0, 0, I1, 0, 0)\n"),
         "These elements have no definition in the channel or impoundment database: C1 (NOSUCH), I1 ()."},
        {"elements without a network", good, "These elements do not drain to the outlet: C1, C2, I1."},
    };
    for (const Case& c : cases) {
        trov::RecordingReporter rec;
        ProjectNet net(box.writeWatershed("c.prw", c.text));
        // None of these texts raises a box on opening, so the faults show only through the check
        // that follows.
        EXPECT_TRUE(rec.empty()) << c.what;
        EXPECT_EQ(net.checkNetworkNode(net.rootNode()), c.error.empty()) << c.what;
        if (!c.error.empty()) {
            EXPECT_EQ(net.networkErrorText(), c.error) << c.what;
        }
    }
}

TEST(WatershedNetwork, MoreChannelsThanTheMaximumFailTheCheck) {
    WatershedSandbox box;
    ProjectNet net(box.data("projects/none.prw"));
    // addChannel itself sets no limit at 75: the 76th is accepted and named C76, and only the
    // check refuses it.
    for (int i = 0; i < 76; ++i) ASSERT_TRUE(net.addChannel(0, 0, 10, 0, "GRASSWW", "s.sol", "channel.slp", 1));
    EXPECT_EQ(net.lastChannel()->elementName(), "C76");
    EXPECT_FALSE(net.checkNetworkNode(net.rootNode()));
    // The count is reported alone, although these channels have no network either and would not
    // drain to an outlet.
    EXPECT_EQ(net.networkErrorText(), "Watersheds must have from 1 to 75 channels.");
}
