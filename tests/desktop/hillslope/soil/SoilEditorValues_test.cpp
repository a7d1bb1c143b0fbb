// The soil editor's plain parts: unit conversions and labels, the layer grid's
// rows, checks and storing, and the form's values taken into a soil.

#include <gtest/gtest.h>

#include <cmath>

#include "desktop/hillslope/soil/SoilEditValues.h"
#include "desktop/hillslope/soil/SoilLayerTable.h"
#include "engine/inputs/Soil.h"

namespace {

using soil_edit::SoilQuantity;
using Rows = SoilLayerTable::Rows;

TEST(SoilEditValues, ConvertsEachQuantityBothWays) {
    struct Case {
        SoilQuantity q;
        float metric;
        float english;
        const char* metricLabel;
        const char* englishLabel;
    };
    const Case cases[] = {
        {SoilQuantity::Interrill, 5200000.0f, 4.77171f, "(Kg*s/m**4)", "(lb*s/in**4)"},
        {SoilQuantity::Rill, 0.0091f, 0.00277368f, "(s/m)", "(s/ft)"},
        {SoilQuantity::Shear, 2.8f, 0.0584792f, "(Pa)", "(lb/ft**2)"},
        {SoilQuantity::Conductivity, 25.4f, 1.0f, "(mm/h)", "(in/h)"},
        {SoilQuantity::Depth, 199.898f, 7.87f, "(mm)", "(in)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metricLabel);
        // The tolerance is relative because the quantities lie far apart: 5200000 may be off by
        // 520, 0.0091 by 0.00000091.
        EXPECT_NEAR(soil_edit::toEnglish(c.q, c.metric), c.english, std::abs(c.english) * 1e-4);
        EXPECT_NEAR(soil_edit::toMetric(c.q, c.english), c.metric, std::abs(c.metric) * 1e-4);
        EXPECT_STREQ(soil_edit::unitLabel(c.q, false), c.metricLabel);
        EXPECT_STREQ(soil_edit::unitLabel(c.q, true), c.englishLabel);
    }
}

// The last argument gives the direction, true for metric to English. So 14.5 mm/h becomes 14.5 /
// 25.4 = 0.570866, shown as 0.5709, while 1 in/h becomes 25.4 mm/h.
TEST(SoilEditValues, ShownTextsConvertInFourDigitsAndEmptyStaysEmpty) {
    EXPECT_EQ(soil_edit::convertShown("1", SoilQuantity::Conductivity, false), "25.4");
    EXPECT_EQ(soil_edit::convertShown("14.5", SoilQuantity::Conductivity, true), "0.5709");
    EXPECT_EQ(soil_edit::convertShown("5.2e+06", SoilQuantity::Interrill, true), "4.772");
    EXPECT_EQ(soil_edit::convertShown("", SoilQuantity::Shear, true), "");
}

TEST(SoilEditValues, RestrictingLabelAndTitle) {
    EXPECT_STREQ(soil_edit::restrictingValueLabel(7778), "Bedrock Thickness(mm)");
    EXPECT_STREQ(soil_edit::restrictingValueLabel(2006), "Anisotrophy Ratio");
    EXPECT_EQ(soil_edit::editorTitle(nullptr, "/d/soils"), "Soil Database Editor");
    soil s;
    s.setPath("/d/soils/sub/a.sol");
    // A soil in a subfolder keeps sub/ in its title. Outside the given folder the title falls back
    // to the bare file name, while listNameOf has no name to give and returns nullopt, which a
    // caller has to handle.
    EXPECT_EQ(soil_edit::editorTitle(&s, "/d/soils"), "Soil Database Editor: sub/a.sol");
    EXPECT_EQ(soil_edit::listNameOf("/d/soils/sub/a.sol", "/d/soils"), "sub/a");
    EXPECT_EQ(soil_edit::listNameOf("/elsewhere/a.sol", "/d/soils"), std::nullopt);
    s.setPath("/elsewhere/b.sol");
    EXPECT_EQ(soil_edit::editorTitle(&s, "/d/soils"), "Soil Database Editor: b.sol");
}

TEST(SoilEditValues, FormValuesStoreInMetricAndClearAnUnusedRestrictingLayer) {
    soil s;
    soil_edit::SoilFormValues v;
    v.texture = "loam";
    v.albedo = 0.2f;
    v.saturationPercent = 75;
    v.interrill = 0;  // the model calculates it
    v.rill = 0.00277368f;
    v.shear = 0.0584792f;
    v.conductivity = 1;
    v.red = 10, v.green = 20, v.blue = 30;
    v.restricting = false;
    v.rockType = 5;
    // True says that the form holds English units, so conductivity 1 in/h is stored as 25.4 mm/h.
    // The colour is packed with red highest: 10 * 65536 + 20 * 256 + 30 = 660510. Rock type 5 is
    // dropped because restricting is false.
    soil_edit::storeFormValues(v, true, s);
    EXPECT_FLOAT_EQ(s.getInitialSaturation(), 0.75f);
    EXPECT_EQ(s.getInterrillErodibility(), 0.0f);
    EXPECT_NEAR(s.getRillErodibility(), 0.0091f, 1e-6);
    EXPECT_NEAR(s.getCriticalShear(), 2.8f, 1e-4);
    EXPECT_FLOAT_EQ(s.getEffectiveConductivity(), 25.4f);
    EXPECT_EQ(s.getColor(), 10 * 65536 + 20 * 256 + 30);
    EXPECT_EQ(s.getRestrictingInUse(), 0);
    EXPECT_EQ(s.getRestrictingKind(), 0);

    v.restricting = true;
    v.restrictingKsat = 0.5f;
    soil_edit::storeFormValues(v, false, s);
    EXPECT_EQ(s.getRestrictingInUse(), 1);
    EXPECT_EQ(s.getRestrictingKind(), 5);
    EXPECT_FLOAT_EQ(s.getRestrictingValue(), 25.0f);
    EXPECT_FLOAT_EQ(s.getEffectiveConductivity(), 1.0f);
}

Rows rows(std::initializer_list<SoilLayerTable::Row> typed) {
    Rows r(typed);
    // Added rows hold six empty cells, but a typed row keeps its own length: {"abc"} stays one
    // cell long, so layerCount must not rely on cells after the depth.
    r.resize(SoilLayerTable::kMaxLayers, SoilLayerTable::Row(6));
    return r;
}

TEST(SoilLayerTable, LayersEndAtTheFirstRowWithoutDepth) {
    Rows r = rows({{"100", "40", "20", "2", "15", "1"},
                   {"200", "40", "20", "2", "15", "1"},
                   {"300", "40", "20", "2", "15", "1"},
                   {"", "40", "20", "2", "15", "1"},
                   {"500", "40", "20", "0", "15", "1"}});
    // Row 5 and the rows filled here have a readable depth, to show that the count stops at the
    // gap in row 4 and does not resume after it.
    for (std::size_t i = 5; i < r.size(); ++i) r[i] = {"900", "1", "1", "1", "1", "1"};
    EXPECT_EQ(SoilLayerTable::layerCount(r), 3);
    // Organic matter 0 below the last layer is not checked.
    EXPECT_FALSE(SoilLayerTable::organicTooLow(r));
    EXPECT_EQ(SoilLayerTable::layerCount(rows({{"abc"}})), 0);
}

TEST(SoilLayerTable, OrganicMatterBelowTheLeastIsRefused) {
    struct Case {
        const char* organic;
        bool refused;
    };
    const Case cases[] = {{"0", true}, {"0.00000005", true}, {"0.0000002", false}, {"", false}, {"x", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.organic);
        // The first row passes with 2, so the answer rests on the second: 0.00000005 lies below
        // the limit of 0.0000001, 0.0000002 above it. An empty or unreadable cell is not refused
        // here.
        const Rows r = rows({{"100", "40", "20", "2", "15", "1"}, {"200", "40", "20", c.organic, "15", "1"}});
        EXPECT_EQ(SoilLayerTable::organicTooLow(r), c.refused);
    }
}

TEST(SoilLayerTable, StoringTakesTheRowAboveForUnreadableCellsAndRoundsEnglishDepths) {
    soil s;
    s.setVersion(95, 7);
    const Rows r = rows({{"7.87", "x", "20", "2.5", "15", "1"}, {"15.75", "42", "", "1", "abc", "3"}});
    // Typed inches are converted and rounded to four digits: 7.87 * 25.4 = 199.898 becomes 199.9.
    // In layer 2 the empty clay takes 20 and the unreadable abc takes 15 from the row above. The x
    // in layer 1 has no row above it and becomes 0.
    SoilLayerTable::storeLayers(r, true, s);
    ASSERT_EQ(s.getLayerCount(), 2);
    EXPECT_FLOAT_EQ(s.getLayerDepth(1), 199.9f);
    EXPECT_FLOAT_EQ(s.getLayerDepth(2), 400.0f);  // 400.05 in four digits
    EXPECT_EQ(s.getLayerSand(1), 0.0f);
    EXPECT_EQ(s.getLayerSand(2), 42.0f);
    EXPECT_EQ(s.getLayerClay(2), 20.0f);
    EXPECT_EQ(s.getLayerCec(2), 15.0f);
}

// The column count includes the leading layer number, which the rows of cells leave out: 7777 has
// 11 columns here and rows of 10 cells in the test below.
TEST(SoilLayerTable, ColumnsFollowTheLayout) {
    struct Case {
        int major;
        int columns;
        const char* last;
    };
    const Case cases[] = {{95, 7, "Rock(%)"}, {2006, 7, "Rock(%)"}, {7777, 11, "WiltPt(mm/mm)"},
                          {7778, 12, "Anistrophy Ratio"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.major);
        EXPECT_EQ(SoilLayerTable::columnCount(c.major), c.columns);
        const auto h = SoilLayerTable::headers(c.major, false);
        ASSERT_EQ(static_cast<int>(h.size()), c.columns);
        EXPECT_EQ(h.front(), "Layer");
        EXPECT_EQ(h[1], "Depth(mm)");
        EXPECT_EQ(h.back(), c.last);
    }
    EXPECT_EQ(SoilLayerTable::headers(95, true)[1], "Depth(in)");
}

TEST(SoilLayerTable, RowsOfASoilUseTheCellFormats) {
    soil s;
    s.setVersion(7777, 0);
    s.setLayerCount(2);
    s.setLayer10(1, 199.9f, 12.5f, 18.25f, 3.2f, 14, 2, 1.32f, 22.5f, 0.31f, 0.14f);
    s.setLayer10(2, 600, 6.8f, 22, 1.4f, 12, 4, 1.45f, 26, 0.33f, 0.17f);
    const Rows r = SoilLayerTable::rowsOf(s);
    ASSERT_EQ(r.size(), 10u);
    // Clay 18.25 is exact in binary, so rounding to one decimal is a tie that goes to the even
    // digit: 18.2, not 18.3.
    EXPECT_EQ(r[0], (SoilLayerTable::Row{"199.9", "12.5", "18.2", "3.200", "14.0", "2.0", "1.32", "22.5", "0.31",
                                         "0.14"}));
    EXPECT_EQ(r[1][0], "600");
    EXPECT_EQ(r[2], SoilLayerTable::Row(10));
    Rows converted = r;
    // Depths alone are converted: 199.9 / 25.4 = 7.87008 is shown as 7.87, and 600 / 25.4 = 23.622
    // as 23.62.
    SoilLayerTable::convertDepths(converted, 2, true);
    EXPECT_EQ(converted[0][0], "7.87");
    EXPECT_EQ(converted[1][0], "23.62");
}

}  // namespace
