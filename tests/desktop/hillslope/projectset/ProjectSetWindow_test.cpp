// The project set window: a set opened, edited, saved and read again.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QSpinBox>

#include "desktop/hillslope/projectset/ProjectSetFile.h"
#include "support/SaveFault.h"
#include "tests/desktop/hillslope/ProjectSetTestSupport.h"

namespace {

using namespace project_set_testing;
using Kind = trov::RecordingReporter::Kind;
using ProjectSetWindowD = projDlg;

class ProjectSetWindow : public ProjectSetTest {};

// Has to match the first line of the sample set exactly, as the save tests expect it back
// unchanged at the top of the written file.
constexpr const char* kSampleComment = "# The sample project set: two cropland hillslopes of the sample data.\n";

TEST_F(ProjectSetWindow, OpensTheSampleSet) {
    projDlg* window = openSet(setPath("sample-set.prs"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle().toStdString(), "TROV Project Set: " + setPath("sample-set.prs"));
    // The header row is not counted: cells of row 0 are headers, and projects start at row 1.
    ASSERT_EQ(window->projectRowCount(), 2);
    EXPECT_EQ(cell(window, 1, ProjectSetWindowD::NumberColumn), "1");
    EXPECT_EQ(cell(window, 1, ProjectSetWindowD::NameColumn), "default");
    EXPECT_EQ(cell(window, 1, ProjectSetWindowD::DescriptionColumn),
              "The default project: a convex hillslope in a corn and soybean rotation.");
    EXPECT_EQ(cell(window, 2, ProjectSetWindowD::NameColumn), "concave-three-soils");
    EXPECT_EQ(cell(window, 2, ProjectSetWindowD::FileColumn).toStdString(), projectPath("concave-three-soils.prj"));
    EXPECT_EQ(cell(window, 0, ProjectSetWindowD::RunoffColumn), "Runoff\n(mm/yr)");
    for (int row : {1, 2}) {
        EXPECT_TRUE(window->grid()->getCellCheck(row, ProjectSetWindowD::RunCheckColumn));
        EXPECT_TRUE(window->grid()->isItemReadOnly(row, ProjectSetWindowD::SoilLossColumn));
    }
    // The common choices wait for their check boxes.
    auto* soils = control<QComboBox>(window, ProjectSetWindowD::SoilList);
    EXPECT_GT(soils->count(), 0);
    EXPECT_TRUE(soils->currentText().endsWith(".sol", Qt::CaseInsensitive));
    // Each common choice is enabled by its own check box, so the state before the ticks is checked
    // first; otherwise boxes that are always enabled would pass.
    EXPECT_FALSE(soils->isEnabled());
    EXPECT_FALSE(control<QSpinBox>(window, ProjectSetWindowD::YearsEdit)->isEnabled());
    tick(window, ProjectSetWindowD::CommonSoilCheck);
    tick(window, ProjectSetWindowD::CommonYearsCheck);
    EXPECT_TRUE(soils->isEnabled());
    EXPECT_TRUE(control<QSpinBox>(window, ProjectSetWindowD::YearsEdit)->isEnabled());
    EXPECT_GT(control<QComboBox>(window, ProjectSetWindowD::ClimateList)->count(), 0);
    lookAt(window, "project-set-opened");

    // One window at a time: a second open leaves the first as it is.
    EXPECT_EQ(openSet(setPath("other.prs")), window);
    EXPECT_EQ(openSet(setPath("other.prs"))->setPath(), setPath("sample-set.prs"));
    window->OnCancel();
    // No event loop runs in the test, so the deferred deletion of the closed window has to be
    // delivered by hand. Until then projDlg::current() could still return it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(projDlg::current(), nullptr);
    EXPECT_TRUE(reporter.empty());
}

TEST_F(ProjectSetWindow, EnglishUnitsShowEnglishHeadersAndANewSetIsEmpty) {
    // Opened with false, the window heads its columns in ton/A/yr and in/yr, where the sample set
    // opened above shows runoff in mm/yr.
    projDlg* window = projDlg::newProjectSet(&area, false);
    EXPECT_EQ(window->setPath(), setPath("Unnamed.prs"));
    EXPECT_EQ(window->projectRowCount(), 0);
    EXPECT_EQ(cell(window, 0, ProjectSetWindowD::SoilLossColumn), "Soil Loss\n(ton/A/yr)");
    EXPECT_EQ(cell(window, 0, ProjectSetWindowD::PrecipitationColumn), "Precip\n(in/yr)");
}

TEST_F(ProjectSetWindow, AddRemoveSaveAndReadAgain) {
    const std::string path = setPath("sample-set.prs");
    projDlg* window = openSet(path);
    // Several files are given in one text, each name in its own quotes.
    chooseFiles("\"single-storm.prj\" \"irrigated-corn.prj\"");
    click(window, ProjectSetWindowD::AddProjectsButton);
    ASSERT_EQ(window->projectRowCount(), 4);
    EXPECT_TRUE(window->isModified());
    EXPECT_EQ(cell(window, 4, ProjectSetWindowD::NumberColumn), "4");
    EXPECT_TRUE(window->grid()->getCellCheck(4, ProjectSetWindowD::RunCheckColumn));
    // Sorted before comparing, so the test does not depend on the order in which the two chosen
    // files are added. They are only known to come after the two rows already there.
    QStringList added{cell(window, 3, ProjectSetWindowD::NameColumn), cell(window, 4, ProjectSetWindowD::NameColumn)};
    added.sort();
    EXPECT_EQ(added, (QStringList{"irrigated-corn", "single-storm"}));

    // Writing the set clears the change; removing rows marks it again.
    reporter.answerYesNo(false);
    window->OnOK();  // declined: nothing written, the window goes
    // The old window must be gone before the set is opened again, because openSet returns a window
    // that still exists instead of reading the file anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, path);
    EXPECT_EQ(reporter.entries()[0].text, "Save changes to project set?");
    // The file still holds its two projects, so the two added ones were dropped with the window.
    EXPECT_EQ(project_set::readSetFile(path, install)->size(), 2u);

    window = openSet(path);
    // The command works on the selected rows, so the selection comes first. With row 1 removed,
    // concave-three-soils moves up from row 2 and is numbered 1.
    selectRows(window, 1, 1);
    command(window, ProjectSetWindowD::RemoveFromSet);
    ASSERT_EQ(window->projectRowCount(), 1);
    EXPECT_EQ(cell(window, 1, ProjectSetWindowD::NumberColumn), "1");
    EXPECT_EQ(cell(window, 1, ProjectSetWindowD::NameColumn), "concave-three-soils");
    EXPECT_TRUE(window->isModified());
    // Drops the box of the declined save, so the count of one below covers this save only.
    reporter.clear();
    reporter.answerYesNo(true);
    window->OnOK();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(reporter.entries().size(), 1u);
    // The set's comment stays on top, before the row that now comes first.
    EXPECT_EQ(testing_support::readText(path), std::string(kSampleComment) +
                                                   "$(ROOT)\\data\\projects\\concave-three-soils.prj\n");

    window = openSet(path);
    EXPECT_EQ(window->projectRowCount(), 1);
    EXPECT_FALSE(window->isModified());
}

TEST_F(ProjectSetWindow, SaveSetAsWritesACopyAndKeepsTheWindowsOwnSet) {
    const std::string path = setPath("sample-set.prs");
    projDlg* window = openSet(path);
    // This path lies outside the install folder, so the copy has to hold it as it stands, while
    // the sample projects are written with the $(ROOT) prefix.
    window->addProjects({"/elsewhere/outside.prj"});
    const std::string copy = setPath("copy.prs");
    chooseFile(QString::fromStdString(copy));
    click(window, ProjectSetWindowD::SaveSetAsButton);
    EXPECT_EQ(testing_support::readText(copy),
              std::string(kSampleComment) +
                  "$(ROOT)\\data\\projects\\default.prj\n$(ROOT)\\data\\projects\\concave-three-soils.prj\n"
                  "/elsewhere/outside.prj\n");
    // The title follows the copy, but setPath() still names the set that was opened. Writing the
    // copy also clears the change mark.
    EXPECT_EQ(window->windowTitle().toStdString(), "TROV Project Set: " + copy);
    EXPECT_EQ(window->setPath(), path);
    EXPECT_FALSE(window->isModified());
    // Cancel never asks.
    window->addProjects({"/elsewhere/more.prj"});
    window->OnCancel();
    EXPECT_TRUE(reporter.empty());
}

TEST_F(ProjectSetWindow, ARefusedWriteIsToldAndKeepsTheWindowWithItsChanges) {
    const std::string path = setPath("sample-set.prs");
    // Kept to show two things later: a refused save leaves the file as it was, and the save that
    // succeeds only adds one line to it.
    const std::string before = testing_support::readText(path);
    projDlg* window = openSet(path);
    chooseFiles("\"single-storm.prj\"");
    click(window, ProjectSetWindowD::AddProjectsButton);
    ASSERT_EQ(window->projectRowCount(), 3);
    // Run after both refused writes. The window must still be the current one, with its third row,
    // its change mark and the title of its own set, so a failed copy must not change the title
    // either.
    const auto keptOpenWithChanges = [&] {
        EXPECT_EQ(projDlg::current(), window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isModified());
        EXPECT_EQ(window->projectRowCount(), 3);
        EXPECT_EQ(cell(window, 3, ProjectSetWindowD::NameColumn), "single-storm");
        EXPECT_EQ(window->windowTitle().toStdString(), "TROV Project Set: " + path);
    };
    // The box names the file and the step that failed, with the system's reason.
    const auto toldFailure = [&](const std::string& file) {
        // Exactly one error is required before it is indexed, so every refused write needs a
        // recorder that was cleared of the one before.
        const auto errors = reporter.errors();
        ASSERT_EQ(errors.size(), 1u);
        // Searched for as parts of the text, since the box may say more around them.
        EXPECT_NE(errors[0].text.find("Save failed\nCould not write " + file + "."), std::string::npos) << errors[0].text;
        EXPECT_NE(errors[0].text.find("Could not replace " + file + ": Input/output error"), std::string::npos)
            << errors[0].text;
    };

    {
        // The fault lasts as long as this object. The block ends it, and without that the last OK
        // of this test would be refused too.
        testing_support::ScopedSaveFault refused("rename", "sample-set.prs");
        reporter.answerYesNo(true);
        click(window, ProjectSetWindowD::OkButton);
        // Gives a window that was closed by mistake the chance to be deleted, so that the check
        // below would notice it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        toldFailure(path);
        keptOpenWithChanges();
        EXPECT_EQ(testing_support::readText(path), before);
    }
    reporter.clear();
    const std::string copy = setPath("copy.prs");
    {
        testing_support::ScopedSaveFault refused("rename", "copy.prs");
        chooseFile(QString::fromStdString(copy));
        click(window, ProjectSetWindowD::SaveSetAsButton);
        toldFailure(copy);
        keptOpenWithChanges();
        // A refused copy leaves no file under the chosen name, not even an empty one.
        EXPECT_FALSE(fs::exists(copy));
    }
    lookAt(window, "project-set-after-refused-save");

    // Once the disk takes it, OK saves the set with its comment and closes.
    reporter.clear();
    reporter.answerYesNo(true);
    click(window, ProjectSetWindowD::OkButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(reporter.errors().empty());
    EXPECT_EQ(projDlg::current(), nullptr);
    // The added project comes after the rows the file already had, and the comment above them is
    // kept.
    EXPECT_EQ(testing_support::readText(path), before + "$(ROOT)\\data\\projects\\single-storm.prj\n");
}

TEST_F(ProjectSetWindow, TicksSortsAndCopiesRows) {
    const std::string path = writeSet("four.prs", "$(ROOT)\\data\\projects\\default.prj\n"
                                                  "$(ROOT)\\data\\projects\\single-storm.prj\n"
                                                  "$(ROOT)\\data\\projects\\irrigated-corn.prj\n"
                                                  "$(ROOT)\\data\\projects\\shortgrass-range.prj\n");
    projDlg* window = openSet(path);
    ASSERT_EQ(window->projectRowCount(), 4);
    trov::qt::GridCtrl* grid = window->grid();
    // Cleared first, since the rows of a newly opened set start out ticked and Select All would
    // otherwise have nothing to show.
    click(window, ProjectSetWindowD::ClearAllButton);
    for (int row = 1; row <= 4; ++row) EXPECT_FALSE(grid->getCellCheck(row, ProjectSetWindowD::RunCheckColumn)) << row;
    click(window, ProjectSetWindowD::SelectAllButton);
    for (int row = 1; row <= 4; ++row) EXPECT_TRUE(grid->getCellCheck(row, ProjectSetWindowD::RunCheckColumn)) << row;
    // Only the ticks of the selected rows change: 2 and 3 lose theirs, while 1 and 4 keep them.
    selectRows(window, 2, 3);
    command(window, ProjectSetWindowD::UnselectRows);
    EXPECT_TRUE(grid->getCellCheck(1, ProjectSetWindowD::RunCheckColumn));
    EXPECT_FALSE(grid->getCellCheck(2, ProjectSetWindowD::RunCheckColumn));
    EXPECT_FALSE(grid->getCellCheck(3, ProjectSetWindowD::RunCheckColumn));
    EXPECT_TRUE(grid->getCellCheck(4, ProjectSetWindowD::RunCheckColumn));
    // Row 3 gets its tick back, which leaves single-storm in row 2 as the only unticked project
    // for the sort below.
    selectRows(window, 3, 3);
    command(window, ProjectSetWindowD::SelectRows);
    EXPECT_TRUE(grid->getCellCheck(3, ProjectSetWindowD::RunCheckColumn));

    // Results as a run leaves them; the row without one goes last.
    const char* runoff[] = {"12.50", "", "3.00", "7.25"};
    // Grid rows start at 1 and the array at 0, hence row - 1. This gives default 12.50,
    // single-storm nothing, irrigated-corn 3.00 and shortgrass-range 7.25.
    for (int row = 1; row <= 4; ++row) grid->setItemText(row, ProjectSetWindowD::RunoffColumn, runoff[row - 1]);
    // Sorts by value and not by text: as text 12.50 would come before 3.00. The order becomes
    // irrigated-corn, shortgrass-range, default, and single-storm last because it has no number.
    command(window, ProjectSetWindowD::SortByRunoff);
    QStringList names, values;
    for (int row = 1; row <= 4; ++row) {
        names << cell(window, row, ProjectSetWindowD::NameColumn);
        values << cell(window, row, ProjectSetWindowD::RunoffColumn);
        // The number column does not move with the projects; it counts 1 to 4 again after the
        // sort.
        EXPECT_EQ(cell(window, row, ProjectSetWindowD::NumberColumn), QString::number(row));
    }
    EXPECT_EQ(values, (QStringList{"3.00", "7.25", "12.50", ""}));
    EXPECT_EQ(names, (QStringList{"irrigated-corn", "shortgrass-range", "default", "single-storm"}));
    // The tick travels with its project: single-storm was unticked.
    EXPECT_FALSE(grid->getCellCheck(4, ProjectSetWindowD::RunCheckColumn));
    EXPECT_EQ(cell(window, 4, ProjectSetWindowD::FileColumn).toStdString(), projectPath("single-storm.prj"));

    // The copy holds the selected rows only, in their sorted order, with one project name to a
    // line.
    selectRows(window, 1, 2);
    command(window, ProjectSetWindowD::CopyToClipboard);
    EXPECT_EQ(QApplication::clipboard()->text(), "irrigated-corn\nshortgrass-range\n");

    // The edit cell opens the project as a document.
    emit grid->cellClicked(1, ProjectSetWindowD::EditCellColumn);
    // The path comes from the row as it stands after the sort, so row 1 opens irrigated-corn and
    // not the default project that was first in the file.
    ASSERT_EQ(services.openedDocuments.size(), 1u);
    EXPECT_EQ(services.openedDocuments[0], projectPath("irrigated-corn.prj"));
}

}  // namespace
