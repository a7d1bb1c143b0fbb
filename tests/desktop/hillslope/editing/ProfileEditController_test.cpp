// The profile editing against a fake of its window: the hover's one owner
// ends it on a control's Enter (not a popup's), and the mouse and keys reach
// the window's refills, editors and panel height.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/hillslope/editing/ProfileEditController.h"
#include "tests/desktop/hillslope/ProfileTestSupport.h"
#include "tests/desktop/hillslope/TopicFakes.h"

namespace {

using namespace profile_testing;
using hillslope_topic_testing::FakeEditWindow;

// The controller holds neither project nor window of its own: it works on a fake window over a
// sample project, and the tests read its state, its profile and the calls the fake has recorded.
class ProfileEditControllerTest : public ProfileSampleTest {
protected:
    void SetUp() override {
        ProfileSampleTest::SetUp();
        p_ = open("concave-three-soils.prj");
        window_ = std::make_unique<FakeEditWindow>(p_.get());
        edit_ = std::make_unique<ProfileEditController>(*window_);
        // The tests take their mouse positions from the bands and the slope region of this
        // profile, so it is painted before any of them starts.
        paint(stateFor(*p_), edit_->profile());
    }

    // Looks for a point a third of the way across the band's box that is inside the region itself,
    // since a band need not fill its box. When none is found the test is marked failed but goes on
    // with (0, 0), as a fatal assertion cannot be used in a function that returns a value.
    QPoint inBand(bool soil, std::size_t i) const {
        const ProfileBandList& bands = soil ? edit_->profile().soilBands : edit_->profile().managementBands;
        const QRect box = bands[i].region.boundingRect();
        const auto at = inside(bands[i].region, box.left() + box.width() / 3);
        EXPECT_TRUE(at);
        return at.value_or(QPoint());
    }

    // Members are destroyed in reverse order, so the controller goes before the window it refers
    // to, and the window before its project.
    std::unique_ptr<project> p_;
    std::unique_ptr<FakeEditWindow> window_;
    std::unique_ptr<ProfileEditController> edit_;
};

TEST_F(ProfileEditControllerTest, AControlsEnterEndsTheHoverAndAPopupsDoesNot) {
    auto* control = new QLabel(&window_->widget);
    auto* popup = new QMenu(&window_->widget);
    edit_->watchControl(control);
    edit_->watchControl(popup);
    edit_->mouseMove(inBand(true, 1));
    ASSERT_EQ(edit_->state().hovered, ProfileItem::Soil);
    ASSERT_TRUE(edit_->profile().hover.isShown());

    // The popup gets the event first: after the control's Enter there would be no hover left for
    // it to leave alone.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(popup, &enter);
    EXPECT_EQ(edit_->state().hovered, ProfileItem::Soil);
    EXPECT_TRUE(edit_->profile().hover.isShown());

    QApplication::sendEvent(control, &enter);
    EXPECT_EQ(edit_->state().hovered, ProfileItem::None);
    EXPECT_FALSE(edit_->profile().hover.isShown());
}

TEST_F(ProfileEditControllerTest, KeysAndDoubleClicksReachTheWindowForWhatIsHovered) {
    const QPolygon& surface = edit_->profile().slopeRegion;
    const auto onSlope = inside(surface, surface.boundingRect().center().x());
    ASSERT_TRUE(onSlope);
    edit_->mouseMove(*onSlope);
    ASSERT_EQ(edit_->state().hovered, ProfileItem::Slope);
    // The double click carries no position, so it acts on what the last mouse move hovered.
    ASSERT_TRUE(edit_->leftDoubleClick());
    EXPECT_EQ(window_->calls, (std::vector<std::string>{"slope editor"}));
    EXPECT_FALSE(edit_->profile().hover.isShown());

    window_->calls.clear();
    edit_->mouseMove(inBand(true, 1));
    // The yes is given before the key is sent, so that a question asked inside key() finds its
    // answer.
    reporter.answerYesNo(true);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    ASSERT_TRUE(edit_->key(&del));
    EXPECT_EQ(p_->soilSectionCount(), 2);
    EXPECT_EQ(window_->calls, (std::vector<std::string>{"soil names", "inputs edited"}));
    EXPECT_EQ(edit_->state().hovered, ProfileItem::None);

    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(edit_->key(&other));
}

TEST_F(ProfileEditControllerTest, DraggingTheDividerGivesTheGridsPanelItsHeight) {
    window_->inputSelections = true;
    window_->widget.show();
    const int gridTop = window_->widget.height() - window_->panelHeight;
    edit_->mouseMove({300, gridTop + 5});
    ASSERT_TRUE(edit_->state().dividerHovered);
    // The divider is grabbed 5 pixels below the panel's top but ends exactly at the mouse: the
    // height becomes widget height - 300, with no allowance for the grip.
    edit_->leftButtonDown({300, gridTop + 5});
    EXPECT_EQ(edit_->state().dragging, ProfileDrag::Divider);
    edit_->mouseMove({300, 300});
    edit_->leftButtonUp({300, 300});
    EXPECT_EQ(edit_->state().dragging, ProfileDrag::None);
    EXPECT_EQ(window_->panelHeight, window_->widget.height() - 300);

    // Neither panel gives up its last 50 pixels.
    edit_->mouseMove({300, 300 + 5});
    edit_->leftButtonDown({300, 305});
    // Letting go at the bottom edge asks for a height of 0, which is held at 50. No move comes
    // between press and release, so the release alone must set the height.
    edit_->leftButtonUp({300, window_->widget.height()});
    EXPECT_EQ(window_->panelHeight, 50);
}

}  // namespace
