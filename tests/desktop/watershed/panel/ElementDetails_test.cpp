// The texts of the details grid and of the brief results for the sample
// watershed's hillslopes, channels and impoundment, in both unit systems.

#include <gtest/gtest.h>

#include "tests/desktop/watershed/SidePanelTestSupport.h"
#include "desktop/watershed/panel/ElementDetails.h"

namespace {

using element_details::Row;
using element_details::Table;
using element_details::tableTexts;

// Adds nothing of its own: the tests need only the sample project and the helpers that pick an
// element by name. No panel is built, so the texts are checked without a window.
class ElementDetailsTest : public side_panel_testing::SampleWatershedTest {};

TEST_F(ElementDetailsTest, SizeRowOfEachKindInBothUnits) {
    struct Case {
        SidePanelElement element;
        bool metric;
        std::string header;
        Row row;
    };
    // A hillslope puts its label into the header and its area into the row, while a channel or an
    // impoundment puts its label into the row and leaves the header empty. Acres are hectares
    // times 2.47: 1.2192 ha gives 3.0114.
    const Case cases[] = {
        {hillslope("H1"), true, "uniform-corn-soybean_H1", {"Area (ha)", "1.2192 ha (61.0m x 200.0m)"}},
        {hillslope("H1"), false, "uniform-corn-soybean_H1", {"Area (A)", "3.0114 A (200.0ft x 656.2ft)"}},
        {channel("C1"), true, "", {"ERODED_C1", "Size (200.0m x 2.0m)"}},
        {channel("C1"), false, "", {"ERODED_C1", "Size (656.2ft x 6.6ft)"}},
        {impoundment("I1"), true, "", {"FPOND1_I1", ""}},
        {impoundment("I1"), false, "", {"FPOND1_I1", ""}},
        {SidePanelElement::pivot(), true, "", {}},
    };
    for (const Case& c : cases) {
        const auto size = element_details::sizeRow(&c.element, c.metric);
        EXPECT_EQ(size.header, c.header) << c.element.label << c.metric;
        EXPECT_EQ(size.row, c.row) << c.element.label << c.metric;
    }
    // No element at all gives an empty row, as the pivot does.
    EXPECT_EQ(element_details::sizeRow(nullptr, true).row, Row{});
}

TEST_F(ElementDetailsTest, HillslopeOfHundredByFiftyMetres) {
    WsHillslope& h = *net->findHillslope("H1");
    h.setLength(100);
    h.setWidth(50);
    // The element is made after the new sizes are set. 100 m by 50 m is 5000 square metres, or 0.5
    // ha; times 2.47 that is 1.2350 A, and 100 m is 328.084 ft, shown as 328.1.
    const SidePanelElement e = SidePanelElement::of(h);
    EXPECT_EQ(element_details::sizeRow(&e, true).row.second, "0.5000 ha (100.0m x 50.0m)");
    EXPECT_EQ(element_details::sizeRow(&e, false).row.second, "1.2350 A (328.1ft x 164.0ft)");
}

TEST_F(ElementDetailsTest, SectionTablesOfAHillslopeAndAChannel) {
    const SidePanelElement h1 = hillslope("H1"), c2 = channel("C2");
    const auto soils = tableTexts(&h1, Table::Soils, true);
    EXPECT_EQ(soils.header, "Soils");
    // The first row is blank on purpose: it keeps a line free between the size and the sections in
    // the grid. The unit stands in the name and the length in the second column.
    EXPECT_EQ(soils.rows, (std::vector<Row>{{}, {"Harrowfield silt loam (m)", "61.0"}}));
    const auto manage = tableTexts(&h1, Table::Managements, false);
    EXPECT_EQ(manage.header, "Management");
    EXPECT_EQ(manage.rows, (std::vector<Row>{{}, {"Corn-soybean, chisel and disk, on the contour (ft)", "200.0"}}));

    // For this channel the file names stand where the hillslope shows descriptions.
    EXPECT_EQ(tableTexts(&c2, Table::Soils, true).rows,
              (std::vector<Row>{{}, {"old_quarry_clay_loam.sol (m)", "212.1"}}));
    EXPECT_EQ(tableTexts(&c2, Table::Managements, false).rows,
              (std::vector<Row>{{}, {"brome-pasture.rot (ft)", "696.0"}}));
    const SidePanelElement pond = impoundment("I1");
    // An impoundment has no sections, so not even the blank first row is given.
    EXPECT_TRUE(tableTexts(&pond, Table::Soils, true).rows.empty());
    // The header does not depend on an element, so it is there without one.
    EXPECT_EQ(tableTexts(nullptr, Table::Results, true).header, "Results");
}

TEST_F(ElementDetailsTest, ResultTablesInBothUnitsAndTheOutletRows) {
    // After the hillslope's number come the runoff, the soil loss, a value this table does not
    // show and the sediment yield. The precipitation is not on the line and stays 0.
    net->findHillslope("H1")->readSummaryLine("1 283.0 2000.0 10.0 1000.0");
    net->findChannel("C1")->readSummaryLine("C1 1 1000.0 5.0");
    net->findChannel("C2")->readSummaryLine("C2 2 500.0 2.0");
    // Each outlet value is half its code, 6.5 to 8.0, so a value that lands in the wrong row is
    // noticed.
    for (int code = 13; code <= 16; ++code) net->setOutletValue(code, static_cast<float>(code) / 2);

    const SidePanelElement h1 = hillslope("H1");
    EXPECT_EQ(tableTexts(&h1, Table::Results, true).rows,
              (std::vector<Row>{{},
                                {"Precipitation (mm/yr)", "0.00"},
                                {"Runoff (m^3/yr)", "283.00"},
                                {"Soil Loss (kg/yr)", "2000.000"},
                                {"Sediment Yield (kg/yr)", "1000.000"}}));
    // A cubic foot counts as 0.0283 cubic metres, so 283 gives exactly 10000. Kilograms become
    // tons of 2000 pounds: 2000 kg is about 4409 pounds, or 2.205 tons.
    EXPECT_EQ(tableTexts(&h1, Table::Results, false).rows,
              (std::vector<Row>{{},
                                {"Precipitation (in/yr)", "0.00"},
                                {"Runoff (ft^3/yr)", "10000.00"},
                                {"Soil Loss (Ton/yr)", "2.205"},
                                {"Sediment Yield (Ton/yr)", "1.102"}}));

    const SidePanelElement upper = channel("C2");
    // The two kinds of channel get different tables, so the test first makes sure which one it
    // holds: upstream there are only discharge and yield, at the outlet four more rows.
    ASSERT_FALSE(upper.outlet);
    EXPECT_EQ(tableTexts(&upper, Table::Results, false).rows,
              (std::vector<Row>{{}, {"Discharge Vol (ft^3/yr)", "17667.84"}, {"Sediment Yield (ton/yr)", "2.20"}}));

    const SidePanelElement outlet = channel("C1");
    ASSERT_TRUE(outlet.outlet);
    // The first two values come from the channel's own summary line, the other four from outlet
    // values 13 to 16 in that order.
    EXPECT_EQ(tableTexts(&outlet, Table::Results, true).rows,
              (std::vector<Row>{{},
                                {"Discharge Vol (m^3/yr)", "1000.00"},
                                {"Sediment Yield (tonne/yr)", "5.00"},
                                {"Sediment Yield (T/ha/yr)", "6.50"},
                                {"Contributing Area (ha)", "7.00"},
                                {"Sediment Delivery Ratio", "7.50"},
                                {"Precip vol in Contributing Area (m^3/yr)", "8.00"}}));
    const auto english = tableTexts(&outlet, Table::Results, false).rows;
    // The size is checked before the rows are read by index: the blank row and six values.
    ASSERT_EQ(english.size(), 7u);
    EXPECT_EQ(english[3].first, "Sediment Yield (T/A/yr)");
    EXPECT_EQ(english[4].first, "Contributing Area (A)");
    EXPECT_EQ(english[6].first, "Precip vol in Contributing Area (ft^3/yr)");

    EXPECT_EQ(element_details::briefResultLines(outlet, true),
              (std::array<std::string, 3>{"Discharge Volume:  \t1000.00 m^3/yr", "Contributing Area:\t7.00 ha",
                                          "Sediment Yield:   \t5.00 tonne/yr"}));
    const auto pond = element_details::briefResultLines(impoundment("I1"), false);
    // An impoundment's lines have no colon after the caption, and its discharge and yield are 0.
    EXPECT_EQ(pond[0], "Discharge Volume  \t0.00 ft^3/yr");
    // The number of the area is left open; only the caption and the unit are checked.
    EXPECT_TRUE(pond[1].starts_with("Contributing Area\t")) << pond[1];
    EXPECT_TRUE(pond[1].ends_with(" A")) << pond[1];
    EXPECT_EQ(pond[2], "Sediment Yield   \t0.00 ton/yr");
}

}  // namespace
