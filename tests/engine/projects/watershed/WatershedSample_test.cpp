/*
 * Loads the sample watershed in a started session, checks its element counts, hillslope projects
 * and network, then saves it twice. The first copy comes from the net read from the sample, the
 * second from a net read back from that copy, so reader and writer both take part in the round
 * trip. One recording reporter spans the whole test and must still be empty at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WatershedTestSupport.h"
#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Reporter.h"

using WatershedSample = database_test::SampleSessionTest;

TEST_F(WatershedSample, TheSampleWatershedReadsChecksAndWritesBackUnchanged) {
    ASSERT_EQ(start(), 1);
    const std::string path = install + "/data/projects/fernhall-creek.prw";
    trov::RecordingReporter rec;
    ProjectNet net(path);
    EXPECT_TRUE(rec.empty()) << rec.entries().front().caption << ": " << rec.entries().front().text;
    EXPECT_EQ(net.name(), "fernhall-creek");
    EXPECT_EQ(net.channelCount(), 2);
    EXPECT_EQ(net.impoundmentCount(), 1);
    ASSERT_EQ(net.hillslopeCount(), 3);
    for (const auto& h : net.hillslopes()) {
        // The assertion ends the test on a null project, because the next line dereferences it.
        ASSERT_NE(h->getProject(), nullptr);
        EXPECT_TRUE(h->getProject()->isValid()) << h->name();
    }
    // The sample runs as a whole watershed: a center pivot would run only the fields under it.
    EXPECT_EQ(net.pivotCount(), 0);
    EXPECT_TRUE(net.checkNetworkNode(net.rootNode())) << net.networkErrorText();
    std::vector<std::string> order;
    for (const NetworkNode* n : net.treeNodes()) order.push_back(n->name());
    EXPECT_EQ(order, (std::vector<std::string>{"I1", "C2", "C1"}));
    ASSERT_TRUE(net.findChannel("C2")->definitionText());
    EXPECT_EQ(*net.findChannel("C2")->definitionText(), "brome-pasture.rot");

    const std::string first = install + "/data/projects/first.prw";
    ASSERT_TRUE(net.saveAs(first));
    ProjectNet again(first);
    const std::string second = install + "/data/projects/second.prw";
    ASSERT_TRUE(again.saveAs(second));
    using watershed_test::withoutTimestamp;
    // Time-stamp lines are cut first, since each save may write a different one.
    EXPECT_EQ(withoutTimestamp(testing_support::readText(second)), withoutTimestamp(testing_support::readText(first)));
    EXPECT_EQ(withoutTimestamp(testing_support::readText(first)), withoutTimestamp(testing_support::readText(path)));
    EXPECT_TRUE(rec.empty());
}
