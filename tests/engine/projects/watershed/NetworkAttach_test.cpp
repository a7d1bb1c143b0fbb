// New elements joining the drainage tree by position code: the first becomes
// the outlet, a new outlet takes the old one as its top input, inputs fill
// the slots of the node they drain into; and the hillslope slots and directions.

#include <gtest/gtest.h>

#include <string>

#include "WatershedTestSupport.h"
#include "engine/projects/watershed/NetworkAttach.h"
#include "platform/core/Reporter.h"

namespace {

using namespace watershed_test;
namespace na = network_attach;

// The network starts as one channel, C1, with its nine slots at 0, so in the tests that open this
// text C1 is both the single node and the root.
std::string outletOnly() {
    return channelsBlock({"C1"}) + "Network {\n   C1 (0, 0, 0, 0, 0, 0, 0, 0, 0)\n}\n";
}

}  // namespace

// The code says where an input joins a node that is already there. With no node in the network it
// has nothing to choose between, so even 8, which fits no hillslope slot further down, gives an
// outlet.
TEST(NetworkAttach, TheFirstElementIsTheOutletWhateverTheCode) {
    WatershedSandbox box;
    for (int code : {1, 3, 8}) {
        ProjectNet net(box.data("projects/none.prw"));
        ASSERT_TRUE(net.addChannel(0, 0, 50, 0, "WATERWAY", "ATHENA.SOL", "channel.slp", 0));
        // The empty braces pass no target node or element. That is accepted here because the
        // network is empty; in a network that has an outlet the same target is refused.
        NetworkNode* node = na::attachNode(net, net.lastChannel()->elementName(), NetworkNode::kChannel, code, {});
        ASSERT_TRUE(node) << code;
        EXPECT_EQ(net.networkNodeCount(), 1);
        EXPECT_EQ(net.rootNode(), node);
        EXPECT_EQ(node->channelElement(), net.lastChannel());
        EXPECT_FALSE(node->hasInputs());
    }
}

TEST(NetworkAttach, InputsFillTheSlotsOfTheCode) {
    // A getter is kept in each row as a member function pointer, so one loop can check all six
    // placements. Code 3 leads to thirdInputNode for both kinds of element, while the name goes
    // into the channel or the impoundment slot by kind.
    struct Case {
        int kind;
        int code;
        NetworkNode* (NetworkNode::*upstream)() const;
        const char* channelSlot;
        const char* impoundmentSlot;
    };
    const Case cases[] = {
        {NetworkNode::kChannel, 1, &NetworkNode::channelNode1, "C2 0 0", "0 0 0"},
        {NetworkNode::kChannel, 2, &NetworkNode::channelNode2, "0 C2 0", "0 0 0"},
        {NetworkNode::kChannel, 3, &NetworkNode::thirdInputNode, "0 0 C2", "0 0 0"},
        {NetworkNode::kImpoundment, 1, &NetworkNode::impoundmentNode1, "0 0 0", "I1 0 0"},
        {NetworkNode::kImpoundment, 2, &NetworkNode::impoundmentNode2, "0 0 0", "0 I1 0"},
        {NetworkNode::kImpoundment, 3, &NetworkNode::thirdInputNode, "0 0 0", "0 0 I1"},
    };
    WatershedSandbox box;
    for (const Case& c : cases) {
        // The net is read anew for each row: the slots of C1 are empty again, and the added
        // element gets the name C2 or I1 that the table expects.
        ProjectNet net(box.writeWatershed("one.prw", outletOnly()));
        NetworkNode* outlet = net.findNetworkNode("C1");
        ASSERT_TRUE(outlet);
        const bool channel = c.kind == NetworkNode::kChannel;
        channel ? net.addChannel(0, 0, 0, 40, "WATERWAY", "ATHENA.SOL", "channel.slp", 0) : net.addImpoundment(0, 0, 0, 40);
        const std::string name = channel ? net.lastChannel()->elementName() : net.lastImpoundment()->name();
        NetworkNode* fresh = na::attachNode(net, name, c.kind, c.code, {outlet, outlet->channelElement(), nullptr});
        ASSERT_TRUE(fresh) << c.code;
        EXPECT_EQ(net.firstNetworkNode(), fresh) << "new input nodes go to the head";
        EXPECT_EQ((outlet->*c.upstream)(), fresh);
        EXPECT_EQ(fresh->downstreamNode(), outlet);
        // Inputs are put in at the head, so the outlet stays at the tail of the list and the root
        // does not move.
        EXPECT_EQ(net.rootNode(), net.lastNetworkNode());
        EXPECT_EQ(outlet->channelName1() + " " + outlet->channelName2() + " " + outlet->channelName3(), c.channelSlot);
        EXPECT_EQ(outlet->impoundmentName1() + " " + outlet->impoundmentName2() + " " + outlet->impoundmentName3(),
                  c.impoundmentSlot);
        // The tree is counted after linking the network again, and it must hold both nodes: the
        // outlet and its new input.
        EXPECT_EQ(net.linkNetwork(), true);
        EXPECT_EQ(net.treeNodes().size(), 2u);
    }
}

TEST(NetworkAttach, ANewOutletTakesTheOldOneAsItsTopInput) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("one.prw", outletOnly()));
    NetworkNode* old = net.findNetworkNode("C1");
    net.addImpoundment(0, 0, 0, 40);
    // With kNewOutlet the direction is turned round: the node passed as the target ends up
    // upstream of the node that is returned.
    NetworkNode* outlet = na::attachNode(net, "I1", NetworkNode::kImpoundment, na::kNewOutlet,
                                         {old, old->channelElement(), nullptr});
    ASSERT_TRUE(outlet);
    EXPECT_EQ(net.lastNetworkNode(), outlet);
    EXPECT_EQ(net.rootNode(), outlet);
    EXPECT_EQ(outlet->thirdInputNode(), old);
    EXPECT_EQ(outlet->channelName3(), "C1");
    // The old outlet is a channel, so C1 stands in the third channel slot and the third
    // impoundment slot keeps its 0. A top input fills one of the two, not both.
    EXPECT_EQ(outlet->impoundmentName3(), "0");
    EXPECT_EQ(old->downstreamNode(), outlet);
    ASSERT_TRUE(net.linkNetwork());
    EXPECT_EQ(net.treeNodes().back(), outlet);

    // Below an impoundment outlet the old one goes into the impoundment slot.
    net.addChannel(0, 0, 0, 40, "WATERWAY", "ATHENA.SOL", "channel.slp", 0);
    // This time the target carries an impoundment and no channel, and the third slots are filled
    // the other way round.
    NetworkNode* below = na::attachNode(net, net.lastChannel()->elementName(), NetworkNode::kChannel, na::kNewOutlet,
                                        {outlet, nullptr, outlet->impoundmentElement()});
    ASSERT_TRUE(below);
    EXPECT_EQ(below->impoundmentName3(), "I1");
    EXPECT_EQ(below->channelName3(), "0");
}

TEST(NetworkAttach, UnknownCodesAndMissingTargetsChangeNothing) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("one.prw", outletOnly()));
    NetworkNode* outlet = net.findNetworkNode("C1");
    net.addChannel(0, 0, 0, 40, "WATERWAY", "ATHENA.SOL", "channel.slp", 0);
    // Each call has one thing wrong: code 4 comes with a good target, and code 1 comes with none.
    // The element C2 exists by then, yet the node count stays at 1.
    EXPECT_FALSE(na::attachNode(net, "C2", NetworkNode::kChannel, 4, {outlet, outlet->channelElement(), nullptr}));
    EXPECT_FALSE(na::attachNode(net, "C2", NetworkNode::kChannel, 1, {}));
    EXPECT_EQ(net.networkNodeCount(), 1);
    EXPECT_FALSE(outlet->hasInputs());
}

TEST(NetworkAttach, HillslopesTakeTheSlotOfTheCodeAndDrainIntoTheChannel) {
    WatershedSandbox box;
    trov::RecordingReporter reporter;  // the hillslope's project file is not there
    ProjectNet net(box.writeWatershed("one.prw", outletOnly()));
    NetworkNode* outlet = net.findNetworkNode("C1");
    for (int code : {1, 2, 3}) {
        ASSERT_TRUE(net.addHillslope("slope_H.prj", 0, 0, 10, 0, 0, code));
        WsHillslope* h = net.lastHillslope();
        ASSERT_TRUE(na::attachHillslope(*outlet, *h, code));
        // Codes count from 1 and slots from 0, so code 1 fills hillslope(0) and code 3 fills
        // hillslope(2).
        EXPECT_EQ(outlet->hillslope(code - 1), h);
        EXPECT_EQ(h->channel(), outlet->channelElement());
    }
    EXPECT_FALSE(na::attachHillslope(*outlet, *net.lastHillslope(), 8));

    // Directions are in radians. Code 1 adds a quarter turn, code 2 takes one off and code 3
    // leaves the direction alone, so 1.0 with code 1 gives 1.0 + 1.5708 = 2.5708.
    EXPECT_FLOAT_EQ(na::hillslopeDirection(0, 1), 1.57079632675f);
    EXPECT_FLOAT_EQ(na::hillslopeDirection(0, 2), -1.57079632675f);
    EXPECT_FLOAT_EQ(na::hillslopeDirection(0, 3), 0.0f);
    EXPECT_FLOAT_EQ(na::hillslopeDirection(1.0f, 1), 2.57079632675f);
}
