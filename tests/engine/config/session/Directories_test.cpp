/*
 * Checks how folder paths are composed from three roots (install, data and session), how a
 * runner's working directory replaces some of them, and how macros in paths expand. Most tests
 * fill a Directories object with set() and compare strings, so the folders need not exist; only
 * the list tests write to disk. The variant and macro tests use the global gDirectories, so each
 * of them sets its roots first and does not rely on what another test left there.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <vector>

#include "engine/config/session/Directories.h"
#include "engine/config/session/EngineVariant.h"
#include "engine/config/session/PathMacro.h"
#include "support/TestSupport.h"

namespace {

struct DirectoriesTest : testing::Test {
    Directories dirs;
    // The arguments are the install, data and session roots in that order. One ends in a slash,
    // one in a backslash and one in neither, to cover each form of trailing separator.
    void SetUp() override { dirs.set("/T/", "/d/data\\", "/s"); }
};

TEST_F(DirectoriesTest, RootsLoseOneTrailingSeparatorAndDataFoldersFollowTheDataRoot) {
    EXPECT_EQ(dirs.getInstallDir(), "/T");
    EXPECT_EQ(dirs.getDataDir(), "/d/data");
    EXPECT_EQ(dirs.getSessionDir(), "/s");
    EXPECT_EQ(dirs.soilsDir(), "/d/data/data/soils");
    EXPECT_EQ(dirs.getSlopesDir(), "/d/data/data/slopes");
    EXPECT_EQ(dirs.getManagementsDir(), "/d/data/data/managements");
    EXPECT_EQ(dirs.getProjectsDir(), "/d/data/data/projects");
    EXPECT_EQ(dirs.climatesDir(), "/d/data/data/climates");
    EXPECT_EQ(dirs.getDataFolder(), "/d/data/data");
}

TEST_F(DirectoriesTest, EachComposedPathNamesItsOwnRoot) {
    // The three roots differ, so a path built from the wrong one cannot pass by chance. The
    // climate generator exists under both the install and the data root.
    const std::pair<std::string, std::string> cases[] = {
        {dirs.getInstallClimateGeneratorDir(), "/T/data/climates/pluvex"},
        {dirs.climateGeneratorDir(), "/d/data/data/climates/pluvex"},
        {dirs.getBreakpointGeneratorDir(), "/d/data/data/climates/tempra"},
        {dirs.getDataSubdir(), "/T/data"},
        {dirs.getUserDbDir(), "/s/data/userdb"},
        {dirs.getRunsDir(), "/s/runs"},
        {dirs.getOutputDir(), "/s/output"},
        {dirs.getWatershedsDir(), "/s/watersheds"},
        {dirs.getProgramDir(), "/T/trovdesk"},
        {dirs.getModelDir(), "/T/trov"},
        {dirs.getGnuplotDir(), "/T/gnuplot"},
        {dirs.getImpoundmentBitmapsDir(), "/T/bitmap/impoundments"},
        {dirs.getBackgroundsDir(), "/d/data/bitmap/backgrounds"},
        {dirs.getToolsDir(), "/d/data/tools"},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST_F(DirectoriesTest, JoinAppendsThePartAsItStands) {
    // The part brings its own separator and join adds none; a leading backslash comes out as a
    // slash.
    EXPECT_EQ(Directories::join(dirs.getRunsDir(), "/frost.txt"), "/s/runs/frost.txt");
    EXPECT_EQ(Directories::join(dirs.getRunsDir(), "\\trovbat.bat"), "/s/runs/trovbat.bat");
}

TEST_F(DirectoriesTest, CatalogueFolderLinesLeaveTheFoldersAlone) {
    // These setters are accepted but change nothing: the folders still follow the roots.
    dirs.setSoilsDir("/elsewhere");
    dirs.setUserDir("/elsewhere");
    EXPECT_EQ(dirs.soilsDir(), "/d/data/data/soils");
    EXPECT_EQ(dirs.getUserDbDir(), "/s/data/userdb");
}

// Runhost's roots are (<install>, <work>, <work>); the folders its forms build
// from <work> itself take it as it was given.
TEST_F(DirectoriesTest, TheRunnersFoldersLieInItsWorkingDirectory) {
    // The lambda reads dirs again on each call, so the same seven folders can be compared after
    // every change of the working directory.
    const auto runnerFolders = [&] {
        return std::vector<std::string>{dirs.soilsDir(),         dirs.getProjectsDir(),   dirs.getDataSubdir(),
                                        dirs.getOutputDir(),     dirs.getBackgroundsDir(), dirs.macroFolder(true),
                                        dirs.macroFolder(false)};
    };
    const std::vector<std::string> desktop = runnerFolders();
    EXPECT_EQ(desktop, (std::vector<std::string>{"/d/data/data/soils", "/d/data/data/projects", "/T/data", "/s/output",
                                                 "/d/data/bitmap/backgrounds", "/T/data", "/T"}));
    dirs.setRunnerWorkDir("/w");
    EXPECT_EQ(runnerFolders(), (std::vector<std::string>{"/w", "/w", "/w/data", "/w/output", "/w/bitmap/backgrounds",
                                                         "/w", "/w"}));
    // With a trailing slash the data folder becomes /w//data, because the text is used as given,
    // while the output and background folders drop the extra slash.
    dirs.setRunnerWorkDir("/w/");
    EXPECT_EQ(runnerFolders(), (std::vector<std::string>{"/w/", "/w/", "/w//data", "/w/output",
                                                         "/w/bitmap/backgrounds", "/w/", "/w/"}));
    // The others stay the roots' own; the working directory outlasts new roots.
    dirs.setRunnerWorkDir("/w");
    EXPECT_EQ(dirs.getSlopesDir(), "/d/data/data/slopes");
    EXPECT_EQ(dirs.getRunsDir(), "/s/runs");
    EXPECT_EQ(dirs.getModelDir(), "/T/trov");
    // New roots move the slopes folder at once, but the soils folder stays at /w until the working
    // directory is cleared with nullopt.
    dirs.set("/T2", "/D2", "/S2");
    EXPECT_EQ(dirs.soilsDir(), "/w");
    EXPECT_EQ(dirs.getSlopesDir(), "/D2/data/slopes");
    dirs.setRunnerWorkDir(std::nullopt);
    EXPECT_EQ(dirs.soilsDir(), "/D2/data/soils");
    EXPECT_EQ(dirs.getDataSubdir(), "/T2/data");
}

TEST(RunnerDirectories, TheSessionsFoldersFollowTheVariant) {
    gDirectories.set("/T", "/D", "/S");
    {
        // Entering the scope puts the global folders into the runner's directory without touching
        // the roots set above, so leaving it brings the desktop paths back.
        EngineVariantScope runner(EngineVariant::Runner, "/w");
        EXPECT_EQ(gDirectories.soilsDir(), "/w");
        // In the runner the macro leads to /w itself; for the desktop the same text gives /T/data,
        // as the last line of this test shows.
        EXPECT_EQ(expandPathMacroCopy("$(ROOTDATA)\\crops.db"), "/w/crops.db");
        {
            EngineVariantScope desktop(EngineVariant::Desktop);
            EXPECT_EQ(gDirectories.soilsDir(), "/D/data/soils");
        }
        // The end of the inner desktop scope must restore the runner's directory, not just clear
        // it.
        EXPECT_EQ(gDirectories.getProjectsDir(), "/w");
    }
    EXPECT_EQ(gDirectories.getProjectsDir(), "/D/data/projects");
    EXPECT_EQ(expandPathMacroCopy("$(ROOTDATA)\\crops.db"), "/T/data/crops.db");
}

// Before any roots the data folders are empty and the composed ones start at "/".
TEST(DirectoriesUnset, DataFoldersAreEmpty) {
    const Directories dirs;
    EXPECT_EQ(dirs.soilsDir(), "");
    EXPECT_EQ(dirs.getDataFolder(), "");
    EXPECT_EQ(dirs.getDataSubdir(), "/data");
    EXPECT_EQ(dirs.getOutputDir(), "/output");
}

TEST(DirectoriesList, WritesThreeLinesAndReplacesAnEarlierList) {
    testing_support::TempDir tmp;
    Directories dirs;
    // The first list names another install root, so leftover or appended text would show in the
    // comparison below.
    dirs.set("/old", "/D", tmp.str());
    ASSERT_TRUE(dirs.writeList());
    dirs.set("/I", "/D", tmp.str());
    ASSERT_TRUE(dirs.writeList());
    EXPECT_EQ(testing_support::readText(tmp / "mydirs.txt"),
              "Install Directory:\t\t'/I'\nData Directory:\t\t'/D'\nSession Directory:\t\t'" + tmp.str() + "'\n");
}

TEST(DirectoriesList, TheSameListIsLeftAsItIs) {
    testing_support::TempDir tmp;
    Directories dirs;
    dirs.set("/I", "/D", tmp.str());
    ASSERT_TRUE(dirs.writeList());
    // The inode number identifies the file itself. Comparing contents could not tell an untouched
    // list from one rewritten with the same text.
    const auto inode = [&] {
        struct stat st {};
        return ::stat((tmp / "mydirs.txt").c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const auto first = inode();
    ASSERT_TRUE(dirs.writeList());
    EXPECT_EQ(inode(), first);  // a rewrite goes through a new file
}

TEST(DirectoriesList, UnwritableSessionRootIsReported) {
    Directories dirs;
    dirs.set("/I", "/D", "/nonexistent/session/root");
    EXPECT_FALSE(dirs.writeList());
}

TEST(PathMacro, ExpandsALeadingMacroOnce) {
    gDirectories.set("/T", "/T", "/T");
    // Text up to the closing bracket is replaced by the folder and backslashes become slashes.
    // Without a closing bracket the whole text gives way to the folder, and a path with no leading
    // macro stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"$(ROOTDATA)\\soils", "/T/data/soils"},
        {"$(HOME)\\trovdesk\\x.db", "/T/trovdesk/x.db"},
        {"/db/x.db", "/db/x.db"},
        {"$(ROOT)", "/T"},
        {"$(ROOTDATA", "/T/data"},
        {"$(ROOT)/a/$(ROOTDATA)/b", "/T/data/a/$(ROOTDATA)/b"},  // ROOTDATA anywhere picks the data folder
        {"", ""},
    };
    for (const auto& [in, want] : cases) {
        // The first function changes its argument, so it gets a copy; the second returns the
        // result, and both must agree.
        std::string p = in;
        expandPathMacro(p);
        EXPECT_EQ(p, want) << in;
        EXPECT_EQ(expandPathMacroCopy(in), want) << in;
    }
}

}  // namespace
