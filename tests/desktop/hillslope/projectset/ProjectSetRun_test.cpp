// Runs of a project set through the model stand-in: the ticked projects one
// after another with progress, their results in the grid, Cancel, failed
// rows, and the common choices, which never reach the project files.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QSpinBox>

#include "desktop/hillslope/projectset/ProjectSetRun.h"
#include "engine/inputs/Climate.h"
#include "tests/desktop/hillslope/ProjectSetTestSupport.h"
#include "support/ManagementNotes.h"

namespace {

using namespace project_set_testing;
using ProjectSetRunD = projDlg;

// The exact text of the question asked after a row fails. It comes after a stopped model as well
// as after an unreadable project, so the tests compare whole box texts with it.
constexpr const char* kContinueQuestion =
    "There was problem running the project. Do you want to ignore this and continue with the next project?";

bool projectSetRunIsNumber(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

class ProjectSetRun : public ProjectSetTest {
protected:
    // The window on the set, every project run for the years given.
    projDlg* openShort(const std::string& path, int years = 2) {
        projDlg* window = openSet(path);
        // The years box stays disabled until its check box is ticked, so the tick comes before the
        // value.
        tick(window, ProjectSetRunD::CommonYearsCheck);
        control<QSpinBox>(window, ProjectSetRunD::YearsEdit)->setValue(years);
        return window;
    }
    // Rows count from 1 here, since row 0 of the grid holds the headers. The loop relies on the
    // result columns standing side by side from precipitation to sediment yield. The years are
    // compared as text, because a wrong number of years would still be a number.
    void expectResults(projDlg* window, int row, const QString& years) {
        for (int c = ProjectSetRunD::PrecipitationColumn; c <= ProjectSetRunD::SedimentYieldColumn; ++c)
            EXPECT_TRUE(projectSetRunIsNumber(cell(window, row, c))) << row << " " << c << " " << cell(window, row, c).toStdString();
        EXPECT_EQ(cell(window, row, ProjectSetRunD::YearsColumn), years);
    }
    // The years column lies outside this check, so a test that expects it blank has to look at it
    // as well.
    void expectNoResults(projDlg* window, int row) {
        for (int c = ProjectSetRunD::PrecipitationColumn; c <= ProjectSetRunD::SedimentYieldColumn; ++c)
            EXPECT_EQ(cell(window, row, c), "") << row << " " << c;
    }
};

TEST_F(ProjectSetRun, RunsTheTickedProjectsOneAfterAnother) {
    // Taken before the window opens, so that the common years set below would show up as a
    // difference if a run wrote them into a project.
    const auto before = projectFiles();
    projDlg* window = openShort(setPath("sample-set.prs"));
    tick(window, ProjectSetRunD::KeepOutputsCheck);
    // The answer has to be waiting before the click, because the question comes up while the click
    // is still running the set.
    reporter.answerYesNo(false);  // no daily graphics
    const RunWatch watch = watchRun([&] { click(window, ProjectSetRunD::RunSelectedButton); });

    // The number in the caption is the row of the project, not a count of runs: row 2 run alone
    // further down shows 2 again.
    EXPECT_EQ(watch.captions, (QStringList{"Running TROV Hillslope...1", "Running TROV Hillslope...2"}));
    ASSERT_FALSE(watch.statuses.isEmpty());
    EXPECT_EQ(watch.statuses.front(), "Year 1 of 2");
    // Two projects ran but only one box is expected, so the question about graphics is put once
    // for the whole set.
    const auto boxes = testing_support::boxesBesidesNotes(reporter);
    ASSERT_EQ(boxes.size(), 1u) << reporter.entries().back().text;
    EXPECT_EQ(boxes[0].caption, "Keep Graphics Output?");
    expectResults(window, 1, "2");
    expectResults(window, 2, "2");
    // Different runoff shows that each row got the results of its own project and not the same
    // ones twice.
    EXPECT_NE(cell(window, 1, ProjectSetRunD::RunoffColumn), cell(window, 2, ProjectSetRunD::RunoffColumn));
    // The kept outputs carry the project's name.
    EXPECT_TRUE(fs::exists(install + "/output/default_loss.txt"));
    EXPECT_EQ(projectFiles(), before);
    lookAt(window, "project-set-results");

    // An unticked row loses what it showed; the run cell runs a row alone.
    window->grid()->setCellCheck(2, ProjectSetRunD::RunCheckColumn, false);
    // With a value certain to be in the cell, the blank found after the next run can only come
    // from that run clearing the row.
    window->grid()->setItemText(2, ProjectSetRunD::YearsColumn, "2");
    reporter.clear();
    reporter.answerYesNo(false);
    const RunWatch again = watchRun([&] { click(window, ProjectSetRunD::RunSelectedButton); });
    EXPECT_EQ(again.windows, 1);
    expectNoResults(window, 2);
    EXPECT_EQ(cell(window, 2, ProjectSetRunD::YearsColumn), "");
    // Row 2 is still unticked at this point, so the run cell works without regard to the tick.
    const RunWatch alone = watchRun([&] { emit window->grid()->cellClicked(2, ProjectSetRunD::RunCellColumn); });
    EXPECT_EQ(alone.captions, QStringList{"Running TROV Hillslope...2"});
    expectResults(window, 2, "2");
    EXPECT_EQ(projectFiles(), before);
}

TEST_F(ProjectSetRun, CancelStopsTheRunWhenTheUserDoesNotGoOn) {
    modelFails("slow");
    projDlg* window = openShort(setPath("sample-set.prs"));
    // The answers are used up in the order they are queued: the first goes to the box that Cancel
    // brings up, the second to the question about the next project.
    reporter.answerYesNo(true);   // stop the model
    reporter.answerYesNo(false);  // do not go on with the next project
    QElapsedTimer clock;
    clock.start();
    const RunWatch watch = watchRun([&] { click(window, ProjectSetRunD::RunSelectedButton); },
                                    [](QWidget& progress) {
                                        // Pressed from inside the run, while the progress window
                                        // is open; the click that started the run has not returned
                                        // yet.
                                        qobject_cast<CProgressDlg*>(&progress)->cancelButton()->click();
                                    });
    // The limit is in milliseconds. It makes the test fail if Cancel merely waits for the slow
    // model to end by itself.
    EXPECT_LT(clock.elapsed(), 10000);
    // A second progress window would mean that row 2 was started in spite of the answer.
    EXPECT_EQ(watch.windows, 1);
    ASSERT_EQ(reporter.entries().size(), 2u);
    EXPECT_EQ(reporter.entries()[0].text, "Stop TROV from running?");
    EXPECT_EQ(reporter.entries()[1].text, kContinueQuestion);
    expectNoResults(window, 1);
    expectNoResults(window, 2);
    EXPECT_EQ(cell(window, 2, ProjectSetRunD::YearsColumn), "");
}

TEST_F(ProjectSetRun, ABadRowAsksToGoOnAndAnEmptyRowEndsTheRun) {
    // The set has four rows: 1 is a file that is not there, 2 is default, 3 is the blank line and
    // 4 is concave-three-soils. Row 1 fails and is passed over, row 2 runs, row 3 ends the run,
    // and row 4 is never reached although it is a good project.
    const std::string missing = projectPath("missing.prj");
    const std::string path = writeSet("mixed.prs", missing + "\n$(ROOT)\\data\\projects\\default.prj\n\n"
                                                              "$(ROOT)\\data\\projects\\concave-three-soils.prj\n");
    projDlg* window = openShort(path, 1);
    ASSERT_EQ(window->projectRowCount(), 4);
    reporter.answerYesNo(true);  // go on after the unreadable project
    const RunWatch watch = watchRun([&] { click(window, ProjectSetRunD::RunSelectedButton); });
    EXPECT_TRUE(reporter.hasError(missing, "Error opening project"));
    // Counted by text because the error about the missing file is recorded too. One question for
    // row 1 and none for row 3 means the blank row ends the run without asking.
    const auto questions = std::count_if(reporter.entries().begin(), reporter.entries().end(),
                                         [](const auto& e) { return e.text == kContinueQuestion; });
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(watch.captions, QStringList{"Running TROV Hillslope...2"});
    expectNoResults(window, 1);
    expectResults(window, 2, "1");
    expectNoResults(window, 4);
}

TEST_F(ProjectSetRun, AModelThatWroteNoResultsFailsItsRow) {
    modelFails("nooutput");
    projDlg* window = openShort(writeSet("one.prs", "$(ROOT)\\data\\projects\\default.prj\n"), 1);
    reporter.answerYesNo(false);
    watchRun([&] { click(window, ProjectSetRunD::RunSelectedButton); });
    // Stops the test here when nothing was recorded, since back() needs at least one entry.
    ASSERT_FALSE(reporter.entries().empty());
    EXPECT_EQ(reporter.entries().back().text, kContinueQuestion);
    expectNoResults(window, 1);
}

// The common choices on a project, without a run.
class ProjectSetCommonsTest : public ProjectSetTest {};

TEST_F(ProjectSetCommonsTest, CommonChoicesReplaceTheProjectsOwn) {
    auto p = std::make_unique<project>(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(p->isValid());
    ASSERT_EQ(p->soilSectionCount(), 3);
    // Read before the choices are applied, to check that the one soil left covers the whole slope
    // in place of the three.
    const float length = p->getLength();
    ProjectSetCommons commons;
    commons.soil = install + "/data/soils/harrowfield_silt_loam.sol";
    commons.management = install + "/data/managements/corn-soybean-contour.rot";
    commons.years = 50;
    applyProjectSetCommons(*p, commons);
    ASSERT_EQ(p->soilSectionCount(), 1);
    EXPECT_FLOAT_EQ(p->soilBreakAt(0)->length(), length);
    EXPECT_EQ(p->soilBreakAt(0)->file(), *commons.soil);
    ASSERT_EQ(p->managementSectionCount(), 1);
    EXPECT_EQ(p->managementBreakAt(0)->file(), *commons.management);
    // A continuous climate of 2 years runs 2 of the 50 years.
    ASSERT_EQ(p->getClimate()->getYears(), 2);
    EXPECT_EQ(projectSetRunYears(*p), 2);

    // Emptied first, so that only the slope choice is applied in this step and the earlier soil,
    // management and years play no part.
    commons = {};
    commons.slope = install + "/data/slopes/none.slp";
    // A slope file that cannot be loaded is reported, and the project keeps the profile it had.
    const std::string profile = p->profileFile();
    applyProjectSetCommons(*p, commons);
    EXPECT_TRUE(reporter.hasError("Error", "Could not load slope file"));
    EXPECT_EQ(p->profileFile(), profile);

    auto storm = std::make_unique<project>(projectPath("single-storm.prj"));
    EXPECT_EQ(projectSetRunYears(*storm), 1);
}

}  // namespace
