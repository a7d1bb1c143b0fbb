/*
 * Turns a watershed project and its last results into the text cells of the summary grid. build
 * sizes the grid with rowCount, then fills it from row 1 downward, pairing a header function with
 * the matching values function for each section. The two must agree column by column, since only
 * their order ties a figure to its caption. A project with pivots takes a shorter path with one
 * section for the fields run on their own. Results come from the project already in the units
 * asked for, while plain dimensions are held in metric and converted here.
 */
#include "desktop/watershed/runs/ShedSummaryTable.h"

#include <filesystem>
#include <string_view>

#include "desktop/common/Units.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/OutletResult.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Format.h"

namespace {

// A missing climate counts as not continuous, so the captions then lose "/yr" and the single storm
// column is used.
bool continuous(const ProjectNet& net) {
    const climate* c = net.getClimate();
    return c && c->isContinuous();
}

// value with that many decimals ("%.Nf").
std::string fixed(int decimals, float value) { return trov::strprintf("%.*f", decimals, static_cast<double>(value)); }

// For dimensions held in metres; results from summaryValue take the unit flag themselves and must
// not pass through here.
float length(float metres, bool metric) { return metric ? metres : units::toFeet(metres); }

// Drops the directory and the last extension only: "runs/north.a.prj" gives "north.a".
std::string stem(std::string_view path) { return std::filesystem::path(std::string(path)).stem().string(); }

using Cells = std::array<std::string, ShedSummaryTable::kColumns>;

using Texts = std::initializer_list<const char*>;

// The texts of a header row in the units asked for, column 1 on; "%s" takes
// "/yr" for a continuous climate.
Cells headerRow(bool metric, bool perYear, Texts metricTexts, Texts englishTexts) {
    // Column 0 stays empty here, as numberRows fills it at the end. At most eight texts fit, for
    // columns 1 to 8.
    Cells cells;
    size_t column = 1;
    for (std::string t : metric ? metricTexts : englishTexts) {
        // Only the first "%s" of a text is replaced. "Length (m)" has none and passes unchanged,
        // while "Soil Loss (kg%s)" becomes "Soil Loss (kg/yr)" or "Soil Loss (kg)".
        if (const size_t at = t.find("%s"); at != std::string::npos) t.replace(at, 2, perYear ? "/yr" : "");
        cells[column++] = std::move(t);
    }
    return cells;
}

// The last caption changes its meaning and not just its unit: a yearly volume over the
// contributing area for a continuous climate, a depth of rain for a single storm. watershedValues
// makes the same choice for column 6.
Cells watershedHeader(bool metric, bool perYear) {
    return headerRow(metric, perYear,
                     {"Contributing Area (ha)", "Discharge Vol (m^3%s)", "Sediment Yield (tonne%s)",
                      "Sediment Yield (T/ha%s)", "Sediment Delivery Ratio",
                      perYear ? "Precip vol in Contributing Area (m^3/yr)" : "Single Storm Precip (mm)"},
                     {"Contributing Area (A)", "Discharge Vol (ft^3%s)", "Sediment Yield (Ton%s)",
                      "Sediment Yield (T/A%s)", "Sediment Delivery Ratio",
                      perYear ? "Precip vol in Contributing Area (ft^3/yr)" : "Single Storm Precip (in)"});
}

Cells hillslopeHeader(bool metric, bool perYear) {
    return headerRow(metric, perYear,
                     {"Hillslopes", "Runoff Vol (m^3%s)", "Soil Loss (kg%s)", "Sediment Dep. (kg%s)",
                      "Sediment Yield (kg%s)", "Field Area (ha)", "Length (m)", "Width (m)"},
                     {"Hillslopes", "Runoff Vol (ft^3%s)", "Soil Loss (ton%s)", "Sediment Dep. (ton%s)",
                      "Sediment Yield (ton%s)", "Field Area (A)", "Length (ft)", "Width (ft)"});
}

// A field run on its own gives values per unit area, so its header says so.
Cells ownRunHeader(bool metric, bool perYear) {
    return headerRow(metric, perYear,
                     {"Hillslopes", "Runoff (mm%s)", "Soil Loss (kg/m^2%s)", "Sediment Yield (t/ha%s)",
                      "Precipitation (mm%s)", "Field Area (ha)", "Length (m)", "Width (m)"},
                     {"Hillslopes", "Runoff (in%s)", "Soil Loss (ton/A%s)", "Sediment Yield (ton/A%s)",
                      "Precipitation (in%s)", "Field Area (A)", "Length (ft)", "Width (ft)"});
}

Cells channelHeader(bool metric, bool perYear) {
    return headerRow(metric, perYear,
                     {"Channels", "Discharge Vol (m^3%s)", "Sediment Yield (tonne%s)", "Length (m)", "Width (m)"},
                     {"Channels", "Discharge Vol (ft^3%s)", "Sediment Yield (Ton%s)", "Length (ft)", "Width (ft)"});
}

Cells impoundmentHeader(bool metric, bool perYear) {
    return headerRow(metric, perYear, {"Impoundments", "Discharge Vol (m^3%s)", "Sediment Yield (tonne%s)"},
                     {"Impoundments", "Discharge Vol (ft^3%s)", "Sediment Yield (Ton%s)"});
}

// The outlet's figures in the order of watershedHeader. For a single storm the precipitation is
// read from the first hillslope and stands for the whole watershed; without a hillslope the cell
// reads "0.0".
Cells watershedValues(const ProjectNet& net, bool u, bool perYear) {
    using namespace outlet_result;
    Cells c;
    c[1] = fixed(2, net.summaryValue(kContributingArea, u));
    c[2] = fixed(0, net.summaryValue(kDischargeVolume, u));
    c[3] = fixed(1, net.summaryValue(kSedimentYield, u));
    c[4] = fixed(1, net.summaryValue(kSedimentYieldPerArea, u));
    c[5] = fixed(3, net.summaryValue(kSedimentDeliveryRatio, u));
    if (perYear)
        c[6] = fixed(0, net.summaryValue(kPrecipitationVolume, u));
    else if (const WsHillslope* first = net.firstHillslope())
        c[6] = fixed(1, first->summaryValue(WsHillslope::kPrecipitation, u));
    else
        c[6] = "0.0";
    return c;
}

// The hillslope's name and its area, length and width, columns 6 to 8.
Cells hillslopeCells(const WsHillslope& h, bool u) {
    Cells c;
    c[1] = h.name() + "-" + stem(h.fileLabel());
    // Height times base in square metres, over 10000, gives hectares: 200 m by 50 m is shown as
    // "1.00". Height appears under Length and base under Width.
    const float hectares = h.height() * h.base() / 10000.0f;
    c[6] = fixed(2, u ? hectares : units::toAcres(hectares));
    c[7] = fixed(2, length(h.height(), u));
    c[8] = fixed(2, length(h.base(), u));
    return c;
}

Cells hillslopeValues(const WsHillslope& h, bool u) {
    Cells c = hillslopeCells(h, u);
    size_t column = 2;
    // The codes are listed in the order of the captions in columns 2 to 5; changing one list means
    // changing the other.
    for (int code : {WsHillslope::kRunoff, WsHillslope::kSoilLoss, WsHillslope::kDeposition, WsHillslope::kSedimentYield})
        c[column++] = fixed(1, h.summaryValue(code, u));
    return c;
}

// Same name and size cells as hillslopeValues, but columns 2 to 5 follow ownRunHeader: there is no
// deposition, and precipitation takes the last of them. Soil loss has three decimals because its
// values per unit area are small.
Cells ownRunValues(const WsHillslope& h, bool u) {
    Cells c = hillslopeCells(h, u);
    c[2] = fixed(1, h.summaryValue(WsHillslope::kRunoff, u));
    c[3] = fixed(3, h.summaryValue(WsHillslope::kSoilLoss, u));
    c[4] = fixed(2, h.summaryValue(WsHillslope::kSedimentYield, u));
    c[5] = fixed(1, h.summaryValue(WsHillslope::kPrecipitation, u));
    return c;
}

// Numbers header and empty rows too, so the figure is the row's place in the grid and not a count
// of elements. Row 0 keeps an empty corner.
void numberRows(std::vector<ShedSummaryRow>& rows) {
    for (size_t row = 1; row < rows.size(); ++row) rows[row].cells[0] = std::to_string(row);
}

// Columns 6 to 8 stay empty, as channelHeader names only five.
Cells channelValues(const WsChannel& ch, bool u) {
    Cells c;
    c[1] = ch.name() + "-" + ch.definitionName();
    c[2] = fixed(1, ch.summaryValue(WsChannel::kDischargeVolume, u));
    c[3] = fixed(1, ch.summaryValue(WsChannel::kSedimentYield, u));
    c[4] = fixed(2, length(ch.length(), u));
    c[5] = fixed(2, length(ch.width(), u));
    return c;
}

Cells impoundmentValues(const WsImpoundment& i, bool u) {
    Cells c;
    c[1] = i.displayLabel() + "-" + i.definition();
    c[2] = fixed(1, i.resultValue(WsImpoundment::kDischargeVolume, u));
    c[3] = fixed(1, i.resultValue(WsImpoundment::kSedimentYield, u));
    return c;
}

}  // namespace

// The sections use nine rows besides the elements: the fixed row, four headers, the outlet values
// and three gaps. The other six of kExtraRows stay empty at the bottom. The counts must cover the
// lists that build walks, since build writes by index and never grows the grid.
int ShedSummaryTable::rowCount(const ProjectNet& net) {
    return net.hillslopeCount() + net.channelCount() + net.impoundmentCount() + kExtraRows;
}

std::vector<ShedSummaryRow> ShedSummaryTable::build(const ProjectNet& net, bool metric) {
    std::vector<ShedSummaryRow> rows(static_cast<size_t>(rowCount(net)));
    const bool perYear = continuous(net);
    // r is the next free row; header and values advance it, and a bare ++r leaves a gap. With 3
    // hillslopes, 1 channel and no impoundment there are 19 rows: outlet header in 1, values in 2,
    // hillslopes from 5 to 7, channel header in 9, channel in 10, impoundment header in 12.
    size_t r = 1;
    const auto header = [&](Cells cells) { rows[r++] = {true, std::move(cells)}; };
    const auto values = [&](Cells cells) { rows[r++] = {false, std::move(cells)}; };
    if (!net.pivots().empty()) {
        // Only the fields that are not run with the watershed have run.
        header(ownRunHeader(metric, perYear));
        // Skipped fields take no row, so those shown follow each other without gaps. The grid
        // keeps its full size, and the rest stays empty.
        for (const auto& h : net.hillslopes())
            if (!h->isRunWithWatershed()) values(ownRunValues(*h, metric));
        numberRows(rows);
        return rows;
    }
    header(watershedHeader(metric, perYear));
    values(watershedValues(net, metric, perYear));
    ++r;
    header(hillslopeHeader(metric, perYear));
    for (const auto& h : net.hillslopes()) values(hillslopeValues(*h, metric));
    ++r;
    header(channelHeader(metric, perYear));
    for (const auto& c : net.channels()) values(channelValues(*c, metric));
    ++r;
    header(impoundmentHeader(metric, perYear));
    for (const auto& i : net.impoundments()) values(impoundmentValues(*i, metric));
    numberRows(rows);
    return rows;
}

std::string ShedSummaryTable::note(const ProjectNet& net) {
    if (net.pivots().empty()) return {};
    return "The watershed itself is not run when it has a center pivot. Shown are the results of the fields "
           "under the pivot, each run on its own.";
}

int ShedSummaryTable::columnWidth(int column, int clientWidth) {
    if (column == 0) return 25;
    if (column == kColumns - 1 && clientWidth >= 961) return clientWidth - 960;
    return 120;
}

std::string ShedSummaryTable::title(const ProjectNet& net) {
    // Without a climate the title ends after the last dash.
    const climate* c = net.getClimate();
    return "Watershed Summary - " + stem(net.path()) + " - " + (c ? c->getStation() : std::string());
}
