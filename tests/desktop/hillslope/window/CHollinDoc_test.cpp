/*
 * Checks what happens to a project's changes when its hillslope window closes, and when it is
 * exported. Most cases open a sample project, type a comment, answer the question that closing
 * brings up, and compare the window, the document and the file on disk. The path and the original
 * text are shared through the fixture, so openEdited has to run before a test reads either.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include <fstream>

#include "tests/desktop/common/ExportAgainChecks.h"
#include "desktop/common/CommandIds.h"
#include "platform/core/Files.h"
#include "tests/desktop/hillslope/HillslopeViewTestSupport.h"

namespace {

using namespace hillslope_view_testing;
using qt_testing::ModalDriver;

// Gives an empty string when the file cannot be opened, so a missing project fails the comparison
// with the original text.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

class CHollinDocTest : public HillslopeViewTest {
protected:
    // Opens the project and types a comment, as a user edits it.
    CHollinView* openEdited(const std::string& name) {
        path = projectPath(name);
        // Read before the view opens the project, so it is the text from before any edit.
        original = readAll(path);
        CHollinView* view = open(path);
        if (!view) return nullptr;
        view->regionInfo();
        control<QPlainTextEdit>(view, CHollinView::CommentsEdit)->setPlainText("Edited in a test");
        return view;
    }
    // The tests ask this only after a refused close, while the view still exists.
    bool stillOpen(CHollinView* view) const { return area.subWindowList().contains(frameOf(view)); }
    // Closes the window and expects exactly one dialog. The answer has to be queued first, because
    // the modal box blocks inside the frame's close call.
    bool close(CHollinView* view, ModalDriver::Handler answer) {
        ModalDriver driver;
        driver.then(std::move(answer));
        const bool closed = frameOf(view)->close();
        EXPECT_EQ(driver.unexpected(), 0);
        EXPECT_EQ(driver.handled(), 1);
        // Qt holds deferred deletes until an event loop handles them. Sending them here destroys a
        // closed window before the test goes on, for instance to reopen the same project.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }

    std::string path;
    std::string original;
};

TEST_F(CHollinDocTest, ClosingUnchangedAsksNothing) {
    CHollinView* view = open(projectPath("single-storm.prj"));
    ASSERT_TRUE(view);
    // No answer is queued, so any dialog would count as unexpected.
    ModalDriver driver;
    EXPECT_TRUE(frameOf(view)->close());
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_TRUE(reporter.empty());
}

TEST_F(CHollinDocTest, YesSavesTheProjectAndReopeningShowsTheEdit) {
    CHollinView* view = openEdited("concave-three-soils.prj");
    ASSERT_TRUE(view);
    EXPECT_TRUE(close(view, ModalDriver::press(QMessageBox::Yes)));
    EXPECT_TRUE(readAll(path).find("Edited in a test") != std::string::npos);
    CHollinView* again = open(path);
    ASSERT_TRUE(again);
    // 16 is the length of the typed text, so a line end stored after it does not matter.
    EXPECT_EQ(again->getProject()->getComments().substr(0, 16), "Edited in a test");
}

TEST_F(CHollinDocTest, NoClosesWithoutSavingAndCancelKeepsTheWindow) {
    CHollinView* view = openEdited("concave-three-soils.prj");
    ASSERT_TRUE(view);
    // Cancel comes first because it must leave the window open and the document modified. Only
    // then does the second close ask again, which the helper's count of one dialog confirms.
    EXPECT_FALSE(close(view, ModalDriver::press(QMessageBox::Cancel)));
    EXPECT_TRUE(stillOpen(view));
    EXPECT_TRUE(view->GetDocument()->isModified());
    EXPECT_TRUE(close(view, ModalDriver::press(QMessageBox::No)));
    EXPECT_EQ(readAll(path), original);
}

TEST_F(CHollinDocTest, AReadOnlyProjectIsRefusedAndTheWindowStays) {
    CHollinView* view = openEdited("uniform-corn-soybean.prj");
    ASSERT_TRUE(view);
    trov::makeReadOnly(path);
    EXPECT_FALSE(close(view, ModalDriver::press(QMessageBox::Yes)));
    EXPECT_TRUE(stillOpen(view));
    EXPECT_TRUE(reporter.hasError("Warning", "Current prj file is read-only from TROV distribution.\n"
                                             "Use Save-As menu item to save to a new file."));
    EXPECT_EQ(readAll(path), original);
    // Takes back the read-only mark, so that it does not outlast the test.
    trov::makeWritable(path);
}

TEST_F(CHollinDocTest, AFailedSaveKeepsTheWindowAndTheChanges) {
    CHollinView* view = openEdited("irrigated-corn.prj");
    ASSERT_TRUE(view);
    // The project's folder goes away under it, so nothing can be written there.
    fs::rename(install + "/data/projects", install + "/data/projects-gone");
    // Yes is answered, but the failed write has to stop the close, or the edit would be lost with
    // the window.
    EXPECT_FALSE(close(view, ModalDriver::press(QMessageBox::Yes)));
    EXPECT_TRUE(stillOpen(view));
    EXPECT_TRUE(view->GetDocument()->isModified());
    EXPECT_TRUE(view->getProject());
    ASSERT_EQ(reporter.errors().size(), 1u);
    // The box names the file, what the file system shows and the writer's step.
    const std::string folder = install + "/data/projects";
    EXPECT_EQ(reporter.errors()[0].text, "Save failed\nCould not write " + path + ".\nThe folder " + folder +
                                             " does not exist.\nCould not create a temporary file in " + folder +
                                             ": No such file or directory");
    // Restores the folder under its usual name for whatever follows the test.
    fs::rename(install + "/data/projects-gone", install + "/data/projects");
}

TEST_F(CHollinDocTest, ExportWaitsForASaveThenAsksAboutTheClimateEveryTime) {
    CHollinView* view = openEdited("single-storm.prj");
    ASSERT_TRUE(view);
    CHollinDoc* doc = view->GetDocument();
    // With unsaved changes the export stops at one message.
    doc->OnExportProject();
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "Export Not Started");
    // Clearing the flag takes the place of a save, so the export can go ahead.
    doc->setModifiedFlag(false);
    const std::string archive = install + "/data/projects/single-storm.zip";
    // With no archive there yet, the first export has nothing to replace and brings up only its
    // own question and the result.
    ASSERT_FALSE(fs::exists(archive));
    reporter.clear();
    // The answer is set before the command, since the question comes up while the command runs.
    reporter.answerYesNo(true);
    EXPECT_TRUE(doc->onCommand(cmd::ExportHillslope));
    ASSERT_EQ(reporter.entries().size(), 2u);
    EXPECT_EQ(reporter.entries()[0].caption, "Exporting Project Files");
    EXPECT_EQ(reporter.entries()[1].text, "Hillslope Exported to .zip file\n" + archive);
    // A second export asks before replacing the first zip; the climate file is left out now.
    expectExportAgainAsks(
        reporter, [&] { EXPECT_TRUE(doc->onCommand(cmd::ExportHillslope)); }, archive,
        "Hillslope Exported to .zip file\n" + archive, false);
}

}  // namespace
