#include <gtest/gtest.h>

#include "engine/config/session/Directories.h"
#include "engine/config/session/PathMacro.h"
#include "support/TestSupport.h"

namespace {

struct DirectoriesTest : testing::Test {
    Directories dirs;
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
    EXPECT_EQ(Directories::join(dirs.getRunsDir(), "/frost.txt"), "/s/runs/frost.txt");
    EXPECT_EQ(Directories::join(dirs.getRunsDir(), "\\trovbat.bat"), "/s/runs/trovbat.bat");
}

TEST_F(DirectoriesTest, CatalogueFolderLinesLeaveTheFoldersAlone) {
    dirs.setSoilsDir("/elsewhere");
    dirs.setUserDir("/elsewhere");
    EXPECT_EQ(dirs.soilsDir(), "/d/data/data/soils");
    EXPECT_EQ(dirs.getUserDbDir(), "/s/data/userdb");
}

TEST(DirectoriesList, WritesThreeLinesAndReplacesAnEarlierList) {
    testing_support::TempDir tmp;
    Directories dirs;
    dirs.set("/I", "/D", tmp.str());
    ASSERT_TRUE(dirs.writeList());
    ASSERT_TRUE(dirs.writeList());
    EXPECT_EQ(testing_support::readText(tmp / "mydirs.txt"),
              "Install Directory:\t\t'/I'\nData Directory:\t\t'/D'\nSession Directory:\t\t'" + tmp.str() + "'\n");
}

TEST(DirectoriesList, UnwritableSessionRootIsReported) {
    Directories dirs;
    dirs.set("/I", "/D", "/nonexistent/session/root");
    EXPECT_FALSE(dirs.writeList());
}

TEST(PathMacro, ExpandsALeadingMacroOnce) {
    gDirectories.set("/T", "/T", "/T");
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
        std::string p = in;
        expandPathMacro(p);
        EXPECT_EQ(p, want) << in;
        EXPECT_EQ(expandPathMacroCopy(in), want) << in;
    }
}

}  // namespace
