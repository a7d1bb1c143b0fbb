// Handing inputs over in the drainage tree: a slot filled holds exactly its
// new input (name, element and upstream node), an element goes only where its
// kind has a slot, a slot emptied forgets all of it, and the outlet moves.

#include <gtest/gtest.h>

#include "WatershedTestSupport.h"
#include "engine/projects/watershed/NetworkRelink.h"

namespace {

using namespace watershed_test;
namespace nr = network_relink;
using Slot = nr::Slot;

std::string network() {
    return channelsBlock({"C1", "C2", "C3"}) + impoundmentsBlock({"I1"}) + hillslopesBlock({"H1"}) +
           "Network {\n   C2 (0, 0, 0,   0, 0, 0,   0, 0, 0)\n   C3 (0, 0, 0,   0, 0, 0,   0, 0, 0)\n"
           "   I1 (0, 0, 0,   0, 0, 0,   0, 0, 0)\n   C1 (H1, 0, 0,   C2, 0, 0,   0, 0, 0)\n}\n";
}

}  // namespace

TEST(NetworkRelink, AnInputTakesItsSlotWholeAndOnlyWhereItsKindFits) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("r.prw", network()));
    NetworkNode& c1 = *net.findNetworkNode("C1");
    NetworkNode& c3 = *net.findNetworkNode("C3");
    NetworkNode& i1 = *net.findNetworkNode("I1");
    WsHillslope& h1 = *net.findHillslope("H1");

    // The top first holds an impoundment, then a channel: the channel replaces it whole.
    ASSERT_TRUE(nr::attachImpoundment(c1, Slot::Top, i1));
    EXPECT_EQ(c1.impoundmentName(2), "I1");
    EXPECT_EQ(c1.thirdInputNode(), &i1);
    EXPECT_EQ(i1.downstreamNode(), &c1);
    ASSERT_TRUE(nr::attachChannel(c1, Slot::Top, c3));
    EXPECT_EQ(c1.channelName(2), "C3");
    EXPECT_EQ(c1.channel(2), c3.channelElement());
    EXPECT_EQ(c1.impoundmentName(2), "0");
    EXPECT_EQ(c1.thirdInputNode(), &c3);

    // A channel on a side and an impoundment in a channel slot are refused; nothing changes.
    EXPECT_FALSE(nr::attachChannel(c1, Slot::Left, c3));
    EXPECT_FALSE(nr::attachImpoundment(c1, Slot::Channel2, i1));
    EXPECT_FALSE(nr::attachHillslope(c1, Slot::Channel1, h1));
    EXPECT_EQ(c1.hillslopeLabel(0), "H1");
    EXPECT_EQ(c1.channelName(1), "0");

    // A hillslope moved to the right drains into the channel of that node.
    ASSERT_TRUE(nr::attachHillslope(c1, Slot::Right, h1));
    EXPECT_EQ(c1.hillslopeLabel(1), "H1");
    EXPECT_EQ(h1.channel(), c1.channelElement());

    nr::clearSlot(c1, Slot::Channel1);
    EXPECT_EQ(c1.channelName(0), "0");
    EXPECT_EQ(c1.channelNode1(), nullptr);
    nr::clearSlot(c1, Slot::Top);
    EXPECT_EQ(c1.channelName(2), "0");
    EXPECT_EQ(c1.thirdInputNode(), nullptr);
}

TEST(NetworkRelink, TheOutletMovesWithItsFlag) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("o.prw", network()));
    NetworkNode& c2 = *net.findNetworkNode("C2");
    ASSERT_EQ(net.rootNode(), net.findNetworkNode("C1"));
    nr::setOutlet(net, &c2);
    EXPECT_EQ(net.rootNode(), &c2);
    EXPECT_EQ(c2.downstreamNode(), nullptr);
    EXPECT_TRUE(net.findChannel("C2")->outlet());
    EXPECT_FALSE(net.findChannel("C1")->outlet());
    nr::setOutlet(net, nullptr);
    EXPECT_EQ(net.rootNode(), nullptr);
    EXPECT_FALSE(net.findChannel("C2")->outlet());
}
