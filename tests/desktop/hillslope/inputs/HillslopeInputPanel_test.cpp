// The input selections' side panel against a fake of its window, on a
// sample project: made and filled without marking anything, the slope and
// climate picked in their lists with the mouse, a slope file that does not
// load, and comments typed into the edit.

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/common/CMultiSubCombo.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/inputs/HillslopeInputPanel.h"
#include "tests/desktop/hillslope/ProfileTestSupport.h"
#include "tests/desktop/hillslope/TopicFakes.h"
#include "tests/platform/qt/RouteTable.h"

namespace {

using Panel = HillslopeInputPanel;
using PanelCalls = hillslope_topic_testing::Calls;
using hillslope_topic_testing::FakeInputWindow;

// SetUp makes the panel object but not its box, so a test can still look at the time before the
// first ask.
class HillslopeInputPanelTest : public profile_testing::ProfileSampleTest {
protected:
    void SetUp() override {
        ProfileSampleTest::SetUp();
        p_ = open("concave-three-soils.prj");
        window_ = std::make_unique<FakeInputWindow>(p_.get());
        panel_ = new Panel(*window_, QIcon());
    }

    // The panel made and shown in the window, as the window shows it.
    QGroupBox& shown() {
        // The first call makes the box with its lists, labels and edit. Events are processed after
        // showing it, so that the controls have their final places before a test clicks them.
        QGroupBox* box = panel_->regionInfo();
        box->setGeometry(0, 0, 400, 500);
        box->show();
        window_->widget.show();
        QCoreApplication::processEvents();
        return *box;
    }

    template <class W>
    W* control(int id) const {
        // Searches the window's widget at any depth and gives null before the box is made. list()
        // and label() use the result unchecked, so they need shown() first.
        return window_->widget.findChild<W*>(res::controlName(id));
    }
    CMultiSubCombo& list(int id) const { return *control<CMultiSubCombo>(id); }
    QString label(int id) const { return control<QLabel>(id)->text(); }

    // Opens the list with a click on it and clicks the entry of that name, as a user picks it.
    static void pick(CMultiSubCombo& combo, const QString& name) {
        const QPoint middle = combo.rect().center();
        route_table::pointer(&combo, QEvent::MouseButtonPress, middle, Qt::LeftButton);
        route_table::pointer(&combo, QEvent::MouseButtonRelease, middle, Qt::LeftButton);
        QAbstractItemView* rows = combo.view();
        // A failed ASSERT leaves only this function; the calling test goes on to its own checks.
        ASSERT_TRUE(rows->isVisible()) << "the list did not drop down";
        const int row = combo.findText(name);
        ASSERT_GE(row, 0) << name.toStdString();
        const QModelIndex entry = combo.model()->index(row, 0);
        // An entry scrolled out of view would have its rectangle outside the viewport, and the
        // click would miss it.
        rows->scrollTo(entry);
        const QPoint at = rows->visualRect(entry).center();
        // The move has to come before the click: the list of a QComboBox makes the entry under the
        // mouse current, and the release takes the current entry.
        route_table::pointer(rows->viewport(), QEvent::MouseMove, at);
        route_table::pointer(rows->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
        route_table::pointer(rows->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton);
        EXPECT_FALSE(rows->isVisible());
    }

    // Declared before the window so that it is destroyed after it; the panel goes with the
    // window's widget and may use the project until then.
    std::unique_ptr<project> p_;
    std::unique_ptr<FakeInputWindow> window_;
    Panel* panel_ = nullptr;  // the window's widget owns it
};

TEST_F(HillslopeInputPanelTest, MadeAtTheFirstAskAndFilledWithoutMarkingAnything) {
    // Before it is made, the refills leave it unmade and the comments as read.
    panel_->fillSlopeCombo();
    panel_->fillClimateCombo();
    panel_->refreshSidePanel();
    panel_->storeComments();
    EXPECT_FALSE(panel_->made());
    EXPECT_EQ(control<QGroupBox>(Panel::RegionInfoGroup), nullptr);
    // Taken from the project rather than from the edit, because the project ends lines with \r\n
    // and the edit with \n.
    const std::string comments = p_->getComments();

    QGroupBox& box = shown();
    EXPECT_TRUE(panel_->made());
    EXPECT_EQ(panel_->regionInfo(), &box);
    EXPECT_EQ(box.title(), "Region Info");
    EXPECT_EQ(label(Panel::SlopeFileLabel), "Slope File:");
    EXPECT_EQ(label(Panel::ClimateFileLabel), "Climate File:");
    EXPECT_EQ(label(Panel::CommentsLabel), "Comments:");
    EXPECT_EQ(list(Panel::SlopeCombo).currentText(), "concave");
    EXPECT_EQ(list(Panel::ClimateCombo).currentText(), "fernhall_ridge_in");
    EXPECT_EQ(label(Panel::StateLabel), "State: IN");
    EXPECT_TRUE(label(Panel::StationLabel).startsWith("Station: FERNHALL RIDGE IN"))
        << label(Panel::StationLabel).toStdString();
    EXPECT_EQ(control<QPlainTextEdit>(Panel::CommentsEdit)->toPlainText(),
              "Three soils and two managements down a concave slope.\n");
    EXPECT_EQ(p_->getComments(), comments);
    // Filling the lists and the edit changes them just as a user would, but must not reach the
    // window as an edit.
    EXPECT_EQ(window_->calls, PanelCalls{});

    // The details buttons: the slope's opens the window's slope editor.
    for (int id : {Panel::SlopeDetailsButton, Panel::ClimateDetailsButton})
        EXPECT_TRUE(control<QToolButton>(id)->isVisible()) << id;
    route_table::mouseClick(control<QToolButton>(Panel::SlopeDetailsButton));
    EXPECT_EQ(window_->calls, PanelCalls{"slope editor"});
}

TEST_F(HillslopeInputPanelTest, ASlopePickedInTheListIsLoadedAndTheWindowFollows) {
    shown();
    pick(list(Panel::SlopeCombo), "uniform");
    EXPECT_EQ(p_->profileFile(), install + "/data/slopes/uniform.slp");
    ASSERT_TRUE(p_->profile());
    // The path in the project and the profile loaded from it are checked separately, as one could
    // change without the other.
    EXPECT_EQ(p_->profile()->getPath(), install + "/data/slopes/uniform.slp");
    // The list is exact, so the order counts as well: the window hears of the edit after its
    // exaggeration and lengths were brought up to date.
    EXPECT_EQ(window_->calls, (PanelCalls{"exaggeration", "lengths", "inputs edited"}));
    EXPECT_TRUE(reporter.empty());
}

TEST_F(HillslopeInputPanelTest, ASlopeFileThatDoesNotLoadIsReportedAndTheListShowsTheProjectsAgain) {
    // Written before the box is made, so that the slope list finds it when it is filled.
    writeSlope("broken.slp", "not a slope at all\n");
    shown();
    const std::string before = p_->profileFile();
    pick(list(Panel::SlopeCombo), "broken");
    // The slope's own read error comes first; the panel's box ends it.
    ASSERT_FALSE(reporter.errors().empty());
    EXPECT_EQ(reporter.errors().back().caption, "Multiple OFE slope file");
    EXPECT_EQ(reporter.errors().back().text, "Could not load slope file");
    EXPECT_EQ(p_->profileFile(), before);
    // The pick had already put "broken" into the list, so the panel must set it back to the slope
    // the project kept.
    EXPECT_EQ(list(Panel::SlopeCombo).currentText(), "concave");
    // A slope that was not taken leaves the window unmarked.
    EXPECT_EQ(window_->calls, PanelCalls{});
}

TEST_F(HillslopeInputPanelTest, AClimatePickedInTheListIsTakenWithItsStationShown) {
    shown();
    pick(list(Panel::ClimateCombo), "millbrook_bp_ia");
    EXPECT_EQ(p_->climateFile(), install + "/data/climates/millbrook_bp_ia.cli");
    EXPECT_TRUE(label(Panel::StationLabel).startsWith("Station: MILLBROOK EXPERIMENT FARM IA"))
        << label(Panel::StationLabel).toStdString();
    EXPECT_NE(label(Panel::StateLabel), "State: IN");
    // The slope is untouched, so neither the exaggeration nor the lengths are asked for again.
    EXPECT_EQ(window_->calls, (PanelCalls{"summary titles", "inputs edited"}));
}

TEST_F(HillslopeInputPanelTest, TypedCommentsMarkTheWindowAndGoIntoTheProject) {
    shown();
    auto* edit = control<QPlainTextEdit>(Panel::CommentsEdit);
    edit->setFocus();
    // The comments end with a line break, so the typed word starts a line of its own.
    edit->moveCursor(QTextCursor::End);
    qt_testing::keyClicks(edit, "Terraced");
    // The text reaches the project without a call to storeComments here. Its line ends become
    // \r\n, and the last line gets one too although none was typed.
    EXPECT_EQ(p_->getComments(), "Three soils and two managements down a concave slope.\r\nTerraced\r\n");
    ASSERT_FALSE(window_->calls.empty());
    // How many calls the typing makes is left open, but all of them must be "modified": the
    // expected list is built as long as the recorded one.
    EXPECT_EQ(window_->calls, PanelCalls(window_->calls.size(), "modified"));
}

}  // namespace
