// The runner's readers and writers of a run's outputs, on small hand-written outputs.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/hillslope/ProjectTestSupport.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "runner/HillslopeResultFile.h"
#include "runner/PostProcessing.h"
#include "runner/RunnerLossSummary.h"
#include "runner/RunnerTestSupport.h"

using project_test::kTwoByTwo;
using project_test::ProjectSandbox;
using runner_test::linesOf;
using runner_test::tagValue;

namespace {

class OutputsTest : public ::testing::Test {
protected:
    void SetUp() override { p = std::make_unique<project>(box.writeProject("twobytwo.prj", kTwoByTwo)); }
    void output(const std::string& kind, const std::string& text) const {
        testing_support::writeText(box.path("output/" + kind + "_" + std::to_string(p->serialNumber()) + ".txt"), text);
    }
    std::string read(const std::string& name) const { return testing_support::readText(box.path("output/" + name)); }

    ProjectSandbox box;
    std::unique_ptr<project> p;
};

// An event line: day, month, year, then thirteen numbers with the average
// detachment fourth and the detachment length twelfth.
std::string eventLine(int day, int month, int year, double detachment, double length) {
    return trov::strprintf("%d %d %d 10 5 0.1 %f 1 2 0 0 0 3 1.2 %f 0\n", day, month, year, detachment, length);
}

std::string lossHeader(const char* units) {
    return trov::strprintf(" TROV hillslope model   VERSION   2024.500   %s units\n\n ANNUAL AVERAGE SUMMARIES\n", units);
}

}  // namespace

TEST_F(OutputsTest, YearlyEventLossStartsWithTheYearsBeforeTheFirstEvent) {
    EXPECT_EQ(writeYearlyEventLossFile(*p), std::optional<float>(0.0f));
    EXPECT_EQ(read("avgloss_qest_yearly.txt"), "");  // made even without events

    // Events outside the ten simulated years are passed over, however far out.
    output("evbe", "h1\nh2\nh3\n" + eventLine(1, 1, 0, 9, 9) + eventLine(5, 5, 3, 0.5, 100) +
                       eventLine(6, 6, 3, 0.5, 100) + "not an event\n" + eventLine(1, 7, 5, 1.0, 10) +
                       eventLine(1, 1, 11, 9, 9) + eventLine(1, 1, 2'000'000'000, 9, 9) + eventLine(1, 1, -7, 9, 9));
    const double width = p->profile()->getWidth();
    const double acres = 180.0 * 3.281 * width * 3.281 / 43560.0;
    const auto tons = [&](double kg) { return kg * 2.205 / 2000.0 / acres; };
    const float average = writeYearlyEventLossFile(*p).value_or(-1.0f);
    const auto lines = linesOf(read("avgloss_qest_yearly.txt"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "1 0");
    EXPECT_EQ(lines[1], "2 0");
    EXPECT_EQ(lines[2], trov::strprintf("3 %f", tons(2 * 0.5 * width * 100)));
    EXPECT_EQ(lines[3], "4 0");
    EXPECT_EQ(lines[4], trov::strprintf("5 %f", tons(1.0 * width * 10)));
    EXPECT_NEAR(average, (tons(100 * width) + tons(10 * width)) / 10.0, 1e-4);  // ten simulated years
}

TEST_F(OutputsTest, YieldsListTheCropTypesWithTheirYields) {
    // Only for a continuous run that asked for the yield output.
    p->setWanted(ProjectOutput::Yield, true);
    const std::string types = " Crop Type # 1 is CORN_HI\n Crop Type # 2 is SOY_MID\n  Crop Type # x is BAD\n";
    output("yld", types + "\n Average Annual Yields Through 2 Years\n\n CROP TYPE NUMBER 2\n    yield (kg/m2) = 0.25\n");
    EXPECT_TRUE(writeYieldsFile(*p));
    EXPECT_EQ(read("yields.txt"), "CORN_HI 0.000000\nSOY_MID 0.250000\n");
    // Without the yields part every crop type has 0.
    output("yld", types);
    EXPECT_TRUE(writeYieldsFile(*p));
    EXPECT_EQ(read("yields.txt"), "CORN_HI 0.000000\nSOY_MID 0.000000\n");
}

// A list that cannot be written is reported by its path, and the writer says so.
TEST_F(OutputsTest, ListsThatCannotBeWrittenAreReported) {
    p->setWanted(ProjectOutput::Yield, true);
    output("yld", " Crop Type # 1 is CORN_HI\n");
    output("evbe", "h1\nh2\nh3\n" + eventLine(5, 5, 3, 0.5, 100));
    for (const std::string name : {"yields.txt", "avgloss_qest_yearly.txt"}) std::filesystem::create_directories(box.path("output/" + name + "/inside"));
    trov::RecordingReporter rec;
    EXPECT_FALSE(writeYieldsFile(*p));
    EXPECT_EQ(writeYearlyEventLossFile(*p), std::nullopt);
    EXPECT_TRUE(rec.hasError("Could not write file", box.path("output/yields.txt")));
    EXPECT_TRUE(rec.hasError("Could not write file", box.path("output/avgloss_qest_yearly.txt")));
    // Without events the empty list is still made, and still reported when it cannot be.
    std::filesystem::remove(box.path("output/evbe_" + std::to_string(p->serialNumber()) + ".txt"));
    rec.clear();
    EXPECT_EQ(writeYearlyEventLossFile(*p), std::nullopt);
    EXPECT_EQ(rec.errors().size(), 1u);
}

TEST_F(OutputsTest, LossSummaryAdditionsAndTheModelVersion) {
    EXPECT_EQ(readModelVersion(*p), "UNKNOWN");
    const RunnerLossSummary none = readLossSummary(*p);
    EXPECT_EQ(none.deposition + none.organicMatter + none.positiveLossMean, 0.0f);

    output("loss", lossHeader("English") +
                       "   ** Soil Deposition (Avg. of Net Deposition Areas) =   1.0 t/ac\n"
                       " D. SCI OM\n   OFE   SCI OM Factor\n   ---\n   1  0.5 0.71\n"
                       " A.  AVERAGE ANNUAL SEDIMENT LEAVING PROFILE\n");
    // Rows: 40 m of 1 kg/m2, then 60 m of deposition, then 80 m of 2 kg/m2.
    output("plot", "h\nh\nh\nh\n 40 0 1\n 100 0 -0.5\n 180 0 2\n");
    const RunnerLossSummary s = readLossSummary(*p);
    EXPECT_NEAR(s.deposition, 1.0 / 10000 * 2.471 / 2.2046 * 2000, 1e-5);
    EXPECT_FLOAT_EQ(s.organicMatter, 0.71f);
    EXPECT_NEAR(s.positiveLossMean, (40 * 1 + 80 * 2) / 180.0, 1e-5);
    EXPECT_EQ(readModelVersion(*p), "2024.500");
}

// The word past the whole word holding the key, up to a blank or a carriage
// return, at most 63 characters, of the first line within 254 characters that has the key.
TEST_F(OutputsTest, TheModelVersionOfTheLossSummaryHeader) {
    struct Case {
        std::string text;
        std::string version;
    };
    const Case cases[] = {
        {" VERSION\n VERSION 2\n", "UNKNOWN"},
        {" VERSION:2024.5 2024.6 units\n", "2024.6"},
        {" VERSION 2024.5\r\r\n", "2024.5"},
        {" VERSION " + std::string(70, '9') + "\n", std::string(63, '9')},
        {std::string(250, ' ') + "VERSION 1\n  VERSION  2\n", "2"},
        {" no key\n", "UNKNOWN"},
    };
    for (const Case& c : cases) {
        output("loss", c.text);
        EXPECT_EQ(readModelVersion(*p), c.version) << c.text;
    }
}

TEST_F(OutputsTest, ResultSegmentsTakeThePlotPointsOfTheirSpan) {
    trov::RecordingReporter quiet;
    // Sections of 90 + 90 m (managements) and 60 + 120 m (soils). A point exactly at
    // 60 m ends the first soil segment; the point of loss 0 counts for both sides.
    output("loss", lossHeader("Metric"));
    output("plot", "h\nh\nh\nh\n 30 0 1\n 60 0 3\n 90 0 0\n 135 0 -1\n 180 0 2\n");
    const RunnerLossSummary summary = readLossSummary(*p);
    std::ostringstream out;
    writeHillslopeResultFile(out, *p, {summary, 0.5f, "2024.500", true, "Dec 1 2026", "10:00:00"});
    const std::string text = out.str();
    const auto lines = linesOf(text);
    EXPECT_EQ(lines[9], "<Management>");
    const auto tpa = [](double kgPerM2) { return trov::strprintf("%f", static_cast<float>(kgPerM2 * 10000 / 2.471 * 2.2046 / 2000)); };
    const auto ft = [](double m) { return trov::strprintf("%f", static_cast<float>(m / 0.3048)); };
    // Management 1 (0-90 m): detachment over all three points; the zero point is also
    // deposition, whose mean is minus a sum of 0.
    EXPECT_NE(text.find("     <Position>1</Position>\n     <Length>" + ft(90) + "</Length>\n     <Detachment>" +
                        tpa((30 * 1 + 30 * 3 + 30 * 0) / 90.0) + "</Detachment>\n     <DetachmentLength>" + ft(90) +
                        "</DetachmentLength>\n     <Deposition>" + tpa(-0.0) + "</Deposition>\n     <DepositionLength>" +
                        ft(30) + "</DepositionLength>\n"),
              std::string::npos)
        << text;
    // Soil 1 (0-60 m) holds the point at 60 m; positions restart in the soil block.
    EXPECT_NE(text.find("<Soil>\n  <Segment>\n     <Position>1</Position>\n     <Length>" + ft(60) +
                        "</Length>\n     <Detachment>" + tpa((30 * 1 + 30 * 3) / 60.0) + "</Detachment>\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<QESTLOSS2>0.500000</QESTLOSS2>\n"), std::string::npos);
    EXPECT_NE(text.find("<PREPROCESSOR_VERSION>Dec 1 2026 10:00:00</PREPROCESSOR_VERSION>\n"), std::string::npos);
    EXPECT_NEAR(tagValue(text, "FO"), 1.0, 1e-6);  // no STIR in the sample rotations

    // A segment without plot points gives zeros.
    output("plot", "h\nh\nh\nh\n");
    std::ostringstream empty;
    writeHillslopeResultFile(empty, *p, {readLossSummary(*p), 0, "x", true, "d", "t"});
    EXPECT_NE(empty.str().find("     <Detachment>0.000000</Detachment>\n     <DetachmentLength>0.000000"), std::string::npos);
}

TEST_F(OutputsTest, AProfileWithoutLengthGivesZeroAveragesAndSaysSo) {
    trov::RecordingReporter rec;
    output("loss", lossHeader("Metric"));
    p->setLength(0);
    std::ostringstream out;
    writeHillslopeResultFile(out, *p, {readLossSummary(*p), 0, "x", true, "d", "t"});
    EXPECT_NE(out.str().find("<STIR>0.000000</STIR>\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("<FUEL>0.000000</FUEL>\n"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("nan"), std::string::npos);
    EXPECT_TRUE(rec.hasError("Result file", "The profile length is 0"));
}

TEST(ContourLines, HeldAndFailedAreCountedFromTheConsoleLog) {
    testing_support::TempDir dir;
    testing_support::writeText(dir / "p0.err", " Contours Held on OFE 1\n Contours Failed on OFE 2\n Contours Failed\n"
                                               " Held, no contour word\n Contours checked\n");
    const ContourCounts c = countContours((dir / "p0.err").string());
    EXPECT_EQ(c.held, 1);
    EXPECT_EQ(c.failed, 2);
    const ContourCounts none = countContours((dir / "none.err").string());
    EXPECT_EQ(none.held + none.failed, 0);
}
