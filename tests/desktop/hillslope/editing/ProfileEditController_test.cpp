// The profile editing against a stand-in of its window: the hover's one owner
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

namespace {

using namespace profile_testing;

class StandInWindow : public ProfileEditWindow {
public:
    explicit StandInWindow(project& p) : project_(p), picture_(720, 600, QImage::Format_RGB32) {
        widget.resize(picture_.size());
        picture_.fill(Qt::white);
    }

    QWidget& editWidget() override { return widget; }
    project* editedProject() const override { return &project_; }
    bool painted() const override { return true; }
    QImage* picture() override { return &picture_; }
    QRect drawingFrame() const override { return kFrame; }
    ProfileViewState profileState() const override { return stateFor(project_); }
    bool metric() const override { return true; }
    bool watershedHillslope() const override { return false; }
    bool inputSelectionsShown() const override { return inputSelections; }
    int lowerPanelHeight() const override { return panelHeight; }
    void setLowerPanelHeight(int height) override { panelHeight = height; }
    void invalidate() override {}
    void inputsEdited() override { calls.push_back("edited"); }
    void fillSoilNames() override { calls.push_back("soil names"); }
    void fillManagementNames() override { calls.push_back("management names"); }
    void fillSlopeCombo() override { calls.push_back("slope combo"); }
    void fillClimateCombo() override { calls.push_back("climate combo"); }
    void refreshSegmentLengths() override {}
    void resetExaggeration() override {}
    void takeClimateFile(const std::string&) override {}
    void setHillslopeLength(float) override {}
    void OnClimateDetails() override { calls.push_back("climate editor"); }
    void OnSlopeDetails() override { calls.push_back("slope editor"); }

    QWidget widget;
    bool inputSelections = false;
    int panelHeight = 150;
    std::vector<std::string> calls;

private:
    project& project_;
    QImage picture_;
};

class ProfileEditControllerTest : public ProfileSampleTest {
protected:
    void SetUp() override {
        ProfileSampleTest::SetUp();
        p_ = open("concave-three-soils.prj");
        window_ = std::make_unique<StandInWindow>(*p_);
        edit_ = std::make_unique<ProfileEditController>(*window_);
        paint(stateFor(*p_), edit_->profile());
    }

    QPoint inBand(bool soil, std::size_t i) const {
        const ProfileBandList& bands = soil ? edit_->profile().soilBands : edit_->profile().managementBands;
        const QRect box = bands[i].region.boundingRect();
        const auto at = inside(bands[i].region, box.left() + box.width() / 3);
        EXPECT_TRUE(at);
        return at.value_or(QPoint());
    }

    std::unique_ptr<project> p_;
    std::unique_ptr<StandInWindow> window_;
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
    ASSERT_TRUE(edit_->leftDoubleClick());
    EXPECT_EQ(window_->calls, (std::vector<std::string>{"slope editor"}));
    EXPECT_FALSE(edit_->profile().hover.isShown());

    window_->calls.clear();
    edit_->mouseMove(inBand(true, 1));
    reporter.answerYesNo(true);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    ASSERT_TRUE(edit_->key(&del));
    EXPECT_EQ(p_->soilSectionCount(), 2);
    EXPECT_EQ(window_->calls, (std::vector<std::string>{"soil names", "edited"}));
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
    edit_->leftButtonDown({300, gridTop + 5});
    EXPECT_EQ(edit_->state().dragging, ProfileDrag::Divider);
    edit_->mouseMove({300, 300});
    edit_->leftButtonUp({300, 300});
    EXPECT_EQ(edit_->state().dragging, ProfileDrag::None);
    EXPECT_EQ(window_->panelHeight, window_->widget.height() - 300);

    // Neither panel gives up its last 50 pixels.
    edit_->mouseMove({300, 300 + 5});
    edit_->leftButtonDown({300, 305});
    edit_->leftButtonUp({300, window_->widget.height()});
    EXPECT_EQ(window_->panelHeight, 50);
}

}  // namespace
