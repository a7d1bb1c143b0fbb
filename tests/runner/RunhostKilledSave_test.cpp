// runhost killed in the middle of a save: the result file never stands beside
// outputs that are not all this run's, and the next start clears the
// temporaries that the killed save left.

#include <gtest/gtest.h>

#include <algorithm>

#include "runner/RunnerTestSupport.h"

using namespace runner_test;

TEST(RunhostKilledSave, AKilledRunLeavesNoResultFileAndTheNextStartClearsItsTemporary) {
    struct Case {
        const char* file;    // the save that is stopped and killed
        const char* folder;  // where it lies
    };
    for (const Case c : {Case{"avgloss_qest_yearly.txt", "output"}, Case{"sed_yearly.txt", "output"},
                         Case{"yields.txt", "output"}, Case{"result.txt", ""}, Case{"notes.txt", "runs"}}) {
        SCOPED_TRACE(c.file);
        FlatWork work = cornSoybean();
        testing_support::writeText(work.path("notes.txt"), "for the model\n");
        testing_support::writeText(work.path("extrafiles.txt"), "notes.txt\n");
        const Outcome first = work.runSample();
        ASSERT_EQ(first.exitCode, 0) << first.console;
        const fs::path saved = fs::path(c.folder) / c.file;
        const std::string before = work.read(saved.string());
        const std::string firstResult = work.read("result.txt");

        ASSERT_TRUE(work.runSampleUntilKilled({std::string("TROV_SAFE_WRITE_FAULT=stop-before-rename:") + c.file}));
        // The previous run's result went before any output was rewritten.
        EXPECT_FALSE(work.exists("result.txt"));
        const std::vector<std::string> left = temporariesIn(work.path(c.folder));
        EXPECT_TRUE(std::any_of(left.begin(), left.end(),
                                [&](const std::string& t) { return t.starts_with("." + std::string(c.file) + ".tmp-"); }))
            << ::testing::PrintToString(left);
        // The file being saved is the old one, whole, never a torn new one.
        if (saved != "result.txt") {
            EXPECT_EQ(work.read(saved.string()), before);
        }

        const Outcome next = work.runSample();
        ASSERT_EQ(next.exitCode, 0) << next.console;
        for (const char* folder : {"", "runs", "output"}) EXPECT_TRUE(temporariesIn(work.path(folder)).empty()) << folder;
        EXPECT_EQ(linesOf(work.read("result.txt")).size(), linesOf(firstResult).size());
    }
}
