// The map's edit controller on a fake edit window and the sample watershed's
// real map state, without a pointer: which context menu items each element
// offers, where a new channel, impoundment or hillslope goes in the network
// and on the map, the first channel of an empty watershed, and the zoom's range.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "desktop/map/editors/CHillNew.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/editing/ContextMenuRules.h"
#include "desktop/watershed/editing/EditCommandIds.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/elements/ElementCommands.h"
#include "engine/projects/watershed/NetworkNode.h"
#include "engine/projects/watershed/WsChannel.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "engine/projects/watershed/WsImpoundment.h"
#include "tests/desktop/watershed/TopicFakes.h"
#include "tests/desktop/watershed/WatershedWindowTestSupport.h"

namespace {

using watershed_topic_testing::FakeMapEditWindow;

// Runs the edit controller on a fake window that records changes, selections and forwarded
// commands. The elements and their nodes live in net, the map objects showing them in
// window.state, and an edit has to keep both in step, so the tests check the node's slots and the
// objects' links together. Each test loads a project first, because the controller exists only
// after that. Questions are answered in advance through reporter, and the edit then goes in
// through onCommand, addChannelAt or addImpoundmentAt. A tributary's node goes to the front of the
// node list and a new outlet's node to the end.
class EditControllerTopic : public watershed_window_testing::WatershedSessionTest {
protected:
    void SetUp() override {
        WatershedSessionTest::SetUp();
        // With metric units a length typed in a dialog is stored as typed: the 70 in the hillslope
        // test is read back as 70.
        window.metric = true;
    }
    // The sample without its pivot, as the whole-window edit tests open it.
    bool loadSample() { return load(withoutPivot()); }
    // Returns false when the project cannot be loaded, and makes no controller then. Tests assert
    // the result before they use net or edit.
    bool load(const std::string& path) {
        if (!watershed_topic_testing::loadInto(window, net, path)) return false;
        edit = std::make_unique<WatershedEditController>(window, window.state);
        return true;
    }
    MapObject* object(const std::string& name) const { return window.state.findByName(name); }

    // Declared before the window, whose map objects show its elements.
    std::unique_ptr<ProjectNet> net;
    FakeMapEditWindow window;
    // Declared last and so destroyed first, while the window and the state it was given still
    // exist.
    std::unique_ptr<WatershedEditController> edit;
};

}  // namespace

TEST_F(EditControllerTopic, TheContextMenusOfferOnlyTheFreePlaces) {
    ASSERT_TRUE(loadSample());
    using namespace map_menu;
    struct Case {
        const char* element;
        int id;
        bool enabled;
    };
    const Case cases[] = {
        // C1: the outlet; channel 1 (C2) and a hillslope at input 1 (H1).
        {"C1", ChannelChannelOutlet, true},   {"C1", ChannelImpoundmentOutlet, true},
        {"C1", ChannelChannelRight, false},   {"C1", ChannelChannelLeft, true},
        {"C1", ChannelChannelCentre, true},   {"C1", ChannelHillslopeTop, false},
        {"C1", ChannelHillslopeRight, false}, {"C1", ChannelImpoundmentRight, false},
        {"C1", ChannelHillslopeLeft, true},   {"C1", ChannelImpoundmentLeft, true},
        // C2: an impoundment on top, so no inlet at all; not the outlet.
        {"C2", ChannelChannelCentre, false},  {"C2", ChannelChannelLeft, false},
        {"C2", ChannelChannelRight, false},   {"C2", ChannelChannelOutlet, false},
        {"C2", ChannelHillslopeLeft, true},
        // I1: a hillslope on top.
        {"I1", ImpoundmentHillslope, false},  {"I1", ImpoundmentChannelCentre, false},
        {"I1", ImpoundmentChannelLeft, false}, {"I1", ImpoundmentChannelOutlet, false},
    };
    for (const Case& c : cases) {
        const MapObject* o = object(c.element);
        ASSERT_TRUE(o) << c.element;
        // The two kinds of element have menus of their own, so the type code picks the rule: C1
        // and C2 go to the channel rule, I1 to the impoundment rule.
        const std::set<int> grayed = o->getTypeCode() == 'c' ? grayedForChannel(*o) : grayedForImpoundment(*o);
        // The rules return the items to gray out, so an item is enabled when it is not in the set.
        // ChannelChannelRight on C1, for example, must be in it, as that place is taken.
        EXPECT_EQ(!grayed.count(c.id), c.enabled) << c.element << " " << c.id;
    }
    // The empty map: elements are added only to a watershed without an outlet.
    ViewState view;
    view.hasOutlet = window.state.outlet() != nullptr;
    view.hasObjects = true;
    EXPECT_TRUE(view.hasOutlet);
    EXPECT_FALSE(viewItems(view).addElements);
    EXPECT_TRUE(viewItems(ViewState{}).addElements);
}

TEST_F(EditControllerTopic, AChannelOnTheLeftInletFillsTheSlotsAndOpensItsEditor) {
    ASSERT_TRUE(loadSample());
    MapObject* c1 = object("C1");
    window.state.select(c1);
    // A No adds nothing.
    reporter.answerYesNo(false);
    edit->addChannelAt(network_attach::kInput2, {310, 200}, {200, 120});
    // Still C1 and C2 alone, and the document is not marked as changed.
    EXPECT_EQ(net->channelCount(), 2);
    EXPECT_EQ(window.changes, 0);

    // The window's defaults for new channels, those of the channel last edited.
    window.channel.definition = "ERODED";
    // These values are set on the window and not passed to the call, so finding them on the new
    // channel shows that the controller reads the window's defaults.
    window.channel.soil = "harrowfield_silt_loam.sol";
    window.channel.width = 3;
    reporter.answerYesNo(true);
    edit->addChannelAt(network_attach::kInput2, {310, 200}, {200, 120});
    ASSERT_EQ(net->channelCount(), 3);
    WsChannel* c3 = net->lastChannel();
    EXPECT_EQ(c3->definitionName(), "ERODED");
    EXPECT_EQ(c3->soilName(), "harrowfield_silt_loam.sol");
    EXPECT_FLOAT_EQ(c3->width(), 3);
    NetworkNode* top = net->findNetworkNode("C1");
    ASSERT_TRUE(top);
    // The new node comes before C1's in the list, since it drains into it. The joint is kept three
    // times over: as a name and as a node pointer in C1's second slot, and as the downstream
    // pointer of the new node.
    EXPECT_EQ(net->firstNetworkNode()->channelElement(), c3);
    EXPECT_EQ(top->channelName2(), c3->elementName());
    EXPECT_EQ(top->channelNode2(), net->firstNetworkNode());
    EXPECT_EQ(net->firstNetworkNode()->downstreamNode(), top);
    MapObject* fresh = window.state.firstObject();
    EXPECT_EQ(fresh->getChannel(), c3);
    EXPECT_EQ(c1->getChannelLink2(), fresh);
    EXPECT_EQ(fresh->getDownstream(), c1);
    // The selection moves to the new channel before its editor is asked for, as the editor command
    // names no element.
    EXPECT_EQ(window.state.selected(), fresh);
    EXPECT_EQ(window.changes, 1);
    float x = 0, y = 0;
    c3->getHead(x, y);
    // On an inlet the first point, where the band starts, becomes the new channel's head. Below
    // the outlet it is the other way round: the head is the band's second point.
    EXPECT_FLOAT_EQ(x, 310);
    EXPECT_FLOAT_EQ(y, 200);
    // The channel editor opens on it: the command goes to the window.
    EXPECT_EQ(window.ownCommands, std::vector<int>{element_cmd::ChannelViewEdit});
}

TEST_F(EditControllerTopic, AChannelBelowTheOutletBecomesTheOutlet) {
    ASSERT_TRUE(loadSample());
    MapObject* c1 = object("C1");
    window.state.select(c1);
    reporter.answerYesNo(true);
    // The band runs from the outlet's head down to the new channel's head.
    edit->addChannelAt(network_attach::kNewOutlet, {310, 400}, {310, 550});
    ASSERT_EQ(net->channelCount(), 3);
    MapObject* outlet = window.state.outlet();
    ASSERT_TRUE(outlet && outlet != c1);
    EXPECT_TRUE(outlet->isOutlet());
    EXPECT_FALSE(c1->isOutlet());
    // The old outlet now hangs at the top of the new one. On the map that is the top link, in the
    // node the third input, held by name and by pointer.
    EXPECT_EQ(outlet->getTopLink(), c1);
    EXPECT_EQ(c1->getDownstream(), outlet);
    // The root is the last node of the list, so a new outlet goes to the end, while a tributary
    // goes to the front.
    EXPECT_EQ(net->lastNetworkNode(), outlet->getNode());
    EXPECT_EQ(net->rootNode(), outlet->getNode());
    EXPECT_EQ(outlet->getNode()->channelName3(), "C1");
    EXPECT_EQ(outlet->getNode()->thirdInputNode(), net->findNetworkNode("C1"));
    float x = 0, y = 0;
    outlet->getChannel()->getHead(x, y);
    EXPECT_FLOAT_EQ(y, 550);
    // The channel runs from y = 400 to y = 550, and 550 - 400 gives the length of 150.
    EXPECT_NEAR(outlet->getChannel()->length(), 150, 0.5);
}

TEST_F(EditControllerTopic, AHillslopeOnTheDownstreamLeftTakesTheSlotAndTheDirection) {
    ASSERT_TRUE(loadSample());
    MapObject* c1 = object("C1");
    window.state.select(c1);
    qt_testing::ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* dialog = qobject_cast<CHillNew*>(w);
        ASSERT_TRUE(dialog);
        // With the box unticked the dialog's own length counts instead of the project's size.
        dialog->useProjectSizeBox()->setChecked(false);
        dialog->lengthEdit()->setText("70");
        dialog->accept();
    });
    const int before = net->hillslopeCount();
    ASSERT_TRUE(edit->onCommand(map_menu::ChannelHillslopeLeft));
    ASSERT_EQ(net->hillslopeCount(), before + 1);
    WsHillslope* h = net->lastHillslope();
    EXPECT_EQ(net->findNetworkNode("C1")->hillslope2(), h);
    EXPECT_EQ(h->channel(), net->findChannel("C1"));
    // Beside a channel pointing up (90 degrees), on its left side: pointing right.
    EXPECT_NEAR(h->direction(), 0, 1e-3);
    // The length typed in the dialog is the hillslope's height.
    EXPECT_NEAR(h->height(), 70, 0.01);
    MapObject* fresh = window.state.firstObject();
    EXPECT_EQ(fresh->getHillslope(), h);
    // Left is meant looking downstream. The network calls this place input 2, while the map object
    // of the channel keeps it as its right link.
    EXPECT_EQ(c1->getRightLink(), fresh);
    EXPECT_EQ(fresh->getDownstream(), c1);
    EXPECT_EQ(window.changes, 1);
    // No further dialog came up: unlike a new channel, the hillslope asks nothing after its size.
    EXPECT_EQ(driver.unexpected(), 0);
}

TEST_F(EditControllerTopic, AnImpoundmentOnTheDownstreamLeftIsLinkedButNotSelected) {
    ASSERT_TRUE(loadSample());
    MapObject* c1 = object("C1");
    window.state.select(c1);
    reporter.answerYesNo(true);
    edit->addImpoundmentAt(network_attach::kInput2, {320, 300}, {360, 300});
    ASSERT_EQ(net->impoundmentCount(), 2);
    WsImpoundment* i2 = net->lastImpoundment();
    EXPECT_EQ(net->findNetworkNode("C1")->impoundmentName2(), i2->name());
    EXPECT_EQ(net->findNetworkNode("C1")->impoundmentNode2(), net->firstNetworkNode());
    MapObject* fresh = window.state.firstObject();
    EXPECT_EQ(fresh->getImpoundment(), i2);
    EXPECT_EQ(c1->getRightLink(), fresh);
    EXPECT_EQ(fresh->getDownstream(), c1);
    // Here an impoundment differs from a channel: C1 stays selected and no editor command reaches
    // the window.
    EXPECT_EQ(window.state.selected(), c1);
    EXPECT_TRUE(window.ownCommands.empty()) << "no editor opens";
}

TEST_F(EditControllerTopic, TheFirstChannelOfAnEmptyWatershedIsTheOutlet) {
    const std::string header = testing_support::readText(sample());
    const std::string path = projects() + "/empty.prw";
    // Keeps the text before the channel list, which leaves a project with its header but no
    // elements. If the marker were not found, the whole sample would be kept and the count of one
    // channel below would fail.
    testing_support::writeText(path, header.substr(0, header.find("Channels {")));
    ASSERT_TRUE(load(path));
    ASSERT_TRUE(edit->onCommand(map_menu::ViewAddChannel));
    // The command only makes the controller wait for the band to be drawn. The channel itself
    // comes with the next call, whose slot is 0 because there is nothing yet to attach it to.
    EXPECT_TRUE(edit->addChannelPending());
    reporter.answerYesNo(true);
    edit->addChannelAt(0, {100, 100}, {100, 250});
    ASSERT_EQ(net->channelCount(), 1);
    ASSERT_EQ(net->networkNodeCount(), 1);
    EXPECT_EQ(net->rootNode(), net->firstNetworkNode());
    ASSERT_TRUE(window.state.outlet());
    EXPECT_TRUE(window.state.outlet()->isOutlet());
    EXPECT_EQ(window.state.outlet()->getChannel(), net->firstChannel());
    EXPECT_NEAR(net->firstChannel()->length(), 150, 0.5);
}

TEST_F(EditControllerTopic, ZoomStepsStopAtTheRangeAndTheProfileKeepsTheZoom) {
    ASSERT_TRUE(loadSample());
    for (int i = 0; i < 9; ++i) edit->zoomIn();
    EXPECT_TRUE(reporter.empty());
    const float largest = window.state.zoom();
    // Each step multiplies the zoom by 1.25, so nine steps from 1 give about 7.45. A tenth would
    // give about 9.31; it is refused with a message and the zoom stays as it was.
    EXPECT_NEAR(largest, std::pow(1.25f, 9.0f), 1e-4);
    edit->zoomIn();
    EXPECT_FLOAT_EQ(window.state.zoom(), largest);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "Zoom");
    // Goes straight back to 1, however many steps were taken.
    edit->undoZoom();
    EXPECT_FLOAT_EQ(window.state.zoom(), 1.0f);
    edit->zoomIn();
    edit->zoomOut();
    EXPECT_FLOAT_EQ(window.state.zoom(), 1.0f);
    edit->zoomOut();
    // One step out from 1 is 1 / 1.25 = 0.8. The window is told the new value as well as the
    // state.
    EXPECT_FLOAT_EQ(window.zoom, 0.8f);
    ASSERT_TRUE(gConfiguration->saveProfile());
    // The profile is searched as text, so the number must be written with four decimals.
    EXPECT_NE(testing_support::readText(gConfiguration->getProfilePath()).find("zoomlevel = 0.8000"),
              std::string::npos);
    // Every object takes the zoom.
    for (const auto& o : window.state.objects()) EXPECT_FLOAT_EQ(o->getZoom(), 0.8f) << o->getName();
}
