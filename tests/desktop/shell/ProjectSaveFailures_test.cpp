// Saves and exports of the project windows that fail, reached through the menus:
// the box names the file and the writer's reason, a failed Save As keeps the
// old name for the next Save, and a failed export leaves the old archive.

#include <gtest/gtest.h>

#include <utility>

#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/shell/ShellFixture.h"
#include "engine/config/session/ZipArchive.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/qt/Document.h"
#include "support/SaveFault.h"

using namespace shell_fixture;
using testing_support::readText;
using testing_support::ScopedSaveFault;

namespace {

// The save dialog's chooser is set through a static call and outlives a test, so the fixture keeps
// the one it replaced and hands it back at the end. Faults are set by the tests in inner blocks,
// so that a retry after the block writes normally.
class ProjectSaveFailures : public StartedShell {
protected:
    void SetUp() override {
        StartedShell::SetUp();
        ASSERT_TRUE(runs(start()));
    }
    void TearDown() override {
        CSaveCheckFileDlg::setChooser(previousChooser_);
        StartedShell::TearDown();
    }

    std::string projects() const { return (install / "data" / "projects").string(); }
    trov::qt::Document* openProject(const std::string& name) {
        return app->OpenDocumentFile(projects() + "/" + name);
    }
    // The save dialog answers with the path each time it is shown.
    void answerSaveDialog(std::string path) {
        // Call this once in a test: a second call would store the first answer as the previous
        // chooser, and TearDown would then leave it installed.
        previousChooser_ = CSaveCheckFileDlg::setChooser(
            [path = std::move(path)](const CSaveCheckFileDlg&) { return std::optional<std::string>(path); });
    }
    // An ASSERT in here returns from this helper only, so the test goes on and its own checks must
    // show that nothing happened.
    void trigger(const QStringList& path) {
        QAction* item = entry(path);
        ASSERT_NE(item, nullptr) << path.join("|").toStdString();
        ASSERT_TRUE(item->isEnabled()) << path.join("|").toStdString();
        item->trigger();
    }
    // The temporaries of saves left in the projects folder.
    std::vector<std::string> temporaries() const {
        std::vector<std::string> left;
        // A temporary carries ".tmp-" inside its name, after the name of the file being saved, so
        // the search looks anywhere in the name rather than at its end.
        for (const auto& e : fs::directory_iterator(projects()))
            if (e.path().filename().string().find(".tmp-") != std::string::npos) left.push_back(e.path().filename());
        return left;
    }

private:
    CSaveCheckFileDlg::Chooser previousChooser_;
};

TEST_F(ProjectSaveFailures, AHillslopeSaveThatFailsSaysWhyAndSaveAsKeepsTheOldName) {
    trov::qt::Document* doc = openProject("irrigated-corn.prj");
    auto* view = doc ? dynamic_cast<CHollinView*>(doc->firstView()) : nullptr;
    ASSERT_TRUE(view);
    const std::string path = view->getProject()->filePath();
    const std::string before = readText(path);

    {
        // The fault lives for this block only. It stops the save at its sync step, before the
        // project file is replaced, which is why the text read earlier must still be there.
        const ScopedSaveFault fault("sync", "irrigated-corn.prj");
        trigger({"&File", "&Save"});
    }
    // ASSERT rather than EXPECT, because the next lines index the first error.
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].caption, "Project: " + path);
    EXPECT_EQ(rec.errors()[0].text,
              "Save failed\nCould not write " + path + ".\nCould not sync " + path + ": Input/output error");
    EXPECT_EQ(readText(path), before);

    const std::string copy = projects() + "/corn-copy.prj";
    answerSaveDialog(copy);
    rec.clear();
    {
        // Here the new file is written but cannot take its final name, so no copy may appear and
        // the project must keep its old path.
        const ScopedSaveFault fault("rename", "corn-copy");
        trigger({"&File", "Save &As..."});
    }
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].caption, "Project: " + copy);
    EXPECT_NE(rec.errors()[0].text.find("\nCould not replace " + copy + ": Input/output error"), std::string::npos)
        << rec.errors()[0].text;
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(view->getProject()->filePath(), path);

    // Save writes the file the window came from.
    rec.clear();
    // Emptying the file first makes the next check meaningful: "Landuse = " can be in it again
    // only if Save wrote to this path, not to the refused copy.
    testing_support::writeText(path, "");
    trigger({"&File", "&Save"});
    EXPECT_TRUE(rec.errors().empty());
    EXPECT_NE(readText(path).find("Landuse = "), std::string::npos);
    EXPECT_FALSE(fs::exists(copy));
    // Covers the two failed saves as well as the good one: none may leave its temporary behind.
    EXPECT_TRUE(temporaries().empty());
}

// Each project is exported twice, first with a fault and then without, so the second run also
// shows that a failure does not block a later export.
TEST_F(ProjectSaveFailures, AnExportThatFailsLeavesTheOldArchive) {
    struct Case {
        const char* project;
        QStringList command;
        const char* failed;
        const char* exported;
    };
    const Case cases[] = {
        {"irrigated-corn.prj", {"&File", "Export", "Hillslope Project"}, "Hillslope Export Failed",
         "Hillslope Exported to .zip file"},
        {"fernhall-creek.prw", {"&File", "Export", "Watershed Project"}, "Watershed Export Failed",
         "Watershed Exported to .zip file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        ASSERT_TRUE(openProject(c.project));
        // The archive lies beside the project under the same stem: irrigated-corn.prj gives
        // irrigated-corn.zip.
        const std::string archive = projects() + "/" + fs::path(c.project).stem().string() + ".zip";
        testing_support::writeText(archive, "the old archive");
        rec.clear();
        rec.answerYesNo(true);   // replace the earlier zip
        rec.answerYesNo(false);  // without the climate file
        {
            const ScopedSaveFault fault("sync", fs::path(archive).filename().string());
            trigger(c.command);
        }
        ASSERT_EQ(rec.errors().size(), 1u);
        EXPECT_EQ(rec.errors()[0].text, c.failed);
        EXPECT_EQ(readText(archive), "the old archive");
        EXPECT_TRUE(temporaries().empty());

        // The old archive survived the failure, so the second export asks the same two questions
        // and needs both answers again.
        rec.clear();
        rec.answerYesNo(true);
        rec.answerYesNo(false);
        trigger(c.command);
        EXPECT_TRUE(rec.errors().empty());
        ASSERT_FALSE(rec.entries().empty());
        // The questions are recorded too, so the success box is looked for as the last entry. The
        // inner parentheses build a std::string first; two plain character pointers could not be
        // added.
        EXPECT_EQ(rec.entries().back().text, c.exported + ("\n" + archive));
        // Opening the file as a zip with at least one entry proves that the old text was really
        // replaced.
        ZipArchive zip;
        ASSERT_TRUE(zip.open(archive));
        EXPECT_TRUE(zip.firstEntry().has_value());
        EXPECT_TRUE(zip.close());
    }
}

}  // namespace
