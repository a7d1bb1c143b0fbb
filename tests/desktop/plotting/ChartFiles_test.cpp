/*
 * Checks where the chart code finds gnuplot, where it reserves its temporary files and which of
 * them it removes. The functions under test are given no folders: the ChartSandbox constructor
 * points the global gDirectories at a new install, so it has to come first in each test.
 */
#include <gtest/gtest.h>

#include "tests/desktop/plotting/ChartSandbox.h"
#include "desktop/plotting/ChartFiles.h"

using chart_testing::ChartSandbox;
using chart_testing::filesStarting;
using chart_testing::PathOverride;
using testing_support::writeText;
namespace fs = std::filesystem;

TEST(ChartFiles, GnuplotIsTheInstallsOwnFirstThenTheOneOnThePath) {
    ChartSandbox box;
    const fs::path onPath = box.tmp.path() / "path" / "gnuplot";
    writeText(onPath, "#!/bin/sh\n");
    fs::permissions(onPath, fs::perms::owner_all);
    // A missing folder and an empty entry come before the right one, so the search has to pass
    // over both.
    PathOverride path("/no/such/dir::" + onPath.parent_path().string());
    EXPECT_EQ(chart_files::findGnuplotProgram(), onPath.string());
    box.installProgram("#!/bin/sh\n");
    EXPECT_EQ(chart_files::findGnuplotProgram(), box.gnuplotDir() + "/bin/gnuplot");
    // Destroyed before the override above, so PATH returns to its first value in two steps.
    PathOverride none((box.tmp.path() / "empty").string());
    fs::remove(box.gnuplotDir() + "/bin/gnuplot");
    EXPECT_FALSE(chart_files::findGnuplotProgram().has_value());
}

TEST(ChartFiles, TemporaryFilesGoToTheGnuplotFolderElseToTheRunsFolder) {
    ChartSandbox box;
    const auto inRuns = chart_files::reservePlotFiles(false);  // the install has no gnuplot folder
    ASSERT_TRUE(inRuns.has_value());
    EXPECT_EQ(inRuns->folder, box.runs());
    EXPECT_TRUE(inRuns->seriesTwo.empty());

    box.makeGnuplotFolder();
    const auto inGnuplot = chart_files::reservePlotFiles(true);
    ASSERT_TRUE(inGnuplot.has_value());
    EXPECT_EQ(inGnuplot->folder, box.gnuplotDir());
    for (const std::string& f : {inGnuplot->seriesOne, inGnuplot->seriesTwo, inGnuplot->script})
        EXPECT_TRUE(fs::exists(f)) << f;
    // Reserving creates the files on disk, and a second reservation must not be given a name
    // already taken.
    EXPECT_NE(inGnuplot->seriesOne, chart_files::reservePlotFiles(false)->seriesOne);

    // A read-only install keeps its gnuplot folder as it is.
    fs::permissions(box.gnuplotDir(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // The folder still exists but cannot be written to, so the choice depends on write permission
    // and not on existence alone.
    EXPECT_EQ(chart_files::reservePlotFiles(true)->folder, box.runs());
}

TEST(ChartFiles, RemovalTakesOnlyTheChartsTemporaryFiles) {
    ChartSandbox box;
    box.makeGnuplotFolder();
    for (const std::string& folder : {box.gnuplotDir(), box.runs()}) {
        for (const char* name : {"GA_1F.tmp", "GB_2A.tmp", "GC_ABC.tmp", "GD_1.tmp", "GA_1.txt", "plot.jpg", "p1.run"})
            writeText(fs::path(folder) / name, "");
    }
    // GA_1F.tmp, GB_2A.tmp and GC_ABC.tmp go from each of the two folders: 3 * 2 = 6. Both the
    // prefix and the .tmp ending have to match.
    EXPECT_EQ(chart_files::removeChartTempFiles(), 6);
    for (const std::string& folder : {box.gnuplotDir(), box.runs()})
        EXPECT_EQ(filesStarting(folder, "G").size(), 2u) << folder;  // GD_1.tmp and GA_1.txt stay
    EXPECT_TRUE(fs::exists(box.imagePath()));
}
