/*
 * Tests one results object fed from two texts, a loss summary and a plot profile. readLossSummary
 * stores its figures in metric units, with summaryValue converting for display, and also refills
 * the cache of plot rows. readPlotFile loads the rows when the cache is empty and otherwise serves
 * what is there; the extremes and the section averages work on the same rows. A plot file that
 * changes on disk is therefore not noticed until the next readLossSummary.
 */
#include "engine/projects/hillslope/HillslopeResults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

namespace {

using testing_support::TempDir;
using testing_support::writeText;

std::string hillslopeResultsFixture(const char* name) { return std::string(TROV_FIXTURES_DIR) + "/outputs/" + name; }

struct Values {
    float precipitation, runoff, soilLoss, sediment, irrigation, attributed, percent;
};

// Passing true asks for metric units, the form in which the values are held, so a mismatch here
// points to the reading and not to the display conversion.
void expectValues(const HillslopeResults& r, const Values& want) {
    EXPECT_NEAR(r.summaryValue(HillslopeResults::kPrecipitation, true), want.precipitation, 1e-3);
    EXPECT_NEAR(r.summaryValue(HillslopeResults::kRunoff, true), want.runoff, 1e-3);
    EXPECT_NEAR(r.summaryValue(HillslopeResults::kSoilLoss, true), want.soilLoss, 1e-4);
    EXPECT_NEAR(r.summaryValue(HillslopeResults::kSedimentLeaving, true), want.sediment, 1e-3);
    EXPECT_NEAR(r.summaryValue(HillslopeResults::kIrrigation, true), want.irrigation, 1e-3);
    EXPECT_NEAR(r.summaryValue(HillslopeResults::kIrrigationAttributed, true), want.attributed, 1e-3);
    EXPECT_NEAR(r.summaryValue(HillslopeResults::kIrrigationPercent, true), want.percent, 1e-3);
}

TEST(HillslopeResults, LossSummaryLayoutsGiveMetricValues) {
    struct Case {
        const char* name;
        std::string path;
        Values want;
    };
    // The English file holds 10 in, 3.5 in and 1 ton per acre: 10 * 25.4 = 254 mm, 3.5 * 25.4 =
    // 88.9 mm, and one ton per acre is 0.22417 kg/m2 or 2.2417 t/ha. For the storm, 50 kg/m over
    // 100 m is 0.5 kg/m2, and times 10 that is 5 t/ha.
    const Case cases[] = {
        // Lines before the summaries and after the sediment block are not read.
        {"metric annual", hillslopeResultsFixture("loss_metric.txt"), {925.4f, 42.75f, 0.832f, 6.875f, 120.0f, 12.75f, 12.5f}},
        // Inches and tons per acre are held in mm, kg/m2 and t/ha.
        {"english annual", hillslopeResultsFixture("loss_english.txt"), {254.0f, 88.9f, 0.22417f, 2.2417f, 0, 0, 0}},
        // No conversion for a storm, whatever the first line says; 50 kg/m on 100 m gives 5 t/ha.
        {"single storm", hillslopeResultsFixture("loss_storm.txt"), {50.8f, 12.3f, 0.45f, 5.0f, 0, 0, 0}},
        {"missing file", hillslopeResultsFixture("no_such_loss.txt"), {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trov::RecordingReporter rec;
        HillslopeResults r;
        r.readLossSummary(c.path, hillslopeResultsFixture("no_such_plot.txt"), 100.0f, 25.0f, true);
        expectValues(r, c.want);
        EXPECT_TRUE(rec.empty());
    }
}

TEST(HillslopeResults, EnglishDisplayGivesTheFileValuesBack) {
    HillslopeResults r;
    r.readLossSummary(hillslopeResultsFixture("loss_english.txt"), "", 100.0f, 25.0f, false);
    EXPECT_NEAR(r.summaryValue(HillslopeResults::kPrecipitation, false), 10.0, 1e-4);
    EXPECT_NEAR(r.summaryValue(HillslopeResults::kRunoff, false), 3.5, 1e-4);
    EXPECT_NEAR(r.summaryValue(HillslopeResults::kSoilLoss, false), 1.0, 1e-4);
    EXPECT_NEAR(r.summaryValue(HillslopeResults::kSedimentLeaving, false), 1.0, 1e-4);
    EXPECT_EQ(r.summaryValue(4, true), 0.0f);
    EXPECT_EQ(r.summaryValue(19, false), 0.0f);
}

TEST(HillslopeResults, DamagedLossFilesReadWhatTheyHold) {
    // Values count from the summaries heading onward, so most cases start with it; the first case
    // leaves it out and its 900.0 must be ignored.
    const std::string summaries = " TROV model  Metric units\n ANNUAL AVERAGE SUMMARIES\n";
    struct Case {
        const char* name;
        std::string text;
        float precipitation;
        float sediment;
    };
    // Damage affects the value it touches and not its neighbours: the truncated sediment block
    // still leaves precipitation at 812.5. In the last case the sediment figure is found on the
    // third line after its heading.
    const Case cases[] = {
        {"no summaries heading", " TROV model  Metric units\n Mean annual precipitation  900.0 mm\n", 0, 0},
        {"empty file", "", 0, 0},
        {"word for a number", summaries + " Mean annual precipitation  lots mm\n", 0, 0},
        {"value word too long", summaries + " Mean annual precipitation  " + std::string(40, '9') + "\n", 0, 0},
        {"key at the line end", summaries + " Mean annual precipitation\n", 0, 0},
        {"over-long line", summaries + " Mean annual precipitation  812.5 mm" + std::string(400, 'x') + "\n", 812.5f,
         0},
        {"truncated sediment block",
         summaries + " Mean annual precipitation  812.5\n"
                     " A.  AVERAGE ANNUAL SEDIMENT LEAVING PROFILE\n ----\n",
         812.5f, 0},
        {"sediment without percent line", summaries + " A.  AVERAGE ANNUAL SEDIMENT LEAVING PROFILE\n\n\n 3.5 t/ha\n",
         0, 3.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        writeText(dir / "loss_1.txt", c.text);
        trov::RecordingReporter rec;
        HillslopeResults r;
        r.readLossSummary((dir / "loss_1.txt").string(), "", 100.0f, 25.0f, true);
        EXPECT_FLOAT_EQ(r.precipitation(), c.precipitation);
        EXPECT_FLOAT_EQ(r.sedimentLeaving(), c.sediment);
        EXPECT_TRUE(rec.empty());
    }
}

TEST(HillslopeResults, StormOnAProfileWithoutSizeHasNoSediment) {
    HillslopeResults r;
    // A storm's sediment is divided by the profile length, so a length of 0 must give 0 and not an
    // infinite value; precipitation does not depend on the size and is still read.
    r.readLossSummary(hillslopeResultsFixture("loss_storm.txt"), "", 0.0f, 0.0f, false);
    EXPECT_EQ(r.sedimentLeaving(), 0.0f);
    EXPECT_FLOAT_EQ(r.precipitation(), 50.8f);
}

TEST(HillslopeResults, PlotRowsAndTheirExtremes) {
    HillslopeResults r;
    std::vector<float> distance, elevation, loss;
    // Both start at 7, which is no row of this profile, so a result that was not written would be
    // noticed.
    int maxRow = 7, minRow = 7;
    ASSERT_EQ(r.readPlotFile(hillslopeResultsFixture("plot_profile.txt"), &distance, &elevation, &loss, maxRow, minRow), 5);
    EXPECT_EQ(distance, (std::vector<float>{10, 20, 30, 40, 50}));
    EXPECT_EQ(elevation, (std::vector<float>{9, 8, 7.5f, 7.4f, 7.35f}));
    EXPECT_EQ(loss, (std::vector<float>{0.5f, 1, 1, -2, -1}));
    EXPECT_EQ(maxRow, 1);  // the first of two equal largest losses
    EXPECT_EQ(minRow, 3);
    float low = 0, high = 0;
    // Gives the losses of the two rows found above, not their indexes: row 3 holds -2 and row 1
    // holds 1.
    r.plotLossExtremes(hillslopeResultsFixture("plot_profile.txt"), low, high);
    EXPECT_FLOAT_EQ(low, -2.0f);
    EXPECT_FLOAT_EQ(high, 1.0f);
}

TEST(HillslopeResults, PlotCacheServesUntilTheNextLossSummary) {
    TempDir dir;
    const std::string plot = (dir / "plot_1.txt").string();
    // Four heading lines come before the rows, and a row is distance, elevation and loss.
    writeText(plot, "h\nh\nh\nh\n1 2 0.5\n2 1 0.25\n");
    HillslopeResults r;
    r.readLossSummary("", plot, 100, 10, true);
    EXPECT_EQ(r.plotRowCount(), 2);
    // The file shrinks to one row while the cache still holds two, so the next read must return
    // the old two rows, with their losses.
    writeText(plot, "h\nh\nh\nh\n1 2 0.5\n");
    int maxRow = -1, minRow = -1;
    std::vector<float> loss;
    EXPECT_EQ(r.readPlotFile(plot, nullptr, nullptr, &loss, maxRow, minRow), 2);
    EXPECT_EQ(loss, (std::vector<float>{0.5f, 0.25f}));
    // Reading a loss summary drops the cached rows and loads the plot file again, which brings the
    // count down to 1.
    r.readLossSummary("", plot, 100, 10, true);
    EXPECT_EQ(r.readPlotFile(plot, nullptr, nullptr, nullptr, maxRow, minRow), 1);
    // A missing plot file leaves the cache empty and the out values as they were.
    r.readLossSummary("", (dir / "none.txt").string(), 100, 10, true);
    maxRow = minRow = 42;
    EXPECT_EQ(r.readPlotFile((dir / "none.txt").string(), nullptr, nullptr, nullptr, maxRow, minRow), 0);
    EXPECT_EQ(maxRow, 42);
    // Unlike readPlotFile, which leaves its row numbers alone when there are no rows,
    // plotLossExtremes does write its results and sets both to 0.
    float low = 1, high = 1;
    r.plotLossExtremes((dir / "none.txt").string(), low, high);
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(high, 0.0f);
}

TEST(HillslopeResults, PlotFilesBeyondTheTableOrWithoutQualifyingRows) {
    TempDir dir;
    const std::string plot = (dir / "plot_1.txt").string();
    std::string text = "h\nh\nh\nh\n";
    // Row 1200 has the one larger loss but lies beyond the 1024 rows kept. The remaining losses
    // are all 0.1, so row 0 is both the largest and the smallest.
    for (int i = 0; i < 1500; ++i) text += std::to_string(i) + " 1 " + (i == 1200 ? "9.0" : "0.1") + "\n";
    writeText(plot, text);
    HillslopeResults r;
    int maxRow = -1, minRow = -1;
    EXPECT_EQ(r.readPlotFile(plot, nullptr, nullptr, nullptr, maxRow, minRow), 1024);
    EXPECT_EQ(maxRow, 0);  // row 1200 is past the table
    EXPECT_EQ(minRow, 0);

    writeText(plot, "h\nh\nh\nh\n1 1 10000\n2 1 -10000\n");
    // A new object is needed for each rewritten file, because r would go on serving its 1024
    // cached rows.
    HillslopeResults beyond;
    EXPECT_EQ(beyond.readPlotFile(plot, nullptr, nullptr, nullptr, maxRow, minRow), 2);
    EXPECT_EQ(maxRow, 0);
    EXPECT_EQ(minRow, 1);
    // 9999 or more never becomes the smallest loss: that extreme stays unset and counts as 0.
    writeText(plot, "h\nh\nh\nh\n1 1 99999\n");
    HillslopeResults high;
    EXPECT_EQ(high.readPlotFile(plot, nullptr, nullptr, nullptr, maxRow, minRow), 1);
    EXPECT_EQ(maxRow, 0);
    EXPECT_EQ(minRow, -1);
    float low = 1, top = 1;
    high.plotLossExtremes(plot, low, top);
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(top, 99999.0f);
}

TEST(HillslopeResults, AveragesAlongSections) {
    HillslopeResults r;
    // Starts at -1 to prove that the length is written, as 0, even when there are no rows.
    float length = -1;
    EXPECT_EQ(r.averageDetachment(0, 50, length), 0.0f);  // empty cache: the file is never read
    EXPECT_EQ(length, 0.0f);
    int maxRow = -1, minRow = -1;
    // Fills the cache once; the cases below all work on these five rows.
    r.readPlotFile(hillslopeResultsFixture("plot_profile.txt"), nullptr, nullptr, nullptr, maxRow, minRow);
    struct Case {
        const char* name;
        bool detachment;
        float from, to;
        float average, length;
    };
    // A row's loss applies to the 10 m that end at it. From 0 to 30 m that is 10 * (0.5 + 1 + 1) =
    // 25 kg/m, over 30 m and times 10 for t/ha, about 8.33. Deposition from 30 to 50 m is 10 * (2
    // + 1) = 30 over 20 m, which gives 15, returned as a positive number. In a mixed section the
    // length counts just the segments of the kind asked for, so 0 to 50 m still gives 30 m of
    // detachment.
    const Case cases[] = {
        {"detachment only", true, 0, 30, 25.0f / 30 * 10, 30},
        {"deposition only: the whole section", false, 30, 50, 30.0f / 20 * 10, 20},
        {"mixed: only detachment segments", true, 0, 50, 25.0f / 30 * 10, 30},
        {"mixed: only deposition segments", false, 10, 50, 30.0f / 20 * 10, 20},
        {"section past the rows", true, 60, 80, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float average =
            c.detachment ? r.averageDetachment(c.from, c.to, length) : r.averageDeposition(c.from, c.to, length);
        EXPECT_NEAR(average, c.average, 1e-4);
        EXPECT_NEAR(length, c.length, 1e-4);
    }
}

}  // namespace
