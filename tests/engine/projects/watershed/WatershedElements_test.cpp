/*
 * Builds small watersheds from text, changes their elements through ProjectNet and checks the
 * names, files, network slots and values that follow. A number lives in several places at once: in
 * the element's name, in the slots of the network nodes and, for a hillslope, in the name of its
 * project file. Adding and removing have to keep these in step, which is why the tests compare
 * whole lists and slot lines. The later tests read summary lines and convert their values, and
 * work out the aspect of profiles from directions, slot codes and the orientation of the map.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "WatershedTestSupport.h"
#include "engine/inputs/Slope.h"
#include "platform/core/Reporter.h"

namespace {

using namespace watershed_test;
namespace fs = std::filesystem;

// The names come in list order, so a comparison checks where an element was put in as well as what
// it is called.
std::vector<std::string> channelNames(const ProjectNet& net) {
    std::vector<std::string> out;
    for (const WsChannel* c = net.firstChannel(); c; c = c->next()) out.push_back(c->elementName());
    return out;
}

std::vector<std::string> hillslopeNames(const ProjectNet& net) {
    std::vector<std::string> out;
    for (const WsHillslope* h = net.firstHillslope(); h; h = h->next()) out.push_back(h->name());
    return out;
}

// The nine labels follow the order of a line in the Network block: three hillslopes, three
// channels, three impoundments. An empty slot shows as 0.
std::string slots(const NetworkNode& n) {
    std::string text = n.name() + ":";
    for (int i = 0; i < 3; ++i) text += " " + n.hillslopeLabel(i);
    for (int i = 0; i < 3; ++i) text += " " + n.channelName(i);
    for (int i = 0; i < 3; ++i) text += " " + n.impoundmentName(i);
    return text;
}

}  // namespace

TEST(WatershedElements, NewElementsFillTheGapsOfTheFileFirstThenCountOn) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed(
        "g.prw", channelsBlock({"C1", "C2", "C5"}) + impoundmentsBlock({"I1", "I3"}) + hillslopesBlock({"H2"})));
    EXPECT_EQ(net.freeChannelNumbers(), (std::vector<int>{3, 4}));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(net.addChannel(0, 0, 10, 0, "GRASSWW", "s.sol", "channel.slp", 1));
    // New channels go to the end of the list, whatever their number. The gaps 3 and 4 are used
    // from the higher one down, and the third channel, with no gap left, follows the highest
    // number as C6.
    EXPECT_EQ(channelNames(net), (std::vector<std::string>{"C1", "C2", "C5", "C4", "C3", "C6"}));
    ASSERT_TRUE(net.addImpoundment(0, 0, 3, 4));
    ASSERT_TRUE(net.addImpoundment(0, 0, 3, 4));
    // I1 and I3 leave 2 free, so the first new impoundment is I2 and the next goes past the
    // highest, to I4.
    EXPECT_EQ(net.impoundments()[2]->name(), "I2");
    EXPECT_EQ(net.impoundments()[3]->name(), "I4");
    box.writeProject("hill.prj", project_test::kTwoByTwo);
    trov::RecordingReporter rec;
    ASSERT_TRUE(net.addHillslope("hill.prj", 0, 0, 0, 10, 0, 1));
    EXPECT_EQ(hillslopeNames(net), (std::vector<std::string>{"H2", "H1"}));
    EXPECT_TRUE(rec.empty());
}

TEST(WatershedElements, AddedElementsTakeTheirGeometryFromTheTwoPoints) {
    WatershedSandbox box;
    box.writeProject("hill.prj", project_test::kTwoByTwo);
    trov::RecordingReporter rec;
    ProjectNet net(box.writeWatershed("a.prw", hillslopesBlock({"H1"})));
    ASSERT_TRUE(net.addChannel(0, 0, 30, 40, "GRASSWW", "harrowfield_silt_loam.sol", "channel.slp", 2.5f));
    const WsChannel& c = *net.lastChannel();
    // The direction is in degrees with the sign turned: the angle of (30, 40) is 53.13, stored as
    // -53.13. The length is the distance between the points, the root of 900 + 1600, which is 50.
    EXPECT_NEAR(c.direction(), -53.1301, 1e-3);
    EXPECT_FLOAT_EQ(c.length(), 50.0f);
    EXPECT_FLOAT_EQ(c.width(), 2.5f);
    EXPECT_TRUE(c.outlet());
    // The profile is read from channel.slp, but the new channel holds it under a file name of its
    // own.
    EXPECT_EQ(c.profileFileName(), "temporary.slp");
    EXPECT_EQ(c.soilName(), "harrowfield_silt_loam.sol");
    ASSERT_TRUE(net.addImpoundment(0, 0, 3, 4));
    const WsImpoundment& m = *net.lastImpoundment();
    // The points (0, 0) and (3, 4) are 5 apart, and an impoundment takes that distance for both
    // its height and its base.
    EXPECT_FLOAT_EQ(m.height(), 5.0f);
    EXPECT_FLOAT_EQ(m.base(), 5.0f);
    EXPECT_EQ(m.definition(), "default");
    EXPECT_EQ(m.displayLabel(), "I1");
    // A hillslope beside an eastward channel, reaching 10 m north of it.
    ASSERT_TRUE(net.addHillslope("hill.prj", 0, 0, 0, 10, 0, 1));
    const WsHillslope& h = *net.lastHillslope();
    EXPECT_EQ(h.name(), "H2");
    // A project of the projects folder is copied into the working folder under the element's name.
    EXPECT_EQ(h.fileLabel(), "hill_H2");
    EXPECT_EQ(h.projectPath(), net.workingFolder() + "/hill_H2");
    EXPECT_TRUE(h.getProject()->isWatershedCopy());
    EXPECT_TRUE(fs::exists(h.projectPath()));
    // The slot code matters for the base: the same two points give 20 with code 1 here, and the
    // width of the profile with code 3 below.
    EXPECT_NEAR(h.base(), 20.0, 1e-4);
    EXPECT_FLOAT_EQ(h.angle(), 90.0f);
    EXPECT_FLOAT_EQ(h.height(), 180.0f);
    ASSERT_TRUE(net.addHillslope("hill.prj", 0, 0, 0, 10, 0, 3));
    // Width 0 takes the profile's own.
    EXPECT_FLOAT_EQ(net.lastHillslope()->base(), net.lastHillslope()->getProject()->profile()->getWidth());
    EXPECT_TRUE(rec.empty());
}

TEST(WatershedElements, RemovingAChannelRenumbersTheRestAndTheirNodes) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed(
        "r.prw", channelsBlock({"C1", "C2", "C3", "C4"}) + hillslopesBlock({"H1"}) +
                     "Network {\n   C4 (0, 0, 0, 0, 0, 0, 0, 0, 0)\n   C3 (0, 0, 0, C4, 0, 0, 0, 0, 0)\n"
                     "   C2 (H1, 0, 0, 0, 0, 0, 0, 0, 0)\n   C1 (0, 0, 0, C2, C3, 0, 0, 0, 0)\n}\n"));
    // The link from the hillslope to its channel is checked first, since the null expected after
    // the removal would otherwise prove nothing.
    ASSERT_EQ(net.findHillslope("H1")->channel(), net.findChannel("C2"));
    net.removeChannel(net.findChannel("C2"));
    EXPECT_EQ(channelNames(net), (std::vector<std::string>{"C1", "C2", "C3"}));
    EXPECT_EQ(net.findHillslope("H1")->channel(), nullptr);
    std::vector<std::string> nodes;
    for (const NetworkNode* n = net.firstNetworkNode(); n; n = n->next()) nodes.push_back(slots(*n));
    // The node of the removed channel keeps its name until it is removed on its own.
    EXPECT_EQ(nodes, (std::vector<std::string>{"C3: 0 0 0 0 0 0 0 0 0", "C2: 0 0 0 C3 0 0 0 0 0",
                                               "C2: H1 0 0 0 0 0 0 0 0", "C1: 0 0 0 0 C2 0 0 0 0"}));
    // Two nodes are called C2 at this point. The lookup by name has to give the one that still has
    // a channel, so the orphan is reached by its place in the list.
    EXPECT_EQ(net.findNetworkNode("C2")->channelElement(), net.findChannel("C2"));
    NetworkNode* orphan = net.firstNetworkNode()->next()->next();
    EXPECT_EQ(orphan->channelElement(), nullptr);
    net.removeNetworkNode(orphan);
    EXPECT_EQ(net.networkNodeCount(), 3);
    net.removeChannel(nullptr);
    EXPECT_EQ(net.channelCount(), 3);
}

TEST(WatershedElements, RemovalKeepsNamesUniqueWhateverTheListOrder) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("u.prw", channelsBlock({"C1", "C2", "C5"})));
    net.addChannel(0, 0, 10, 0, "GRASSWW", "s.sol", "channel.slp", 1);
    net.addChannel(0, 0, 10, 0, "GRASSWW", "s.sol", "channel.slp", 1);
    ASSERT_EQ(channelNames(net), (std::vector<std::string>{"C1", "C2", "C5", "C4", "C3"}));
    net.removeChannel(net.findChannel("C4"));
    // Numbers above the removed 4 go down by one, wherever they stand: C5, ahead of it in the
    // list, becomes C4, and C3, behind it, keeps its name. Counting down by list position would
    // have made a second C2.
    EXPECT_EQ(channelNames(net), (std::vector<std::string>{"C1", "C2", "C4", "C3"}));
    net.addChannel(0, 0, 10, 0, "GRASSWW", "s.sol", "channel.slp", 1);
    EXPECT_EQ(net.lastChannel()->elementName(), "C5");
}

TEST(WatershedElements, RemovingAHillslopeDeletesItsProjectAndRenamesTheOnesAfter) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("h.prw", channelsBlock({"C1"}) + "Hillslopes {\n" +
                                                   hillslopeElement("H1", "a_H1") + hillslopeElement("H2", "b_H2") +
                                                   hillslopeElement("H3", "c_H3") + "}\n" +
                                                   "Network {\n   C1 (H1, H2, H3, 0, 0, 0, 0, 0, 0)\n}\n"));
    // The path is taken before the removal, because the hillslope it is asked from does not
    // outlive it.
    const std::string removedFile = net.findHillslope("H2")->projectPath();
    ASSERT_TRUE(fs::exists(removedFile));
    net.removeHillslope(net.findHillslope("H2"));
    EXPECT_FALSE(fs::exists(removedFile));
    EXPECT_EQ(hillslopeNames(net), (std::vector<std::string>{"H1", "H2"}));
    const WsHillslope& moved = *net.findHillslope("H2");
    EXPECT_EQ(moved.fileLabel(), "c_H2");
    EXPECT_EQ(moved.projectPath(), net.workingFolder() + "/c_H2");
    EXPECT_TRUE(fs::exists(moved.projectPath()));
    // The emptied middle slot stays empty: the old H3 is renamed to H2 in the third slot and does
    // not move up.
    EXPECT_EQ(slots(*net.rootNode()), "C1: H1 0 H2 0 0 0 0 0 0");

    ProjectNet other(box.writeWatershed("p.prw", "Hillslopes {\n" + hillslopeElement("H3", "plain") + "}\n"));
    WsHillslope& plain = *other.findHillslope("H3");
    plain.renumber(7);
    // A label without the element's name at its end gets it added, plain to plain_H7, while c_H3
    // above had its ending replaced. The file on disk is renamed along with it.
    EXPECT_EQ(plain.fileLabel(), "plain_H7");
    EXPECT_EQ(plain.name(), "H7");
    EXPECT_EQ(plain.number(), 7);
    EXPECT_TRUE(fs::exists(other.workingFolder() + "/plain_H7"));
}

TEST(WatershedElements, SummaryLinesAndResultCodes) {
    WatershedSandbox box;
    ProjectNet net(
        box.writeWatershed("s.prw", channelsBlock({"C1"}) + impoundmentsBlock({"I12"}) + hillslopesBlock({"H1"})));
    WsChannel& c = *net.findChannel("C1");
    c.readSummaryLine("Channel   1   28.3   1.0");
    // With true the value comes back as it was read, with false in English units: 28.3 cubic
    // metres are about 1000 cubic feet, and 1 tonne is 1.1023 short tons.
    EXPECT_NEAR(c.summaryValue(5, false), 1000.0, 1e-3);
    EXPECT_FLOAT_EQ(c.summaryValue(5, true), 28.3f);
    EXPECT_NEAR(c.summaryValue(6, false), 1.1023, 1e-4);
    // Code 11 belongs to the impoundments, as the checks below show, and a channel answers it with
    // 0.
    EXPECT_EQ(c.summaryValue(11, true), 0.0f);
    // A line too short to hold the values leaves the earlier ones standing.
    c.readSummaryLine("Channel 1");
    EXPECT_FLOAT_EQ(c.dischargeVolume(), 28.3f);

    WsImpoundment& m = *net.findImpoundment("I12");
    EXPECT_EQ(m.number(), 12);
    EXPECT_EQ(m.displayLabel(), "I12");
    m.readSummaryLine("Impound 12 28.3 1");
    EXPECT_NEAR(m.summaryValue(11, false), 1000.0, 1e-3);
    EXPECT_NEAR(m.summaryValue(12, false), 1.1023, 1e-4);
    EXPECT_EQ(m.summaryValue(5, false), 0.0f);

    WsHillslope& h = *net.findHillslope("H1");
    struct Line {
        const char* text;
        float runoff, soilLoss, deposition, sediment;
    };
    // The order of the rows matters, as they share one hillslope. The second has a name in front
    // and an extra 9 after the runoff, which is skipped; the third has the name without the extra
    // value; the last has no values and keeps those of the third.
    for (const Line& l : {Line{"1 100 5 2 3", 100, 5, 2, 3}, Line{"H1 1 100 9 5 2 3", 100, 5, 2, 3},
                          Line{"H1 1 40 6 7 8", 40, 6, 7, 8}, Line{"alone", 40, 6, 7, 8}}) {
        h.readSummaryLine(l.text);
        EXPECT_FLOAT_EQ(h.runoff(), l.runoff) << l.text;
        EXPECT_FLOAT_EQ(h.soilLoss(), l.soilLoss) << l.text;
        EXPECT_FLOAT_EQ(h.deposition(), l.deposition) << l.text;
        EXPECT_FLOAT_EQ(h.sedimentYield(), l.sediment) << l.text;
    }
    h.readSummaryLine("1 28.3 2000 2000 2000");
    EXPECT_NEAR(h.summaryValue(1, false), 1000.0, 1e-3);
    EXPECT_NEAR(h.summaryValue(2, false), 2.2046, 1e-4);
    EXPECT_NEAR(h.summaryValue(4, false), 2.2046, 1e-4);
    // Run on its own, the values are per area: runoff in mm, sediment in t/ha.
    h.setRunWithWatershed(0);
    // The same 28.3 is now a depth in millimetres and is divided by 25.4, giving about 1.11 inches
    // instead of 1000 cubic feet.
    EXPECT_NEAR(h.summaryValue(1, false), 28.3 / 25.4, 1e-4);
    EXPECT_NEAR(h.summaryValue(3, false), 2000 / 10.0 * 10000 / 2.471 * 2.2046 / 2000, 1e-2);
    EXPECT_EQ(h.summaryValue(5, true), 0.0f);
}

TEST(WatershedElements, ProfilesAndHillslopesFaceTheWayTheMapSays) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("d.prw", channelsBlock({"C1"}) + hillslopesBlock({"H1"}) +
                                                   "Network {\n   C1 (0, H1, 0, 0, 0, 0, 0, 0, 0)\n}\n"));
    WsChannel& c = *net.findChannel("C1");
    struct Case {
        float direction, orientation, aspect;
    };
    // The rows fit aspect = 270 - direction - orientation, brought into 0 to 360: 270 - 90 - 30 =
    // 150, and 270 - 270 - 0 = 0.
    for (const Case& k : {Case{90, 0, 180}, Case{90, 30, 150}, Case{270, 0, 0}}) {
        net.setOrientation(k.orientation);
        c.setDirection(k.direction);
        EXPECT_FLOAT_EQ(c.profile()->getAspect(), k.aspect) << k.direction << " " << k.orientation;
    }
    net.setOrientation(0);
    c.setDirection(90);
    // Turning the map after the direction was set must also reach the profile: the aspect goes
    // from 180 to 150 without another setDirection.
    net.setOrientation(30);
    EXPECT_FLOAT_EQ(c.profile()->getAspect(), 150.0f);

    net.setOrientation(0);
    WsHillslope& h = *net.findHillslope("H1");
    project& p = *h.getProject();
    int years = 0;
    struct Slot {
        int code;
        float channelDirection, aspect;
    };
    // The hillslope faces by its slot and by the channel it drains into. For a channel at 0 the
    // codes 1, 0 and 2 give 270, 180 and 0; turning the channel to 90 takes 90 off, so code 2 goes
    // from 0 to 270.
    for (const Slot& s : {Slot{1, 0, 270}, Slot{0, 0, 180}, Slot{2, 0, 0}, Slot{2, 90, 270}}) {
        c.setDirection(s.channelDirection);
        h.setSlotCode(s.code);
        h.prepareProject(p, years);
        EXPECT_FLOAT_EQ(p.profile()->getAspect(), s.aspect) << s.code << " " << s.channelDirection;
    }
    // Without a channel the hillslope's own direction and angle count.
    h.setChannel(nullptr);
    // The channel was left at 90 with slot code 2, which gave 270 in the last row. The 240
    // expected here can therefore not be left over from it.
    h.setDirection(30);
    h.setAngle(90);
    h.prepareProject(p, years);
    EXPECT_FLOAT_EQ(p.profile()->getAspect(), 240.0f);
}
