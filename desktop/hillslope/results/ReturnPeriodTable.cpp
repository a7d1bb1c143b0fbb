/*
 * Turns the event series of a run into formatted return period rows, and those rows into clipboard
 * text and chart points. readReturnPeriodEvents fetches four series for the last element; a
 * ReturnPeriodTable keeps them in metric units, and rows() ranks them anew on each call,
 * converting only as it writes the text. copyText and chartSeries both work from such rows, so
 * they carry the same rounded figures as the table.
 */
#include "desktop/hillslope/results/ReturnPeriodTable.h"

#include <cstdlib>

#include "engine/config/text/Units.h"
#include "engine/projects/hillslope/OfeSummaryFile.h"
#include "platform/core/Format.h"

namespace {

constexpr int kPrecipitation = 0;
constexpr int kRunoff = 1;
constexpr int kPeakRate = 3;
constexpr int kSedimentLeaving = 19;

float perInch(float value, bool english) { return english ? value / 25.4f : value; }

std::vector<float> copyOf(std::span<const float> values) { return {values.begin(), values.end()}; }

}  // namespace

ReturnPeriodEvents readReturnPeriodEvents(const std::string& ofePath) {
    OfeSummaryFile file(ofePath);
    if (!file.isOpen() || file.ofeCount() < 1) return {};
    // Variables are selected before readSelected, and values() is then asked for just these four.
    for (int variable : {kRunoff, kPrecipitation, kPeakRate, kSedimentLeaving}) file.selectVariable(variable);
    file.readSelected();
    // Elements are numbered from 1 here, so the count is also the number of the bottom one.
    const int last = file.ofeCount();
    return {copyOf(file.values(kPrecipitation, last)), copyOf(file.values(kRunoff, last)),
            copyOf(file.values(kPeakRate, last)), copyOf(file.values(kSedimentLeaving, last))};
}

ReturnPeriodTable::ReturnPeriodTable(ReturnPeriodEvents events, int years, float width, float length)
    : events_(std::move(events)), years_(years), width_(width), length_(length) {}

ReturnPeriodTable::Row ReturnPeriodTable::headers(bool english) {
    if (english)
        return {"Return Period (years)", "Daily Runoff Volume (in)", "Daily Sediment Leaving (ton/A)",
                "Daily Peak Rate (in/hr)", "Daily Precipitation (in)"};
    return {"Return Period (years)", "Daily Runoff Volume (mm)", "Daily Sediment Leaving (t/ha)",
            "Daily Peak Rate (mm/hr)", "Daily Precipitation (mm)"};
}

std::vector<ReturnPeriodTable::Row> ReturnPeriodTable::rows(bool english) const {
    using return_periods::returnPeriodValues;
    // Each quantity is ranked on its own, so one row can combine values of different events.
    const auto precipitation = returnPeriodValues(events_.precipitation, periods_, years_);
    const auto runoff = returnPeriodValues(events_.runoff, periods_, years_);
    const auto sediment = returnPeriodValues(events_.sediment, periods_, years_);
    const auto peak = returnPeriodValues(events_.peakRate, periods_, years_);
    // Width cancels out below: 50 kg/m on a profile 20 m wide and 100 m long is 1000 kg on 0.2 ha,
    // or 5 t/ha.
    const float area = width_ * length_ / 10000.0f;  // ha
    const auto text = [](float v) { return trov::strprintf("%.1f", static_cast<double>(v)); };
    std::vector<Row> out;
    for (int i = 0; i < shownCount(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        // kg per metre of width over the whole profile, in tonnes per hectare.
        const float tPerHa = area > 0 ? sediment[at] * width_ / area / 1000.0f : 0.0f;
        Row row;
        row[PeriodColumn] = trov::strprintf("%d", periods_[at]);
        row[RunoffColumn] = text(perInch(runoff[at], english));
        // The helper's flag means metric, the reverse of english.
        row[SedimentColumn] = text(tPerHaForDisplay(tPerHa, !english));
        row[PeakRateColumn] = text(perInch(peak[at], english));
        row[PrecipitationColumn] = text(perInch(precipitation[at], english));
        out.push_back(std::move(row));
    }
    return out;
}

std::string ReturnPeriodTable::copyText(bool english) const {
    const std::vector<Row> body = rows(english);
    if (body.empty()) return {};
    std::string text;
    const auto add = [&text](const Row& row) {
        // The break goes before each line but the first, so the text ends without one.
        if (!text.empty()) text += '\n';
        for (int c = 0; c < kColumns; ++c) {
            if (c > 0) text += '\t';
            text += row[static_cast<std::size_t>(c)];
        }
    };
    add(headers(english));
    for (const Row& row : body) add(row);
    return text;
}

ReturnPeriodSeries chartSeries(const std::vector<ReturnPeriodTable::Row>& rows, int column) {
    ReturnPeriodSeries series{{0.0f}, {0.0f}};
    for (const ReturnPeriodTable::Row& row : rows) {
        // The texts are parsed back, so 12.34 is charted as 12.3. column must lie from 0 to
        // kColumns - 1.
        series.x.push_back(std::strtof(row[ReturnPeriodTable::PeriodColumn].c_str(), nullptr));
        series.y.push_back(std::strtof(row[static_cast<std::size_t>(column)].c_str(), nullptr));
    }
    return series;
}
