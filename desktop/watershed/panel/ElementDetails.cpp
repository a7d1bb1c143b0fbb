/*
 * Turns the element picked on the map into display strings, keeping nothing between calls. The
 * hillslope, channel and impoundment pointers are tested in that order and the first one set
 * decides where the figures come from; the type code is not consulted. Lengths are held in metres
 * and converted here, while result values are requested with the metric flag and printed as they
 * come, so captions and values must use the same flag. Section and result rows begin with a blank
 * one, which leaves a gap under the size row.
 */
#include "desktop/watershed/panel/ElementDetails.h"

#include "desktop/common/Units.h"
#include "desktop/watershed/panel/SidePanelElement.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/OutletResult.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Format.h"

using trov::strprintf;

namespace element_details {

namespace {

constexpr int kLastRow = kGridRows - 1;

float shownLength(float metres, bool metric) { return metric ? metres : metersToFeet(metres); }
const char* lengthUnit(bool metric) { return metric ? "(m)" : "(ft)"; }

// One row per section, name with the unit, length.
std::vector<Row> sectionRows(const BreakList& sections, bool metric) {
    std::vector<Row> rows{Row{}};  // the first table row stays empty
    for (const auto& s : sections) {
        // The count includes the blank row. With grid rows 2 to 32 free, the list stops at 31
        // entries: the blank and 30 sections. Later sections are dropped.
        if (kFirstTableRow + static_cast<int>(rows.size()) > kLastRow) break;
        rows.emplace_back(strprintf("%s %s", s->name().c_str(), lengthUnit(metric)),
                          strprintf("%0.1f", shownLength(s->length(), metric)));
    }
    return rows;
}

// A channel has one length for its whole reach, so it gets a single row where a hillslope gets one
// per section.
std::vector<Row> channelRow(const std::string& name, const WsChannel& c, bool metric) {
    return {Row{}, Row{strprintf("%s %s", name.c_str(), lengthUnit(metric)),
                       strprintf("%0.1f", shownLength(c.length(), metric))}};
}

std::vector<Row> hillslopeResults(const WsHillslope& h, bool metric) {
    const auto twoPlaces = [&](int code) { return strprintf("%.2f", h.summaryValue(code, metric)); };
    const auto threePlaces = [&](int code) { return strprintf("%.3f", h.summaryValue(code, metric)); };
    return {Row{},
            {metric ? "Precipitation (mm/yr)" : "Precipitation (in/yr)", twoPlaces(WsHillslope::kPrecipitation)},
            {metric ? "Runoff (m^3/yr)" : "Runoff (ft^3/yr)", twoPlaces(WsHillslope::kRunoff)},
            {metric ? "Soil Loss (kg/yr)" : "Soil Loss (Ton/yr)", threePlaces(WsHillslope::kSoilLoss)},
            {metric ? "Sediment Yield (kg/yr)" : "Sediment Yield (Ton/yr)", threePlaces(WsHillslope::kSedimentYield)}};
}

// outletOf doubles as a switch: null ends the table after discharge and sediment, while a net adds
// four figures read from the net itself, not from the element.
std::vector<Row> flowResults(float discharge, float sediment, const ProjectNet* outletOf, bool metric) {
    std::vector<Row> rows{Row{},
                          {metric ? "Discharge Vol (m^3/yr)" : "Discharge Vol (ft^3/yr)", strprintf("%.2f", discharge)},
                          {metric ? "Sediment Yield (tonne/yr)" : "Sediment Yield (ton/yr)",
                           strprintf("%.2f", sediment)}};
    if (!outletOf) return rows;
    const auto value = [&](int code) { return strprintf("%.2f", outletOf->summaryValue(code, metric)); };
    using namespace outlet_result;
    rows.emplace_back(metric ? "Sediment Yield (T/ha/yr)" : "Sediment Yield (T/A/yr)", value(kSedimentYieldPerArea));
    rows.emplace_back(metric ? "Contributing Area (ha)" : "Contributing Area (A)", value(kContributingArea));
    rows.emplace_back("Sediment Delivery Ratio", value(kSedimentDeliveryRatio));
    rows.emplace_back(
        metric ? "Precip vol in Contributing Area (m^3/yr)" : "Precip vol in Contributing Area (ft^3/yr)",
        value(kPrecipitationVolume));
    return rows;
}

// A pivot has none of the three pointers set and falls through to an empty list, without even the
// blank row.
std::vector<Row> resultRows(const SidePanelElement& e, bool metric) {
    if (e.hillslope) return hillslopeResults(*e.hillslope, metric);
    if (e.channel)
        return flowResults(e.channel->summaryValue(WsChannel::kDischargeVolume, metric),
                           e.channel->summaryValue(WsChannel::kSedimentYield, metric),
                           e.outlet ? &e.channel->owner() : nullptr, metric);
    if (e.impoundment)
        return flowResults(e.impoundment->resultValue(WsImpoundment::kDischargeVolume, metric),
                           e.impoundment->resultValue(WsImpoundment::kSedimentYield, metric),
                           e.outlet ? &e.impoundment->owner() : nullptr, metric);
    return {};
}

}  // namespace

SizeRow sizeRow(const SidePanelElement* e, bool metric) {
    SizeRow size;
    if (!e) return size;
    if (e->hillslope) {
        const WsHillslope& h = *e->hillslope;
        const float length = h.height(), width = h.base();
        // A hectare is 10000 square metres: 100 m by 50 m gives 0.5, shown as "0.5000 ha (100.0m x
        // 50.0m)". The acres are converted from this figure, so it is needed in both unit systems.
        const float hectares = width * length / 10000.0f;
        size.header = e->definitionName;
        size.row = metric ? Row{"Area (ha)", strprintf("%0.4f ha (%0.1fm x %0.1fm)", hectares, length, width)}
                          : Row{"Area (A)", strprintf("%0.4f A (%0.1fft x %0.1fft)", units::toAcres(hectares),
                                                      metersToFeet(length), metersToFeet(width))};
    } else if (e->channel) {
        const WsChannel& c = *e->channel;
        // The size header stays empty for a channel; the name goes into the row instead, so a
        // definition "Ditch" with label "3" reads "Ditch_3".
        size.row = {e->definitionName + "_" + e->label,
                    metric ? strprintf("Size (%0.1fm x %0.1fm)", c.length(), c.width())
                           : strprintf("Size (%0.1fft x %0.1fft)", metersToFeet(c.length()), metersToFeet(c.width()))};
    } else if (e->impoundment) {
        size.row = {e->definitionName + "_" + e->label, ""};
    }
    return size;
}

TableTexts tableTexts(const SidePanelElement* element, Table table, bool metric) {
    // Stands in for a null element, so the code below can test its pointers without a null check.
    // All of them are null, which leaves just the table's header.
    static const SidePanelElement kNone;
    const SidePanelElement& e = element ? *element : kNone;
    // Null for channels, impoundments and pivots, but also for a hillslope without a project,
    // whose section tables then have no rows.
    const project* p = e.hillslope ? e.hillslope->getProject() : nullptr;
    switch (table) {
        case Table::Managements: {
            TableTexts t{"Management", {}};
            if (p) t.rows = sectionRows(p->managementBreaks(), metric);
            // A channel's Manage row names its management, the Soils row its soil.
            else if (e.channel) t.rows = channelRow(e.channel->definitionText().value_or(""), *e.channel, metric);
            return t;
        }
        case Table::Soils: {
            TableTexts t{"Soils", {}};
            if (p) t.rows = sectionRows(p->soilBreaks(), metric);
            else if (e.channel) t.rows = channelRow(e.channel->soilName(), *e.channel, metric);
            return t;
        }
        case Table::Results: return {"Results", resultRows(e, metric)};
    }
    return {};
}

// Discharge and sediment come from the outlet element, the contributing area from the net that
// owns it. An element with neither channel nor impoundment gives three lines of 0.00.
std::array<std::string, 3> briefResultLines(const SidePanelElement& outlet, bool metric) {
    const char* volume = metric ? "m^3/yr" : "ft^3/yr";
    const char* area = metric ? "ha" : "A";
    const char* sediment = metric ? "tonne/yr" : "ton/yr";
    if (outlet.channel) {
        const WsChannel& c = *outlet.channel;
        return {strprintf("Discharge Volume:  \t%.2f %s", c.summaryValue(WsChannel::kDischargeVolume, metric), volume),
                strprintf("Contributing Area:\t%.2f %s", c.owner().summaryValue(outlet_result::kContributingArea, metric), area),
                strprintf("Sediment Yield:   \t%.2f %s", c.summaryValue(WsChannel::kSedimentYield, metric), sediment)};
    }
    const WsImpoundment* i = outlet.impoundment;
    const float discharge = i ? i->resultValue(WsImpoundment::kDischargeVolume, metric) : 0.0f;
    const float contributing = i ? i->owner().summaryValue(outlet_result::kContributingArea, metric) : 0.0f;
    const float yield = i ? i->resultValue(WsImpoundment::kSedimentYield, metric) : 0.0f;
    return {strprintf("Discharge Volume  \t%.2f %s", discharge, volume),
            strprintf("Contributing Area\t%.2f %s", contributing, area),
            strprintf("Sediment Yield   \t%.2f %s", yield, sediment)};
}

}  // namespace element_details
