/*
 * Builds the texts for the hillslope window's summary table, segment tables and labels from a
 * project. Values come in metric and are converted only as they are formatted, so switching units
 * means asking for the texts again. The overloads taking a project pick the break list, folder or
 * results and pass them to the overload that does the work. Results have a row for each segment in
 * list order, matching the name rows one to one.
 */
#include "desktop/hillslope/tables/HillslopeTables.h"

#include <QStringList>

#include <algorithm>

#include "desktop/hillslope/fields/DisplayLength.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Directories.h"
#include "engine/config/text/Units.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/hillslope/HillslopeResults.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/hillslope/ProjectPaths.h"

namespace hillslope_tables {

namespace {

constexpr int kLengthQuantity = 0;
constexpr int kTonnesPerHectareQuantity = 2;

QString fixed(float value, int decimals) { return QString::asprintf("%.*f", decimals, static_cast<double>(value)); }

// t/ha as held, or t/acre for an English display.
QString displayAverage(float tonnesPerHectare, bool metric) {
    // The target system is always English (1). For a metric display the source is given as English
    // too, so nothing is converted and the t/ha value passes through.
    return fixed(convertUnits(tonnesPerHectare, metric ? 1 : 0, kTonnesPerHectareQuantity, 1), 2);
}

}  // namespace

std::array<QString, kSummaryRows> summaryTitles(int simulationMode, int climateYears, int simulationYears) {
    // The shorter of the two year counts is shown: a 100-year climate with 30 simulation years
    // gives "30 Year Simulation".
    if (simulationMode == simulation_mode::kContinuous)
        return {QString::asprintf("%d Year Simulation", std::min(climateYears, simulationYears)),
                QStringLiteral("Average Annual Precipitation"), QStringLiteral("Average Annual Runoff"),
                QStringLiteral("Average Annual Soil Loss"), QStringLiteral("Average Annual Sediment Yield")};
    return {QStringLiteral("Single Storm Simulation"), QStringLiteral("Single Storm Precipitation"),
            QStringLiteral("Single Storm Runoff"), QStringLiteral("Single Storm Soil Loss"),
            QStringLiteral("Single Storm Sediment Yield")};
}

std::array<QString, kSummaryRows> summaryTitles(const project& p) {
    const climate* c = p.getClimate();
    // Mode 0 is not the continuous mode, so a project without a climate gets the single storm
    // titles and the year counts play no part.
    if (!c) return summaryTitles(0, 0, p.simulationYears());
    return summaryTitles(c->getSimulationMode(), c->getYears(), p.simulationYears());
}

// These differ from summaryUnits only in trailing blanks, so a change of unit text belongs in
// both.
std::array<QString, 4> summaryUnitsAtSetup(bool metric) {
    if (metric) return {QStringLiteral("mm  "), QStringLiteral("mm  "), QStringLiteral("kg/m2"), QStringLiteral("t/ha")};
    return {QStringLiteral("in"), QStringLiteral("in"), QStringLiteral("ton/A "), QStringLiteral("ton/A")};
}

std::array<QString, 4> summaryUnits(bool metric) {
    if (metric) return {QStringLiteral("mm"), QStringLiteral("mm"), QStringLiteral("kg/m2"), QStringLiteral("t/ha")};
    return {QStringLiteral("in"), QStringLiteral("in"), QStringLiteral("ton/A"), QStringLiteral("ton/A")};
}

// The order matches summaryUnits, so entry i of each belongs to the same table row.
std::array<QString, 4> summaryValues(const project& p, bool metric) {
    return {fixed(p.summaryValue(HillslopeResults::kPrecipitation, metric), 2),
            fixed(p.summaryValue(HillslopeResults::kRunoff, metric), 2),
            fixed(p.summaryValue(HillslopeResults::kSoilLoss, metric), 3),
            fixed(p.summaryValue(HillslopeResults::kSedimentLeaving, metric), 3)};
}

// Returns the project's own list by reference, so it is valid only as long as the project keeps
// that list.
const BreakList& segments(const project& p, SegmentKind kind) {
    return kind == SegmentKind::Soil ? p.soilBreaks() : p.managementBreaks();
}

const std::string& segmentFolder(SegmentKind kind) {
    return kind == SegmentKind::Soil ? gDirectories.soilsDir() : gDirectories.getManagementsDir();
}

// For a file abc in the subfolder corn, the loop copies "corn/" and adds a blank after the slash,
// and the base name completes "corn/ abc". Both slash kinds are handled, so the path need not be
// normalized first.
QString segmentName(const std::string& folder, const std::string& file) {
    std::string shown;
    if (const std::optional<std::string> sub = DatabaseManager::subdirUnder(folder, file)) {
        for (char c : *sub) {
            shown += c;
            if (c == '/' || c == '\\') shown += ' ';
        }
    }
    shown += pathBaseName(file);
    return QString::fromStdString(shown);
}

// The entries are placed by SegmentColumn, so their order must follow that enum. The soil and
// management wordings differ slightly until unitHeaders replaces columns 4 to 8.
std::array<QString, kSegmentColumns> segmentHeadersAtSetup(SegmentKind kind) {
    const bool soils = kind == SegmentKind::Soil;
    return {QString(),
            QString(),
            soils ? QStringLiteral("Soil Name") : QStringLiteral("Management"),
            QString(),
            QStringLiteral("Segment Length (m)"),
            soils ? QStringLiteral("Avg Detachment (t/ha)") : QStringLiteral("Avg. Detachment (t/ha)"),
            QStringLiteral("Detachment Length (m)"),
            soils ? QStringLiteral("Average Deposition (t/ha)") : QStringLiteral("Avg. Deposition (t/ha)"),
            QStringLiteral("Deposition Length (m)")};
}

// Entry 0 belongs to kLengthColumn and the rest follow in column order.
std::array<QString, 5> unitHeaders(bool metric) {
    if (metric)
        return {QStringLiteral("Segment Length (m)"), QStringLiteral("Average Detachment (t/ha)"),
                QStringLiteral("Detachment Length (m)"), QStringLiteral("Average Deposition (t/ha)"),
                QStringLiteral("Deposition Length (m)")};
    return {QStringLiteral("Segment Length (ft)"), QStringLiteral("Average Detachment (t/acre)"),
            QStringLiteral("Detachment Length (ft)"), QStringLiteral("Average Deposition (t/acre)"),
            QStringLiteral("Deposition Length (ft)")};
}

// Gives a row for each segment, without stopping at kMaxSegmentRows; a caller filling a fixed grid
// has to keep to its own row limit.
std::vector<SegmentNameRow> segmentNameRows(const BreakList& list, const std::string& folder, bool metric) {
    std::vector<SegmentNameRow> rows;
    rows.reserve(list.size());
    for (const auto& segment : list)
        rows.push_back({segmentName(folder, segment->file()), hillslope_fields::displayLength(segment->length(), metric)});
    return rows;
}

std::vector<SegmentNameRow> segmentNameRows(const project& p, SegmentKind kind, bool metric) {
    return segmentNameRows(segments(p, kind), segmentFolder(kind), metric);
}

// Segments store only their lengths, so positions down the slope are found by adding them up:
// lengths of 30 and 50 m cover 0 to 30 and 30 to 80. Everything stays in metres until the row is
// formatted.
std::vector<SegmentResultRow> segmentResultRows(const BreakList& list, const HillslopeResults& results, bool metric) {
    std::vector<SegmentResultRow> rows;
    rows.reserve(list.size());
    float start = 0;
    for (const auto& segment : list) {
        const float end = start + segment->length();
        float detachedOver = 0;
        float depositedOver = 0;
        // The last argument is filled by the call with the length the average was taken over, so
        // both calls must come before the row is built.
        const float detachment = results.averageDetachment(start, end, detachedOver);
        const float deposition = results.averageDeposition(start, end, depositedOver);
        rows.push_back({hillslope_fields::displayLength(segment->length(), metric), displayAverage(detachment, metric),
                        hillslope_fields::displayLength(detachedOver, metric), displayAverage(deposition, metric),
                        hillslope_fields::displayLength(depositedOver, metric)});
        // The next segment begins exactly where this one ends, which leaves no gap or overlap
        // between the ranges.
        start = end;
    }
    return rows;
}

std::vector<SegmentResultRow> segmentResultRows(const project& p, SegmentKind kind, bool metric) {
    return segmentResultRows(segments(p, kind), p.results(), metric);
}

// Without a climate the whole text is empty, prefix included; stationLabel does the same.
QString stateLabel(const project& p) {
    const climate* c = p.getClimate();
    return c ? QStringLiteral("State: ") + QString::fromStdString(c->getState()) : QString();
}

QString stationLabel(const project& p) {
    const climate* c = p.getClimate();
    return c ? QStringLiteral("Station: ") + QString::fromStdString(c->getStation()) : QString();
}

// The limit of five applies to lines as typed, blank ones included. For "a", "", "b", "c", "d",
// "e" the result is a, b, c and d: the blank uses up a place and e is beyond the fifth line.
std::vector<std::string> commentLines(const QString& editText) {
    QString text = editText;
    // Without this, lines ending in CR LF would keep the CR, and a blank line would no longer test
    // as empty.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    std::vector<std::string> kept;
    for (int i = 0; i < lines.size() && i < kCommentLines; ++i) {
        if (lines[i].isEmpty()) continue;
        // The cut counts QString characters before the conversion to UTF-8, so a line with
        // accented letters can take more than 255 bytes. The newline is added after the cut and
        // comes on top of the limit.
        kept.push_back(lines[i].left(kCommentLineLength).toStdString() + "\n");
    }
    return kept;
}

}  // namespace hillslope_tables
