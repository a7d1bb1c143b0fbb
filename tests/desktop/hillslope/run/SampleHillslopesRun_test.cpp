// Every shipped hillslope sample, run with the Run button under the shipped
// preferences for its own years: it completes and shows no box but the
// question of a climate shorter than the project's years.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/desktop/hillslope/HillslopeRunTestSupport.h"

namespace {

using namespace hillslope_run_testing;
using Kind = trov::RecordingReporter::Kind;

class SampleHillslopesRun : public HillslopeRunTest {};

TEST_F(SampleHillslopesRun, EverySampleRunsWithoutAManagementBox) {
    ASSERT_EQ(gConfiguration->getManagementVersion(), "98.4");
    int samples = 0;
    for (const auto& entry : fs::directory_iterator(install + "/data/projects")) {
        if (entry.path().extension() != ".prj") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        ++samples;
        reporter.clear();
        CHollinView* view = open(entry.path().string());
        ASSERT_TRUE(view);
        reporter.answerYesNo(true);
        run(view);
        EXPECT_TRUE(view->resultsValid());
        for (const auto& e : reporter.entries())
            EXPECT_TRUE(e.kind == Kind::Question && e.caption.starts_with("There are only "))
                << e.caption << ": " << e.text;
    }
    EXPECT_GE(samples, 6);
}

}  // namespace
