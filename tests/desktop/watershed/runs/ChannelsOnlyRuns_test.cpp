// Run / Channels Only takes the hillslope results of the watershed's own last
// full run: every watershed's hillslope outputs share the one runs folder under
// the elements' names, so another watershed's run, or none, is refused.

#include <gtest/gtest.h>

#include "tests/desktop/watershed/WatershedWindowTestSupport.h"
#include "desktop/common/CommandIds.h"
#include "desktop/watershed/WatershedCommands.h"

namespace {

using namespace watershed_window_testing;

class ChannelsOnlyRuns : public WatershedWindowTest {
protected:
    // Channels Only asked for: true when it was refused at once, before its question, and ran nothing.
    bool refused(CWaterView* view) {
        const float before = view->getProject()->summaryValue(17, true);
        reporter.clear();
        reporter.answerYesNo(true);
        docOf(view).onCommand(watershed_cmd::RunChannelsOnly);
        const auto& entries = reporter.entries();
        return entries.size() == 1u && entries.front().caption == "Can not run simulation" &&
               entries.front().text.find("The hillslopes of this watershed have not been run") != std::string::npos &&
               view->getProject()->summaryValue(17, true) == before;
    }
};

TEST_F(ChannelsOnlyRuns, ChannelsOnlyUsesTheWatershedsOwnHillslopeResultsOrRefuses) {
    CWaterView* fernhall = openForTwoYears(sample());
    CWaterView* brackenmoor = openForTwoYears(projects() + "/brackenmoor-vale.prw");
    ASSERT_TRUE(fernhall && brackenmoor);
    EXPECT_TRUE(refused(fernhall));

    docOf(fernhall).onCommand(cmd::RunWatershed);
    ASSERT_TRUE(fernhall->summaryWindow());
    EXPECT_TRUE(refused(brackenmoor));
    EXPECT_EQ(brackenmoor->summaryWindow(), nullptr);

    // Its own full run, then its channels alone on those results.
    docOf(brackenmoor).onCommand(cmd::RunWatershed);
    ASSERT_TRUE(brackenmoor->summaryWindow());
    const float outlet = brackenmoor->getProject()->summaryValue(17, true);
    ASSERT_GT(outlet, 0.0f);
    reporter.clear();
    reporter.answerYesNo(true);
    docOf(brackenmoor).onCommand(watershed_cmd::RunChannelsOnly);
    EXPECT_FALSE(reporter.hasError("Can not run simulation"));
    ASSERT_TRUE(brackenmoor->summaryWindow());
    EXPECT_FLOAT_EQ(brackenmoor->getProject()->summaryValue(17, true), outlet);
    // The runs folder now holds brackenmoor's: fernhall is refused in turn.
    EXPECT_TRUE(refused(fernhall));
}

}  // namespace
