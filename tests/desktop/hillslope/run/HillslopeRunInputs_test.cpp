// A run whose inputs cannot be made stops before the model starts and names
// what the user must mend.

#include <gtest/gtest.h>

#include "tests/desktop/hillslope/HillslopeRunTestSupport.h"

namespace {

using namespace hillslope_run_testing;

class HillslopeRunInputs : public HillslopeRunTest {};

TEST_F(HillslopeRunInputs, AClimateFileThatIsGoneIsNamed) {
    CHollinView* view = openSample("default");
    ASSERT_TRUE(view);
    const std::string climate = view->getProject()->climateFile();
    ASSERT_TRUE(fs::remove(climate));
    reporter.clear();
    const RunWatch watch = run(view);
    EXPECT_EQ(watch.windows, 0);
    EXPECT_FALSE(view->resultsValid());
    ASSERT_EQ(reporter.errors().size(), 1u);
    EXPECT_EQ(reporter.errors()[0].caption, "Could not setup input files");
    EXPECT_EQ(reporter.errors()[0].text, "Could not find the climate file " + climate);
}

}  // namespace
