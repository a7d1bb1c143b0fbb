/*
 * Exercises the choice of a replacement for a missing file, first through chooseMissingFile
 * directly and then through loading a watershed project. The reporter answers the yes/no question
 * from a script, the installed chooser opens the real import window and counts its openings, and a
 * ModalDriver handler works that window. Answers and handlers are queued before the call that
 * needs them, since that call does not return until the dialog is closed.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>

#include "tests/desktop/exchange/FileImportTestSupport.h"
#include "tests/desktop/exchange/MissingFileChooserSupport.h"
#include "desktop/exchange/CFileImport.h"
#include "desktop/exchange/MissingFileChooser.h"
#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/projects/hillslope/MissingFile.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/qt/MessageBoxReporter.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

namespace fs = std::filesystem;
using file_import_test::InstalledChooser;
using file_import_test::pick;
using file_import_test::WindowChooserReporter;
using qt_testing::ModalDriver;

// Holds a reporter and an installed import window for the length of one test; the chooser puts the
// former one back when it is destroyed.
class MissingFileChooserTest : public desktop_testing::QtTest {
protected:
    WindowChooserReporter rec;
    InstalledChooser chooser;
};

}  // namespace

TEST_F(MissingFileChooserTest, YesOpensTheImportWindowOnTheFolderAndNoOrCancelLeaveThePath) {
    const file_import_test::DataFolder data{"a/b/hill.slp", "other.slp"};
    ModalDriver driver;
    std::string path = "/gone/hill.slp";

    // Answering no must end the matter before a window opens, so no handler is queued for the
    // driver.
    rec.answerYesNo(false);
    EXPECT_FALSE(chooseMissingFile(data.folder(), "*.slp", path));
    EXPECT_EQ(chooser.shown, 0);

    rec.answerYesNo(true);
    // The window is opened and cancelled, which must return false and leave the old path as it
    // was.
    driver.then(ModalDriver::reject);
    EXPECT_FALSE(chooseMissingFile(data.folder(), "*.slp", path));
    EXPECT_EQ(path, "/gone/hill.slp");

    rec.answerYesNo(true);
    driver.then(pick({"a", "b", "hill"}, "Select a slope file:"));
    // The folder is passed with a trailing slash here, and the chosen path must still have a
    // single slash after the folder.
    EXPECT_TRUE(chooseMissingFile(data.folder() + "/", "*.slp", path));
    EXPECT_EQ(path, data.folder() + "/a/b/hill.slp");
    // Counts the cancelled window and the one in which a file was picked; the answer no added
    // none.
    EXPECT_EQ(chooser.shown, 2);
    EXPECT_EQ(driver.handled(), 2);
    EXPECT_EQ(driver.unexpected(), 0);
}

using MissingSoilInWatershed = database_test::SampleSessionTest;

// The project's hillslopes share one missing soil file, and a single answer must serve them both.
TEST_F(MissingSoilInWatershed, ASoilMissingInTwoHillslopesIsAskedForOnce) {
    desktop_testing::ensureApplication();
    ASSERT_EQ(start(), 1);
    const fs::path soils = fs::path(install) / "data" / "soils";
    fs::create_directories(soils / "replacements");
    fs::copy_file(soils / "harrowfield_silt_loam.sol", soils / "replacements" / "new_loam.sol");
    // Both hillslopes (and the channels) name one soil file that is not there.
    std::string text = testing_support::readText(fs::path(install) / "data" / "projects" / "fernhall-creek.prw");
    // Each pass replaces one occurrence and searches again from the start. This ends because the
    // new name contains neither of the old ones.
    for (const std::string old : {"harrowfield_silt_loam.sol", "old_quarry_clay_loam.sol"})
        for (auto at = text.find(old); at != std::string::npos; at = text.find(old))
            text.replace(at, old.size(), "gone_loam.sol");
    const fs::path copy = fs::path(install) / "data" / "projects" / "missing-soil.prw";
    testing_support::writeText(copy, text);

    WindowChooserReporter rec;
    InstalledChooser chooser;
    ModalDriver driver;
    rec.answerYesNo(true);
    driver.then(pick({"replacements", "new_loam"}, "Select a soil file:"));
    // The constructor loads the project and asks its question while doing so, so the reporter, the
    // chooser and the driver must exist by now.
    ProjectNet net(copy.string());

    EXPECT_EQ(chooser.shown, 1);
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_EQ(driver.unexpected(), 0);
    const auto questions = std::count_if(rec.entries().begin(), rec.entries().end(), [](const auto& e) {
        return e.kind == trov::RecordingReporter::Kind::Question;
    });
    EXPECT_EQ(questions, 1);
    ASSERT_EQ(net.hillslopeCount(), 3);
    // Both hillslopes must hold the replacement's full path, including the one for which no
    // question was asked.
    for (int h : {0, 1}) {
        const project* p = net.hillslopes()[static_cast<std::size_t>(h)]->getProject();
        ASSERT_TRUE(p && p->soilBreakAt(0));
        EXPECT_EQ(p->soilBreakAt(0)->file(), (soils / "replacements" / "new_loam.sol").string()) << h;
    }
}
