// The watershed summary reader against a summary written by hand, its
// variations, and bad files; the outlet values in display units.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "WatershedTestSupport.h"
#include "engine/projects/watershed/ProjectNet.h"

namespace {

namespace fs = std::filesystem;
using namespace watershed_test;
using testing_support::readText;
using testing_support::writeText;

const std::string kSummary = readText(std::string(TROV_FIXTURES_DIR) + "/watershed-run/loss_pw.txt");

// Changes the first match only. When `from` is missing, the check records a failure and the text
// comes back unchanged, so a test cannot quietly pass on a summary that was never altered.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class WatershedSummary : public ::testing::Test {
protected:
    // Declared before `net`, whose initializer writes its project file through the box; members
    // are built in declaration order.
    WatershedSandbox box;
    ProjectNet net{box.writeWatershed("sum.prw", channelsBlock({"C1", "C2"}) + impoundmentsBlock({"I1"}) +
                                                     hillslopesBlock({"H1", "H2"}))};
    void read(const std::string& text) {
        writeText(net.lossFileName(true), text);
        net.readWatershedSummary();
    }
    const WsChannel& c1() const { return *net.findChannel("C1"); }
    const WsChannel& c2() const { return *net.findChannel("C2"); }
    const WsImpoundment& i1() const { return *net.findImpoundment("I1"); }
    const WsHillslope& h(std::string_view name) const { return *net.findHillslope(name); }
};

}  // namespace

TEST_F(WatershedSummary, EveryElementAndTheOutletTakeTheirValues) {
    read(kSummary);
    // A hillslope line behind its name, and one that begins with its number.
    EXPECT_FLOAT_EQ(h("H1").runoff(), 150.5f);
    EXPECT_FLOAT_EQ(h("H1").soilLoss(), 900.25f);
    EXPECT_FLOAT_EQ(h("H1").deposition(), 10.5f);
    EXPECT_FLOAT_EQ(h("H1").sedimentYield(), 880.75f);
    EXPECT_FLOAT_EQ(h("H2").runoff(), 60.25f);
    EXPECT_FLOAT_EQ(h("H2").soilLoss(), 45.75f);
    EXPECT_FLOAT_EQ(h("H2").deposition(), 3.25f);
    EXPECT_FLOAT_EQ(h("H2").sedimentYield(), 40.5f);
    // Channels and impoundments by their place in the order of their inputs.
    EXPECT_FLOAT_EQ(c1().dischargeVolume(), 180.0f);
    EXPECT_FLOAT_EQ(c1().sedimentYield(), 0.75f);
    EXPECT_FLOAT_EQ(c2().dischargeVolume(), 205.5f);
    EXPECT_FLOAT_EQ(c2().sedimentYield(), 0.9f);
    EXPECT_FLOAT_EQ(i1().dischargeVolume(), 170.0f);
    EXPECT_FLOAT_EQ(i1().sedimentYield(), 0.3f);
    struct Outlet {
        int code;
        float value;
    };
    // The fixture's figures hang together: a yield of 0.9 t over 2.45 ha gives 0.3673, and 0.9
    // over the total soil loss of 1.50 + 0.20 gives 0.5294. Codes 17 and 18 match the yield and
    // discharge of C2.
    for (const Outlet o : {Outlet{13, 0.3673f}, Outlet{14, 2.45f}, Outlet{15, 0.5294f}, Outlet{16, 19903.8f},
                           Outlet{17, 0.9f}, Outlet{18, 205.5f}, Outlet{19, 812.4f}})
        EXPECT_FLOAT_EQ(net.summaryValue(o.code, true), o.value) << o.code;
}

TEST_F(WatershedSummary, TheSoilLossLinesOfTheOutletBlockArePassedOver) {
    const std::string hillslopeLine = "   Avg. Ann. total hillslope soil loss                 = 1.50 tonne/yr\n";
    const std::string channelLine = "   Avg. Ann. total channel soil loss                   = 0.20 tonne/yr\n";
    // The first variation lacks both lines, the second only the channel line. Code 15 must still
    // be 0.5294 although the losses it could be worked out from are incomplete, so it has to come
    // from its own line.
    for (const std::string& text :
         {replaced(replaced(kSummary, hillslopeLine, ""), channelLine, ""), replaced(kSummary, channelLine, "")}) {
        // This net has no elements, so the outlet values must be found without a channel or
        // hillslope to match.
        ProjectNet fresh(box.writeWatershed("sum2.prw", ""));
        writeText(fresh.lossFileName(true), text);
        fresh.readWatershedSummary();
        EXPECT_FLOAT_EQ(fresh.summaryValue(17, true), 0.9f);
        EXPECT_FLOAT_EQ(fresh.summaryValue(13, true), 0.3673f);
        EXPECT_FLOAT_EQ(fresh.summaryValue(15, true), 0.5294f);
    }
}

TEST_F(WatershedSummary, TheChannelTableIsReadLineByLineForEveryChannelAndImpoundment) {
    // C2 was listed third; the line of the second channel finds no channel.
    net.findChannel("C2")->setSequenceNumber(3);
    // Lines match on the sequence number, not on position: 1 fills C1 with 10, 2 matches nothing
    // and its 20 is dropped, and 3 fills C2 with 30. The keyword counts in any letter case.
    read(replaced(kSummary,
                  "   Channel   1      180.00     0.7500\n   Impoundment   1    170.00     0.3000\n"
                  "   Channel   2      205.50     0.9000\n\n",
                  "   Channel 1 10 1\n   channel 2 20 2\n   CHANNEL 3 30 3\n   Impoundment 1 40 4\n"));
    EXPECT_FLOAT_EQ(c1().dischargeVolume(), 10.0f);
    EXPECT_FLOAT_EQ(c2().dischargeVolume(), 30.0f);
    // Three lines for two channels and an impoundment: the fourth is not the impoundment's.
    EXPECT_FLOAT_EQ(i1().dischargeVolume(), 0.0f);
    // The leftover impoundment line must not keep the reader from the outlet block below it.
    EXPECT_FLOAT_EQ(net.summaryValue(19, true), 812.4f);
    EXPECT_FLOAT_EQ(net.summaryValue(14, true), 2.45f);
}

TEST_F(WatershedSummary, BadFilesLeaveWhatTheyDoNotReach) {
    struct Case {
        const char* what;
        std::optional<std::string> text;
        float c2Discharge, area, delivery;
    };
    // Serves both as a line of its own and in place of H1's runoff; what follows must still be
    // read.
    const std::string longLine(100000, '9');
    const Case cases[] = {
        {"missing", std::nullopt, 1, 1, 1},
        {"truncated", kSummary.substr(0, kSummary.find("   Channel   2")), 1, 1, 1},
        {"over-long lines", longLine + "\n" + replaced(kSummary, "   H1   1    150.50", "   H1   1    " + longLine),
         205.5f, 2.45f, 0.5294f},
        {"not a number", replaced(kSummary, "= 2.450 ha", "= two ha"), 205.5f, 1, 0.5294f},
    };
    for (const Case& c : cases) {
        ProjectNet fresh(box.writeWatershed("bad.prw", channelsBlock({"C1", "C2"}) + impoundmentsBlock({"I1"}) +
                                                           hillslopesBlock({"H1", "H2"})));
        // Seeds C2 and two outlet values with 1, so a 1 in the table means the old value was kept,
        // and any other number means the file's value was taken.
        fresh.findChannel("C2")->readSummaryLine("Channel 2 1 1");
        fresh.setOutletValue(14, 1);
        fresh.setOutletValue(15, 1);
        // Each case reuses bad.prw, so a summary left by an earlier pass is removed; removing a
        // file that is not there is no error.
        fs::remove(fresh.lossFileName(true));
        if (c.text) writeText(fresh.lossFileName(true), *c.text);
        fresh.readWatershedSummary();
        EXPECT_FLOAT_EQ(fresh.findChannel("C2")->dischargeVolume(), c.c2Discharge) << c.what;
        EXPECT_FLOAT_EQ(fresh.summaryValue(14, true), c.area) << c.what;
        EXPECT_FLOAT_EQ(fresh.summaryValue(15, true), c.delivery) << c.what;
    }
}

TEST_F(WatershedSummary, OutletValuesConvertForAnEnglishDisplay) {
    struct Case {
        int code;
        float metric, english;
    };
    // The expected figures pin the factors: 28.3 m3 count as 1000 cubic feet, so 283 gives 10000,
    // where the exact factor would give about 9994 and miss the tolerance of 1.
    const Case cases[] = {
        {16, 283, 10000},       // m3 to cubic feet
        {18, 28.3f, 1000},      //
        {14, 1, 2.47f},         // ha to acres
        {19, 25.4f, 1},         // mm to inches
        {17, 1, 1.1023f},       // tonnes to tons
        {13, 1, 0.44611f},      // t/ha to tons per acre
        {15, 0.5f, 0.5f},       // a ratio
    };
    for (const Case& c : cases) {
        net.setOutletValue(c.code, c.metric);
        EXPECT_FLOAT_EQ(net.summaryValue(c.code, true), c.metric) << c.code;
        EXPECT_NEAR(net.summaryValue(c.code, false), c.english, 1e-4f * c.english) << c.code;
    }
    // The codes on either side of 13 to 19 give zero.
    EXPECT_EQ(net.summaryValue(12, false), 0.0f);
    EXPECT_EQ(net.summaryValue(20, true), 0.0f);
}
