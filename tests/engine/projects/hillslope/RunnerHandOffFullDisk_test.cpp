// A hand-off file the disk refuses (full) is told in one line with its reason,
// not the same "Could not write" line twice.

#include <gtest/gtest.h>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"
#include "support/SaveFault.h"

namespace {

using RunnerHandOffFullDisk = database_test::SampleSessionTest;

TEST_F(RunnerHandOffFullDisk, TheReasonIsToldOnce) {
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    trov::RecordingReporter rec;
    project p(install + "/data/projects/uniform-corn-soybean.prj");
    {
        const testing_support::ScopedSaveFault fault("write", "_trov.prj");
        EXPECT_FALSE(p.writeRunnerBatch(install + "/runs/trovbat.bat", false));
    }
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].caption, "Could not setup input files");
    EXPECT_EQ(rec.errors()[0].text, "Could not write " + install + "/runs/_trov.prj: Input/output error");
}

}  // namespace
