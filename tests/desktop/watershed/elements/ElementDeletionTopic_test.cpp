// Deleting elements on a fake map window and a real map state: a map laid out
// from a project is linked as its network says, a declined deletion changes
// nothing, the inputs of a deleted element take their places on the map in
// the element they now drain into, and what a deleted hillslope drained into
// is the one selection left.

#include <gtest/gtest.h>

#include "desktop/map/objects/ImpoundObject.h"
#include "tests/desktop/watershed/ElementTopicTestSupport.h"

namespace {

using namespace element_testing;

using ElementDeletionTopic = ElementTopicFixture;

}  // namespace

TEST_F(ElementDeletionTopic, AMapLaidOutFromAProjectIsLinkedAsItsNetworkSays) {
    const std::vector<std::string> network{"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "I1 (0, 0, H3,   C2, 0, 0,   0, 0, 0)",
                                           "C1 (H2, 0, 0,   0, 0, 0,   0, 0, I1)"};
    ASSERT_TRUE(load(writeNetwork("linked", network, samplePivot())));
    expectConsistent(window.state, *net, "as laid out");
    EXPECT_EQ(networkLines(*net), compactSorted(network));
    // One object an element, and the pivot's; the outlet is the network's last node.
    EXPECT_EQ(window.state.objects().size(), 7u);
    ASSERT_TRUE(pivot());
    ASSERT_TRUE(window.state.outlet());
    EXPECT_EQ(window.state.outlet()->getName(), "C1");
    EXPECT_TRUE(window.state.outlet()->isOutlet());
    EXPECT_EQ(object("I1")->getDownstream(), object("C1"));
    EXPECT_EQ(object("C2")->getDownstream(), object("I1"));
    EXPECT_EQ(object("H3")->getDownstream(), object("I1"));
}

TEST_F(ElementDeletionTopic, ADeclinedDeletionChangesNothing) {
    ASSERT_TRUE(load(
        writeNetwork("declined", {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C1 (0, H2, 0,   C2, 0, 0,   0, 0, 0)"})));
    editor.setSelectedObject(object("C2"));
    const auto before = networkLines(*net);
    const size_t objects = window.state.objects().size();
    reporter.answerYesNo(false);
    editor.deleteSelectedObject();
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].text, "Remove channel?");
    EXPECT_EQ(networkLines(*net), before);
    EXPECT_EQ(window.state.objects().size(), objects);
    EXPECT_EQ(window.state.selected(), object("C2"));
    EXPECT_EQ(window.changes, 0);
}

TEST_F(ElementDeletionTopic, TheInputsTakeTheirPlacesOnTheMap) {
    // Two channels hung at the tail of the channel below the deleted one.
    ASSERT_TRUE(load(writeNetwork(
        "placed", {"C3 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C4 (H2, 0, 0,   0, 0, 0,   0, 0, 0)",
                   "C2 (0, 0, 0,   C3, C4, 0,   0, 0, 0)", "C1 (H3, 0, 0,   C2, 0, 0,   0, 0, 0)"})));
    editor.setSelectedObject(object("C2"));
    reporter.answerYesNo(true);
    editor.deleteSelectedObject();
    const MapObject* outlet = object("C1");
    ASSERT_TRUE(outlet);
    for (const char* up : {"C2", "C3"}) {
        const MapObject* o = object(up);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->getHeadPoint(), outlet->getTailPoint()) << up;
    }
    expectConsistent(window.state, *net, "after the channel");
    EXPECT_GT(window.changes, 0);

    // A hillslope that fed a deleted channel lies on the impoundment's top, facing its way.
    ASSERT_TRUE(load(writeNetwork(
        "ontop", {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "I1 (0, 0, 0,   C2, 0, 0,   0, 0, 0)",
                  "C1 (H2, 0, 0,   0, 0, 0,   0, 0, I1)"})));
    auto* pond = dynamic_cast<ImpoundObject*>(object("I1"));
    ASSERT_TRUE(pond);
    pond->setAngle(30.0f);
    editor.setSelectedObject(object("C2"));
    reporter.answerYesNo(true);
    editor.deleteSelectedObject();
    const MapObject* hillslope = object("H1");
    ASSERT_TRUE(hillslope);
    EXPECT_EQ(hillslope->getHeadPoint(), pond->getTopPoint());
    EXPECT_FLOAT_EQ(hillslope->getAngle(), 30.0f);
    EXPECT_EQ(pond->getTopLink(), hillslope);

    // The impoundment on top of a channel: its top channel hangs at the channel's tail.
    ASSERT_TRUE(load(writeNetwork(
        "pond", {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "I1 (0, 0, 0,   0, 0, C2,   0, 0, 0)",
                 "C1 (H2, 0, 0,   0, 0, 0,   0, 0, I1)"})));
    editor.setSelectedObject(object("I1"));
    reporter.answerYesNo(true);
    editor.deleteSelectedObject();
    EXPECT_EQ(object("C2")->getHeadPoint(), object("C1")->getTailPoint());
}

TEST_F(ElementDeletionTopic, ADeletedHillslopeLeavesWhatItDrainedIntoTheOnlySelection) {
    ASSERT_TRUE(load(withoutPivot()));
    MapObject* h3 = object("H3");
    ASSERT_TRUE(h3 && h3->getDownstream());
    MapObject* downstream = h3->getDownstream();
    // The one before the hillslope was selected too: it must not stay marked.
    editor.setSelectedObject(object("C1"));
    editor.setSelectedObject(h3);
    reporter.answerYesNo(true);
    editor.deleteSelectedObject();
    ASSERT_EQ(object("H3"), nullptr);
    EXPECT_EQ(window.state.selected(), downstream);
    for (const auto& o : window.state.objects()) EXPECT_EQ(o->isSelected(), o.get() == downstream) << o->getName();
    expectConsistent(window.state, *net, "after the hillslope");
}
