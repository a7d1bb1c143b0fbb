// Which of the hillslope window's commands can be chosen and which show a check
// mark, for a project that opened, one that did not, and a watershed's hillslope.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "desktop/common/CommandIds.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "tests/desktop/hillslope/HillslopeViewTestSupport.h"

namespace {

using hillslope_view_testing::HillslopeViewTest;
using State = std::optional<bool>;
// The view's answer for a command it does not handle, or for one that has no check mark; this is
// different from false, which means disabled or unchecked.
constexpr State kNone = std::nullopt;

// One command with the enabled state expected from each of three views: a project that opened, one
// that failed to open, and a hillslope that belongs to a watershed.
struct CommandCase {
    int id;
    const char* name;
    State opened;
    State failed;
    State watershed;
};

// Both tests walk this table, so a new row is checked for its enabled state and also for having no
// check mark, unless the second test names it as an exception. A watershed's hillslope differs
// from an ordinary project only in Input Selections.
const std::vector<CommandCase>& enabledCases() {
    static const std::vector<CommandCase> cases = {
        {cmd::FileOpen, "Open", true, true, true},
        {cmd::FileNew, "New", true, true, true},
        {cmd::FileSave, "Save", true, false, true},
        {cmd::FileSaveAs, "Save As", true, false, true},
        {cmd::OpenWatershed, "Open Watershed", true, true, true},
        {cmd::NewWatershed, "New Watershed", true, true, true},
        {cmd::OpenProjectSet, "Open Project Set", true, true, true},
        {cmd::NewProjectSet, "New Project Set", true, true, true},
        {cmd::CopyResults, "Copy Results", true, false, true},
        {cmd::ViewEditInput, "View/Edit", true, false, true},
        {cmd::DeleteSection, "Delete", true, false, true},
        {cmd::EditCut, "Cut", true, false, true},
        {cmd::EditCopy, "Copy", true, false, true},
        {cmd::EditPaste, "Paste", true, false, true},
        {cmd::ImportInput, "Import", true, false, true},
        {cmd::ChangeLength, "Change Length", true, false, true},
        {cmd::InsertBreak, "Insert Break", true, false, true},
        {cmd::WinterProcesses, "Winter Processes", true, true, true},
        {cmd::AlternateSeepage, "Alternate Seepage", true, true, true},
        {cmd::BreakpointCheck, "Breakpoint Check", true, true, true},
        {cmd::HomePage, "Home Page", true, true, true},
        {cmd::OnlineInterfaces, "Online Interfaces", true, true, true},
        {cmd::CoverCalibration, "Cover Calibration", true, false, true},
        {cmd::Run, "Run", true, false, true},
        {cmd::ReturnPeriods, "Return Periods", true, false, true},
        {cmd::OptionMetric, "Metric", true, false, true},
        {cmd::ClimateBuilder, "Climate Builder", true, false, true},
        {cmd::FilePrint, "Print", true, false, true},
        {cmd::FilePrintPreview, "Print Preview", true, false, true},
        {cmd::FilePrintDirect, "Print Direct", true, false, true},
        {cmd::InputSelections, "Input Selections", true, false, false},
        {cmd::ExternalPrograms, "first external program", true, false, true},
        {cmd::ExternalToolBase + 3, "third external program", true, false, true},
        // Not the hillslope window's: the frame decides.
        {cmd::RunWatershed, "Run Watershed", kNone, kNone, kNone},
    };
    return cases;
}

class HillslopeCommandStatesTest : public HillslopeViewTest {};

TEST_F(HillslopeCommandStatesTest, EachCommandIsEnabledAsItsWindowAllows) {
    CHollinView* opened = open(projectPath("concave-three-soils.prj"));
    ASSERT_NE(opened, nullptr);
    ASSERT_FALSE(opened->openFailed());
    CHollinView* watershed = open(projectPath("irrigated-corn.prj"));
    ASSERT_NE(watershed, nullptr);
    // Set after the project has opened, so the states must follow the flag as it stands when they
    // are asked for.
    watershed->setWatershedHillslope(true);
    // A view with no document never opens its project.
    CHollinView failed;
    // Nothing calls this for a view made on the stack, so the test does. With no document to read
    // from, the opening ends as failed.
    failed.onInitialUpdate();
    ASSERT_TRUE(failed.openFailed());

    for (const CommandCase& c : enabledCases()) {
        // Comparing optionals keeps three outcomes apart: a view that gives no answer does not
        // pass for one that answers false.
        EXPECT_EQ(opened->commandEnabled(c.id), c.opened) << c.name;
        EXPECT_EQ(failed.commandEnabled(c.id), c.failed) << c.name;
        EXPECT_EQ(watershed->commandEnabled(c.id), c.watershed) << c.name;
    }
}

// Checks the three commands that carry a mark against the view's own state, then goes through the
// rest of the table to see that they give no answer.
TEST_F(HillslopeCommandStatesTest, OnlyTheUnitsTheSidePanelAndTheSeepageShowACheckMark) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->commandChecked(cmd::OptionMetric), view->isMetric());
    EXPECT_EQ(view->commandChecked(cmd::InputSelections), view->inputSelectionsShown());
    // Seepage starts unmarked but still answers false, which shows that the command can carry a
    // mark.
    EXPECT_EQ(view->commandChecked(cmd::AlternateSeepage), false);
    for (const CommandCase& c : enabledCases()) {
        const bool marked = c.id == cmd::OptionMetric || c.id == cmd::InputSelections || c.id == cmd::AlternateSeepage;
        if (!marked) {
            EXPECT_EQ(view->commandChecked(c.id), kNone) << c.name;
        }
    }
    // The mark is read again after the units are switched, so a value remembered from the opening
    // would not pass.
    view->onCommand(cmd::OptionMetric);
    EXPECT_EQ(view->commandChecked(cmd::OptionMetric), view->isMetric());
}

}  // namespace
