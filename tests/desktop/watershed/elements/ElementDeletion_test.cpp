// Deleting channels, impoundments and hillslopes from the watershed map, one
// small network per case: what is refused and with which words, where the
// inputs of the deleted element go (in the map's links and in the network's
// nodes), the selection and the outlet afterwards, and that the changed
// watershed saves, opens again the same and runs through the model stand-in.
// A declined deletion and the inputs' places on the map are tested on the
// element editor (ElementDeletionTopic).

#include <gtest/gtest.h>

#include "tests/desktop/watershed/ElementTestSupport.h"
#include "desktop/common/CommandIds.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/watershed/elements/ElementCommands.h"

namespace {

using namespace element_testing;
using Kind = trov::RecordingReporter::Kind;

// One deletion on one small network. Each network line names an element and its nine inputs: three
// hillslopes, three channels, three impoundments, each group ordered left, right, top, with 0 for
// an empty place. So "C1 (H2, 0, 0, C2, 0, 0, 0, 0, I1)" has a hillslope on its left, a channel in
// the first channel place and an impoundment on top.
struct DeletionCase {
    const char* name;
    std::vector<std::string> network;  // the outlet last
    // Name in the network as written, before any renumbering. Its first letter also picks the
    // expected question, "Remove channel?" for C and "Remove impoundment?" otherwise.
    const char* target;
    // When this is set, the test stops after checking that nothing changed, so after and selected
    // are never read and stay empty in such cases.
    const char* refusal;  // null: deleted
    // The network afterwards, elements renumbered; the outlet last.
    std::vector<std::string> after;
    // Looked up after renumbering: when the outlet C1 goes and its one input C2 takes over, the
    // expected name is "C1", which is the former C2.
    const char* selected;  // "" for none
};

// An input keeps its place in the element downstream if that is free there, and otherwise takes
// another free one. With C2 (0, C4, 0) feeding C1 (C2, C3, 0), C4 finds the second channel place
// held by C3 and takes the first, which C2 leaves. Renumbering turns C4 into C3 and C3 into C2, so
// C1 reads (C3, C2, 0). Side hillslopes are stricter: two left ones refuse the deletion even
// though the right side is free.
const DeletionCase kCases[] = {
    {"the outlet alone",
     {"C1 (0, 0, 0,   0, 0, 0,   0, 0, 0)"}, "C1", nullptr, {}, ""},
    {"the outlet fed by one channel",
     {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C1 (0, 0, 0,   C2, 0, 0,   0, 0, 0)"}, "C1", nullptr,
     {"C1 (H1, 0, 0,   0, 0, 0,   0, 0, 0)"}, "C1"},
    {"the outlet fed by a channel and a hillslope",
     {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C1 (H2, 0, 0,   C2, 0, 0,   0, 0, 0)"}, "C1",
     "This channel cannot be deleted\nuntil there is only one channel or impoundment feeding it", {}, ""},
    {"the outlet fed by a hillslope",
     {"C1 (H1, 0, 0,   0, 0, 0,   0, 0, 0)"}, "C1",
     "This channel cannot be deleted\nuntil all the hillslopes that are feeding this channel\nhave been deleted", {}, ""},
    {"a channel between its downstream channel and two upstream channels",
     {"C3 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C4 (H2, 0, 0,   0, 0, 0,   0, 0, 0)",
      "C2 (0, 0, 0,   C3, C4, 0,   0, 0, 0)", "C1 (H3, 0, 0,   C2, 0, 0,   0, 0, 0)"},
     "C2", nullptr,
     {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C3 (H2, 0, 0,   0, 0, 0,   0, 0, 0)",
      "C1 (H3, 0, 0,   C2, C3, 0,   0, 0, 0)"},
     "C1"},
    {"a channel with two inputs into a channel with two others",
     {"C5 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C6 (H2, 0, 0,   0, 0, 0,   0, 0, 0)",
      "C2 (0, 0, 0,   C5, C6, 0,   0, 0, 0)", "C3 (H3, 0, 0,   0, 0, 0,   0, 0, 0)",
      "C4 (H4, 0, 0,   0, 0, 0,   0, 0, 0)", "C1 (0, 0, 0,   C2, C3, C4,   0, 0, 0)"},
     "C2", "This channel cannot be deleted\nuntil 1 of its channel(s)\nhas been deleted", {}, ""},
    {"a channel fed by a hillslope, the only input of an impoundment",
     {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "I1 (0, 0, 0,   C2, 0, 0,   0, 0, 0)",
      "C1 (H2, 0, 0,   0, 0, 0,   0, 0, I1)"},
     "C2", nullptr, {"I1 (0, 0, H1,   0, 0, 0,   0, 0, 0)", "C1 (H2, 0, 0,   0, 0, 0,   0, 0, I1)"}, "I1"},
    {"a channel whose one input takes the slot it leaves, its own being taken",
     {"C4 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C3 (H2, 0, 0,   0, 0, 0,   0, 0, 0)",
      "C2 (0, 0, 0,   0, C4, 0,   0, 0, 0)", "C1 (H3, 0, 0,   C2, C3, 0,   0, 0, 0)"},
     "C2", nullptr,
     {"C3 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C2 (H2, 0, 0,   0, 0, 0,   0, 0, 0)",
      "C1 (H3, 0, 0,   C3, C2, 0,   0, 0, 0)"},
     "C1"},
    {"a channel with two inputs beside one other input",
     {"C3 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C4 (H2, 0, 0,   0, 0, 0,   0, 0, 0)",
      "C5 (H3, 0, 0,   0, 0, 0,   0, 0, 0)", "C2 (0, 0, 0,   C3, 0, C4,   0, 0, 0)",
      "C1 (H4, 0, 0,   C2, 0, C5,   0, 0, 0)"},
     "C2", nullptr,
     {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C3 (H2, 0, 0,   0, 0, 0,   0, 0, 0)",
      "C4 (H3, 0, 0,   0, 0, 0,   0, 0, 0)", "C1 (H4, 0, 0,   C2, C3, C4,   0, 0, 0)"},
     "C1"},
    {"a channel whose side hillslope takes the free side downstream",
     {"C2 (H2, 0, 0,   0, 0, 0,   0, 0, 0)", "C1 (0, H1, 0,   C2, 0, 0,   0, 0, 0)"}, "C2", nullptr,
     {"C1 (H2, H1, 0,   0, 0, 0,   0, 0, 0)"}, "C1"},
    {"a channel and its downstream channel both with a left hillslope",
     {"C2 (H2, 0, 0,   0, 0, 0,   0, 0, 0)", "C1 (H1, 0, 0,   C2, 0, 0,   0, 0, 0)"}, "C2",
     "This channel cannot be deleted\nuntil its left hillslope or impoundment\nhas been deleted", {}, ""},
    {"a side impoundment fed by a channel",
     {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "I1 (0, 0, 0,   C2, 0, 0,   0, 0, 0)",
      "C1 (H2, 0, 0,   0, 0, 0,   0, I1, 0)"},
     "I1", "This impoundment cannot be deleted\nuntil all the channels feeding into it have been deleted", {}, ""},
    {"a side impoundment fed by nothing",
     {"I1 (0, 0, 0,   0, 0, 0,   0, 0, 0)", "C1 (H1, 0, 0,   0, 0, 0,   0, I1, 0)"}, "I1", nullptr,
     {"C1 (H1, 0, 0,   0, 0, 0,   0, 0, 0)"}, "C1"},
    {"an impoundment on top of a channel, fed from its top",
     {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "I1 (0, 0, 0,   0, 0, C2,   0, 0, 0)",
      "C1 (H2, 0, 0,   0, 0, 0,   0, 0, I1)"},
     "I1", nullptr, {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C1 (H2, 0, 0,   0, 0, C2,   0, 0, 0)"}, "C1"},
    {"an impoundment whose channel 1 finds that slot taken downstream",
     {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C3 (H2, 0, 0,   0, 0, 0,   0, 0, 0)",
      "I1 (0, 0, 0,   C3, 0, 0,   0, 0, 0)", "C1 (H3, 0, 0,   C2, 0, 0,   0, 0, I1)"},
     "I1", nullptr,
     {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C3 (H2, 0, 0,   0, 0, 0,   0, 0, 0)",
      "C1 (H3, 0, 0,   C2, C3, 0,   0, 0, 0)"},
     "C1"},
    {"an impoundment whose channels find no free slot downstream",
     {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "C3 (H2, 0, 0,   0, 0, 0,   0, 0, 0)",
      "C4 (H3, 0, 0,   0, 0, 0,   0, 0, 0)", "C5 (H4, 0, 0,   0, 0, 0,   0, 0, 0)",
      "I1 (0, 0, 0,   C4, 0, C5,   0, 0, 0)", "C1 (0, 0, 0,   C2, C3, 0,   0, 0, I1)"},
     "I1", "This impoundment cannot be deleted\nuntil all the channels feeding into it have been deleted", {}, ""},
    {"an impoundment with a hillslope on top on a channel's top",
     {"I1 (0, 0, H1,   0, 0, 0,   0, 0, 0)", "C1 (H2, 0, 0,   0, 0, 0,   0, 0, I1)"}, "I1", nullptr,
     {"C1 (H2, 0, H1,   0, 0, 0,   0, 0, 0)"}, "C1"},
    {"an impoundment with a hillslope on top and a channel feeding it",
     {"C2 (H1, 0, 0,   0, 0, 0,   0, 0, 0)", "I1 (0, 0, H2,   C2, 0, 0,   0, 0, 0)",
      "C1 (H3, 0, 0,   0, 0, 0,   0, 0, I1)"},
     "I1", "This impoundment cannot be deleted\nuntil all the channels feeding into it have been deleted", {}, ""},
    {"an impoundment with a hillslope on its side",
     {"I1 (H1, 0, H3,   0, 0, 0,   0, 0, 0)", "C1 (H2, 0, 0,   0, 0, 0,   0, 0, I1)"}, "I1",
     "This impoundment cannot be deleted\nuntil the hillslopes and impoundments on its sides have been deleted", {},
     ""},
};

// Adds to the shared fixture only the choice of delete command, so that one loop can serve
// channels and impoundments alike.
class Deletion : public ElementFixture {
protected:
    // The element's delete command of its menu.
    static int deleteCommand(const MapObject& o) {
        // Anything that is not a channel gets the impoundment command, so a hillslope must not be
        // a target in the table; hillslopes have their own test below.
        return o.getTypeCode() == 'c' ? element_cmd::DeleteChannel : element_cmd::DeleteImpoundment;
    }
};

// Runs each table entry through the view's command route: open, select, delete, compare. A refused
// case ends once the network, object count, selection and modified flag prove unchanged. A
// successful one goes on to save, reopen and run the model, except when no element is left.
TEST_F(Deletion, EachCaseRefusesOrHandsTheInputsDownstreamAndTheWatershedStillRuns) {
    int n = 0;
    for (const DeletionCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The counter gives each case a file of its own, so no case reads what an earlier one
        // saved.
        const std::string path = writeNetwork("deletion" + std::to_string(++n), c.network);
        CWaterView* view = openLaidOut(path);
        ASSERT_TRUE(view);
        expectConsistent(view, "as opened");
        const std::vector<std::string> before = networkLines(*view->getProject());
        // Proves that the opened project equals the case's text before anything is deleted;
        // otherwise a loading error would look like a wrong deletion. Both sides are in sorted
        // form, so the order of the lines does not matter here.
        ASSERT_EQ(before, compactSorted(c.network));
        MapObject* target = view->findObjectByName(c.target);
        ASSERT_TRUE(target);
        view->setSelectedObject(target);
        const size_t objects = view->objects().size();
        // Drops whatever opening reported, because the entries are counted exactly below.
        reporter.clear();
        reporter.answerYesNo(true);
        // The command counts as handled even when the deletion is refused, so this holds for both
        // branches.
        EXPECT_TRUE(view->onElementCommand(deleteCommand(*target)));
        expectConsistent(view, "after the deletion");
        if (c.refusal) {
            // Exactly one entry means that the refusal comes instead of the question, not after a
            // yes to it.
            ASSERT_EQ(reporter.entries().size(), 1u);
            EXPECT_EQ(reporter.entries()[0].text, c.refusal);
            EXPECT_EQ(networkLines(*view->getProject()), before);
            EXPECT_EQ(view->objects().size(), objects);
            EXPECT_EQ(view->getSelectedObject(), target);
            EXPECT_FALSE(docOf(view).isModified());
            // Both early exits close the documents too, so that the next case starts with none
            // open.
            closeAll();
            continue;
        }
        ASSERT_EQ(reporter.entries().size(), 1u);
        EXPECT_EQ(reporter.entries()[0].kind, Kind::Question);
        EXPECT_EQ(reporter.entries()[0].text, c.target[0] == 'C' ? "Remove channel?" : "Remove impoundment?");
        // Only the target's own object goes; its inputs stay on the map with new links. The target
        // pointer is not used from here on.
        EXPECT_EQ(view->objects().size(), objects - 1);
        EXPECT_EQ(networkLines(*view->getProject()), compactSorted(c.after));
        const MapObject* selected = view->getSelectedObject();
        EXPECT_EQ(selected ? selected->getName() : "", c.selected);
        if (selected) { EXPECT_TRUE(selected->isSelected()); }
        EXPECT_TRUE(docOf(view).isModified());
        // Only the case of the outlet alone gets here with an empty result. It has to leave now,
        // because back() below needs at least one line and there is no watershed to save or run.
        if (c.after.empty()) {
            EXPECT_EQ(view->getOutletObject(), nullptr);
            closeAll();
            continue;
        }
        // The name is the text before the first blank, "C1" from "C1 (H1, 0, 0, ...".
        const std::string outlet = c.after.back().substr(0, c.after.back().find(' '));
        ASSERT_TRUE(view->getOutletObject());
        EXPECT_EQ(view->getOutletObject()->getName(), outlet);
        // The flag is checked on the object as well as the view's pointer, since a former input
        // may have become the outlet.
        EXPECT_TRUE(view->getOutletObject()->isOutlet());

        // Saved, the outlet is the network's last line; opened again, the same network.
        docOf(view).onCommand(cmd::FileSave);
        EXPECT_FALSE(docOf(view).isModified());
        const std::vector<std::string> saved = savedNetwork(path);
        ASSERT_FALSE(saved.empty());
        // Here the order counts, unlike in the sorted comparisons: the outlet must be the last
        // line written.
        EXPECT_EQ(saved.back(), compact(c.after.back()));
        // Closing first makes the next open read the file again. The old view is not used after
        // this; the pointer is set anew.
        closeAll();
        view = openLaidOut(path);
        ASSERT_TRUE(view);
        EXPECT_EQ(networkLines(*view->getProject()), compactSorted(c.after));
        ASSERT_TRUE(view->getOutletObject());
        EXPECT_EQ(view->getOutletObject()->getName(), outlet);
        expectConsistent(view, "opened again");
        // Leaves only the run's own messages for the loop below, where each one is a failure.
        // ADD_FAILURE does not stop the test, so all of them are listed.
        reporter.clear();
        docOf(view).onCommand(cmd::RunWatershed);
        EXPECT_TRUE(docOf(view).hasRunResults());
        for (const auto& e : reporter.entries()) { ADD_FAILURE() << "run: " << e.caption << ": " << e.text; }
        closeAll();
    }
}

// Declines the deletion of the left hillslope, then accepts it on the same selection, and checks
// links, numbering and the saved file.
TEST_F(Deletion, DeletingAHillslopeFreesItsSideAndKeepsTheChannelSelected) {
    const std::string path = writeNetwork("hillslope", {"C1 (H1, H2, 0,   0, 0, 0,   0, 0, 0)"});
    CWaterView* view = openLaidOut(path);
    ASSERT_TRUE(view);
    // Held as a pointer across the deletion: the channel must remain the same object, not merely
    // one of the same name.
    const MapObject* channel = view->findObjectByName("C1");
    view->setSelectedObject(view->findObjectByName("H1"));

    reporter.answerYesNo(false);
    view->onElementCommand(element_cmd::DeleteHillslope);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "H1");
    EXPECT_EQ(reporter.entries()[0].text, "Remove hillslope?");
    // Still two after the no. The selection is not set again, so the second command works only if
    // declining left H1 selected.
    EXPECT_EQ(view->getProject()->hillslopeCount(), 2);

    reporter.answerYesNo(true);
    view->onElementCommand(element_cmd::DeleteHillslope);
    EXPECT_EQ(view->getSelectedObject(), channel);
    EXPECT_TRUE(channel->isSelected());
    // H1 was the left input. The other hillslope is not moved over to fill the gap; it stays on
    // the right and only its number changes.
    EXPECT_EQ(channel->getLeftLink(), nullptr);
    EXPECT_EQ(view->getProject()->hillslopeCount(), 1);
    // The hillslopes are numbered again: H2 is now H1.
    EXPECT_EQ(networkLines(*view->getProject()), compactSorted({"C1 (0, H1, 0,   0, 0, 0,   0, 0, 0)"}));
    expectConsistent(view, "after the hillslope");
    look(view, "deletion-hillslope");

    docOf(view).onCommand(cmd::FileSave);
    closeAll();
    view = openLaidOut(path);
    ASSERT_TRUE(view);
    // The new numbers must survive the file as well: the remaining hillslope comes back as H1,
    // still on the right side.
    EXPECT_EQ(networkLines(*view->getProject()), compactSorted({"C1 (0, H1, 0,   0, 0, 0,   0, 0, 0)"}));
}

}  // namespace
