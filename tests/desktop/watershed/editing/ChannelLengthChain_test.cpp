// Change Length of a channel in the middle of a chain (C4 drains into C2, C2 into the
// outlet C1): what hangs at its tail moves with the tail, no other channel changes its
// length or direction, the saved file agrees with the map, and No to keeping the new
// length gives the watershed back.

#include <gtest/gtest.h>

#include <QLineEdit>

#include <cmath>
#include <map>

#include "tests/desktop/watershed/ElementTestSupport.h"
#include "desktop/common/CSectLenDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/map/drawing/MapSurface.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "desktop/watershed/elements/ElementCommands.h"
#include "engine/config/session/Configuration.h"

namespace {

using namespace element_testing;

// Checks that a chain of channels stays joined when one of them changes its length or the outlet
// is dragged. The fixture writes a small network, sets angles and lengths, saves it and opens it
// again, so that the tests start from positions that have been through the file. A test takes a
// snapshot of the elements with placed(), edits, and compares with a later snapshot, either for
// equality or for a common shift. expectHeadsOnTails checks the joints on the project itself,
// before an edit, after it and after reading the file again.
struct Placed {
    float headX = 0, headY = 0, tailX = 0, tailY = 0, length = 0, direction = 0;
    std::vector<PolygonPoint> outline;
};

class ChannelLengthChain : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        gConfiguration->setOptionFlag(0, false);  // no question about the hillslopes' widths
        path = writeNetwork("chain", {"C4 (H8, H9, 0,   0, 0, 0,   0, 0, 0)", "C2 (H2, 0, 0,   C4, 0, 0,   0, 0, 0)",
                                      "C1 (H1, 0, 0,   C2, 0, 0,   0, 0, 0)"});
        view = openLaidOut(path);
        ASSERT_TRUE(view);
        // Channels at angles, so their tails fall between pixels; laid out again from the outlet.
        for (const auto& [name, degrees] : {std::pair{"C1", -90.0f}, {"C2", -63.0f}, {"C4", -28.0f}})
            view->findObjectByName(name)->setAngle(degrees);
        view->findObjectByName("C4")->getChannel()->setLength(200.0f);
        view->findObjectByName("C2")->getChannel()->setLength(230.0f);
        MapObject* outlet = view->getOutletObject();
        // The outlet is moved to where it already is. Its own place stays the same, but the
        // channels above it are placed anew with the angles and lengths just set.
        outlet->moveTo(outlet->getHeadPoint().x(), outlet->getHeadPoint().y());
        docOf(view).onCommand(cmd::FileSave);
        closeAll();
        // Closing ends the old view, so the pointer has to be taken again from the newly opened
        // project.
        view = openLaidOut(path);
        ASSERT_TRUE(view);
        // The tests count the messages of their own edits, so those from this preparation must not
        // remain.
        reporter.clear();
    }
    void TearDown() override {
        closeAll();
        ElementFixture::TearDown();
    }
    // Channels and hillslopes share one map keyed by name, so their names must differ. A hillslope
    // fills in its head and outline only; its tail, length and direction stay 0 and compare equal
    // in two snapshots.
    std::map<std::string, Placed> placed() const {
        std::map<std::string, Placed> all;
        const ProjectNet& net = *view->getProject();
        for (const auto& c : net.channels()) {
            Placed& p = all[c->elementName()];
            c->getHead(p.headX, p.headY);
            c->getTail(p.tailX, p.tailY);
            p.length = c->length();
            p.direction = c->direction();
        }
        for (const auto& h : net.hillslopes()) {
            Placed& p = all[h->name()];
            h->getHead(p.headX, p.headY);
            p.outline = h->polygonPoints();
        }
        return all;
    }
    // Types a new length for the named channel through the real command and dialog. The command
    // works on the selection, so the channel is selected first. The answer to the question about
    // keeping the length and the step that fills in the dialog are both set up beforehand, since
    // they are needed while the command is still running.
    void changeLength(const char* channel, const char* typed, bool keep) {
        view->setSelectedObject(view->findObjectByName(channel));
        reporter.answerYesNo(keep);
        qt_testing::ModalDriver driver;
        driver.then([typed](QWidget* w) {
            auto* dialog = qobject_cast<CSectLenDlg*>(w);
            ASSERT_TRUE(dialog);
            dialog->lengthEdit()->setText(typed);
            dialog->accept();
        });
        EXPECT_TRUE(view->onElementCommand(element_cmd::ChannelLength));
        EXPECT_TRUE(driver.idle());
    }
    // Walks the names in a; one that is missing from b makes at() throw and fails the test. The
    // outlines' sizes are compared before their points, so that the index stays in range.
    static void expectSame(const std::map<std::string, Placed>& a, const std::map<std::string, Placed>& b) {
        for (const auto& [name, p] : a) {
            SCOPED_TRACE(name);
            const Placed& q = b.at(name);
            EXPECT_NEAR(q.headX, p.headX, 1e-3);
            EXPECT_NEAR(q.headY, p.headY, 1e-3);
            EXPECT_NEAR(q.tailX, p.tailX, 1e-3);
            EXPECT_NEAR(q.tailY, p.tailY, 1e-3);
            EXPECT_NEAR(q.length, p.length, 1e-3);
            EXPECT_NEAR(q.direction, p.direction, 1e-3);
            ASSERT_EQ(q.outline.size(), p.outline.size());
            for (std::size_t i = 0; i < p.outline.size(); ++i) {
                EXPECT_NEAR(q.outline[i].x, p.outline[i].x, 1e-3);
                EXPECT_NEAR(q.outline[i].y, p.outline[i].y, 1e-3);
            }
        }
    }
    // Each channel's head is the tail of the channel it drains into.
    void expectHeadsOnTails(const ProjectNet& net) const {
        const auto ends = [&net](const char* name) {
            Placed p;
            const WsChannel* c = net.findChannel(name);
            c->getHead(p.headX, p.headY);
            c->getTail(p.tailX, p.tailY);
            return p;
        };
        // Pairs of a channel and the one it drains into. A whole unit of difference is allowed,
        // far more than between snapshots, because the tails fall between pixels.
        for (const auto& [up, down] : {std::pair{"C4", "C2"}, {"C2", "C1"}}) {
            SCOPED_TRACE(up);
            EXPECT_NEAR(ends(up).headX, ends(down).tailX, 1.0);
            EXPECT_NEAR(ends(up).headY, ends(down).tailY, 1.0);
        }
    }

    std::string path;
    // Not owned here. It is valid only until closeAll, and must be set again before placed() or
    // changeLength() is used.
    CWaterView* view = nullptr;
};

TEST_F(ChannelLengthChain, TheChannelAboveMovesWholeAndNoBringsEverythingBack) {
    const auto before = placed();
    expectHeadsOnTails(*view->getProject());

    // The answer is No: the length goes from 230 to 300 and back. The snapshots must agree for
    // every element, not only for C2, because C4 and its hillslopes moved along with the tail.
    changeLength("C2", "300", false);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "Keep Setting?");
    expectSame(before, placed());

    reporter.clear();
    changeLength("C2", "300", true);
    const auto after = placed();
    EXPECT_NEAR(after.at("C2").length, 300.0f, 1e-3);
    // C4 and the hillslopes on it are shifted by C2's tail's move, nothing else.
    const float dx = after.at("C2").tailX - before.at("C2").tailX, dy = after.at("C2").tailY - before.at("C2").tailY;
    // C2 grows by 70, so its tail has to move well over 60. Without this bound the checks below
    // would also pass if nothing had moved and dx and dy were 0.
    EXPECT_GT(std::hypot(dx, dy), 60.0f);
    for (const char* name : {"C4", "H8", "H9"}) {
        SCOPED_TRACE(name);
        const Placed& b = before.at(name);
        const Placed& a = after.at(name);
        EXPECT_NEAR(a.headX - b.headX, dx, 1e-2);
        EXPECT_NEAR(a.headY - b.headY, dy, 1e-2);
        EXPECT_NEAR(a.length, b.length, 1e-3);
        EXPECT_NEAR(a.direction, b.direction, 1e-3);
        for (std::size_t i = 0; i < b.outline.size(); ++i) EXPECT_NEAR(a.outline[i].x - b.outline[i].x, dx, 1e-2);
    }
    EXPECT_NEAR(after.at("C4").length, 200.0f, 1e-3);
    expectHeadsOnTails(*view->getProject());

    // Saved and read again, the file says what the map showed.
    docOf(view).onCommand(cmd::FileSave);
    // The view is closed before the file is read, so the lengths below come from what was saved
    // and not from the project in memory.
    closeAll();
    view = openLaidOut(path);
    ASSERT_TRUE(view);
    expectHeadsOnTails(*view->getProject());
    EXPECT_NEAR(view->getProject()->findChannel("C4")->length(), 200.0f, 1e-3);
    EXPECT_NEAR(view->getProject()->findChannel("C2")->length(), 300.0f, 1e-3);
}

TEST_F(ChannelLengthChain, AnOutletDragMovesTheElementsTailsWithTheMap) {
    MapObject* outlet = view->getOutletObject();
    // The surface carries the view's transform but nothing to draw on, since only the positions
    // matter here. The offsets differ in size and sign, so a mix-up of the two axes would show.
    outlet->moveBy(MapSurface(nullptr, view->mapState().transform()), 37, -23, true, false);
    expectHeadsOnTails(*view->getProject());
    const auto moved = placed();
    docOf(view).onCommand(cmd::FileSave);
    closeAll();
    view = open(path);
    ASSERT_TRUE(view);
    expectHeadsOnTails(*view->getProject());
    for (const char* name : {"C1", "C2", "C4"}) {
        SCOPED_TRACE(name);
        const Placed& p = placed().at(name);
        EXPECT_NEAR(p.tailX, moved.at(name).tailX, 1e-2);
        EXPECT_NEAR(p.tailY, moved.at(name).tailY, 1e-2);
    }
}

}  // namespace
