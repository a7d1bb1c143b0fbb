/*
 * Checks how a map layer's legend divides its values into at most five coloured, labelled classes
 * and writes them to a panel. Depending on the layer's settings, buildClasses computes equal
 * classes from the largest value or takes the stored limits, whose labels are converted to the
 * panel's units. A recording panel logs the calls in order. The legend takes its settings from the
 * global configuration, so the fixture installs one before each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/map/drawing/MapLayerLegend1.h"
#include "desktop/map/drawing/MapLegendPanel.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Format.h"
#include "support/TestSupport.h"

namespace {

// Has the side panel's four operations; records what the legend writes.
struct RecordingPanel {
    bool isMetric() const { return metric; }
    void setGridRowCount(int rows) { calls.push_back("rows " + std::to_string(rows)); }
    bool selectLegendRow(int row, unsigned colour, std::string_view text, bool unique) {
        // The view is copied into a string because %s needs a terminated text.
        calls.push_back(trov::strprintf("row %d %06X [%s] %d", row, colour, std::string(text).c_str(), unique));
        return true;
    }
    void redrawGrid() { calls.push_back("redraw"); }
    bool metric = true;
    std::vector<std::string> calls;
};

class MapLayerLegendTest : public testing::Test {
protected:
    void SetUp() override { gConfiguration = &config; }
    // Runs before the config member is destroyed, so the global pointer never outlives it.
    void TearDown() override { gConfiguration = nullptr; }
    void storeClasses(int layer, std::vector<float> lows, std::vector<float> highs) {
        // False selects the stored limits; the tests that pass true get classes computed from the
        // largest value.
        config.setLegendUserClasses(layer, false);
        config.setLegendClassCount(layer, static_cast<int>(lows.size()));
        config.setShadingClasses(layer, lows, highs);
    }

    // Declared before config, which is built from its path and is destroyed first.
    testing_support::TempDir dir;
    Configuration config{dir.str()};
};

TEST_F(MapLayerLegendTest, EqualClassesHaveARoundWidthAndAtMostFive) {
    struct Case {
        float max;
        int width, count;
    };
    MapLayerLegend1 legend(0);
    for (const Case& c : {Case{0.8f, 1, 1}, Case{0, 1, 1}, Case{-3, 1, 1}, Case{1.5f, 1, 2}, Case{5.5f, 2, 3},
                          Case{37, 10, 4}, Case{75, 20, 4}, Case{99, 20, 5}, Case{999, 200, 5}, Case{12345, 10000, 2},
                          Case{5.0f, 1, 5}, Case{5.2f, 2, 3}, Case{3e9f, 1, 5}}) {
        // The expected widths are 1 or 2 times a power of ten: 5.5 would need six classes of 1, so
        // it gets three of 2, and 12345 gets two of 10000. The 3e9 is beyond a 32-bit int and ends
        // at width 1 with five classes.
        legend.computeEqualClasses(c.max);
        EXPECT_EQ(legend.getClassWidth(), c.width) << c.max;
        EXPECT_EQ(legend.getClassCount(), c.count) << c.max;
    }
}

TEST_F(MapLayerLegendTest, DynamicClassesShadeTheLayerColourFromNearWhite) {
    config.setLegendColor(1, 0x0000FF);  // red
    config.setLegendUserClasses(1, true);
    MapLayerLegend1 legend(1);
    legend.buildClasses(nullptr, 3.5f);
    ASSERT_EQ(legend.getClassCount(), 4);
    EXPECT_TRUE(legend.isDynamicShading());
    // Colours are 0xBBGGRR. With four classes the blue and green channels fall by 0x40 a class,
    // and the last class has the layer's colour itself.
    const std::vector<int> shades = {0xC0C0FF, 0x8080FF, 0x4040FF, 0x0000FF};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(legend.getClassColour(k), shades[static_cast<size_t>(k)]) << k;
        EXPECT_FLOAT_EQ(legend.getClassLower(k), static_cast<float>(k));
        EXPECT_FLOAT_EQ(legend.getClassUpper(k), static_cast<float>(k + 1));
    }
    // Each limit fills eight characters, the lower aligned right and the upper aligned left.
    EXPECT_EQ(legend.getClassLabel(0), "    0.00 - 1.00    ");
    // A rebuild frees the labels of the classes it no longer has.
    legend.buildClasses(nullptr, 0.5f);
    EXPECT_EQ(legend.getClassCount(), 1);
    EXPECT_EQ(legend.getClassLabel(1), "");
    EXPECT_EQ(legend.getClassColour(0), 0x0000FF);
}

TEST_F(MapLayerLegendTest, StoredClassesAreShownInTheUnitsOfThePanel) {
    storeClasses(0, {0, 10}, {10, 20});
    storeClasses(2, {0, 10}, {10, 20});
    RecordingPanel panel;
    panel.metric = false;
    LegendPanelFor<RecordingPanel> english(panel);
    MapLayerLegend1 soilLoss(0), runoff(2);
    // Layer 0 scales by about 1.102 and layer 2 by about 35.336, so an upper limit of 10 reads
    // 11.02 or 353.36. The largest value passed to buildClasses, 999, does not affect stored
    // classes.
    soilLoss.buildClasses(&english, 999);
    EXPECT_FALSE(soilLoss.isDynamicShading());
    ASSERT_EQ(soilLoss.getClassCount(), 2);
    EXPECT_EQ(soilLoss.getClassLabel(0), "    0.00 - 11.02   ");
    EXPECT_EQ(soilLoss.getClassLabel(1), "   11.02 - 22.05   ");
    runoff.buildClasses(&english, 999);
    EXPECT_EQ(runoff.getClassLabel(0), "    0.00 - 353.36  ");
    // Metric, or without a panel, as stored.
    panel.metric = true;
    runoff.buildClasses(&english, 999);
    EXPECT_EQ(runoff.getClassLabel(1), "   10.00 - 20.00   ");
    soilLoss.buildClasses(nullptr, 999);
    EXPECT_EQ(soilLoss.getClassLabel(1), "   10.00 - 20.00   ");
    // Computed classes are already in display units.
    config.setLegendUserClasses(0, true);
    panel.metric = false;
    // 37 gives four classes of width 10; a conversion would have turned the last lower limit, 30,
    // into 33.07.
    soilLoss.buildClasses(&english, 37);
    EXPECT_EQ(soilLoss.getClassLabel(3), "   30.00 - 40.00   ");
}

TEST_F(MapLayerLegendTest, ANegativeLimitHasNoText) {
    storeClasses(1, {-5}, {0});
    MapLayerLegend1 legend(1);
    legend.buildClasses(nullptr, 10);
    // The negative limit loses its padding as well as its number.
    EXPECT_EQ(legend.getClassLabel(0), " - 0.00    ");
}

TEST_F(MapLayerLegendTest, TheRowsGoIntoThePanelUnderItsHeader) {
    config.setLegendColor(2, 0xFF0000);  // blue
    config.setLegendUserClasses(2, true);
    RecordingPanel panel;
    LegendPanelFor<RecordingPanel> rows(panel);
    MapLayerLegend1 legend(2);
    legend.buildClasses(&rows, 1.5f);
    // Two classes need three rows, as row 0 is the header. The row count is set before any row is
    // written, and the redraw comes last.
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"rows 3", "row 1 FF8080 [    0.00 - 1.00    ] 1",
                                                     "row 2 FF0000 [    1.00 - 2.00    ] 1", "redraw"}));
}

TEST_F(MapLayerLegendTest, MoreStoredClassesThanFiveKeepTheFirstFive) {
    storeClasses(0, {0, 1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7});
    MapLayerLegend1 legend(0);
    legend.buildClasses(nullptr, 100);
    EXPECT_EQ(legend.getClassCount(), 5);
    // The classes are cut off, not merged: the last one still ends at 5, although the stored
    // limits go on to 7.
    EXPECT_FLOAT_EQ(legend.getClassUpper(4), 5);
}

TEST_F(MapLayerLegendTest, WithoutAConfigurationTheClassesAreEqualAndRed) {
    gConfiguration = nullptr;
    MapLayerLegend1 legend(0);
    legend.buildClasses(nullptr, 2);
    EXPECT_EQ(legend.getClassCount(), 2);
    EXPECT_EQ(legend.getClassColour(1), 0x0000FF);
}

}  // namespace
