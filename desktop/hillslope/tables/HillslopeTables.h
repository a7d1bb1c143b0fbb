#pragma once
// The texts of the hillslope window's result tables and form fields, without
// widgets: the summary's row titles and units, the segment names, lengths and
// results of the soil and management tables, their unit headers, the climate
// labels and the comment lines kept from the comment edit. Values are held in
// metric units and converted here for an English display.

#include <QString>

#include <array>
#include <string>
#include <vector>

#include "engine/projects/hillslope/ProfileBreak.h"

class HillslopeResults;
class project;

namespace hillslope_tables {

// The soil table or the management table: which break list and which data folder.
enum class SegmentKind { Soil, Management };

inline constexpr int kSummaryRows = 5;
inline constexpr int kSummaryColumns = 3;
inline constexpr int kSegmentRows = 11;  // header row and ten segments
inline constexpr int kSegmentColumns = 9;
inline constexpr int kMaxSegmentRows = kSegmentRows - 1;
inline constexpr int kCommentLines = 5;
inline constexpr int kCommentLineLength = 255;

// Columns of the segment tables.
enum SegmentColumn {
    kRowNumberColumn = 0,
    kFileChoiceColumn = 1,
    kNameColumn = 2,
    kEditColumn = 3,
    kLengthColumn = 4,
    kDetachmentColumn = 5,
    kDetachmentLengthColumn = 6,
    kDepositionColumn = 7,
    kDepositionLengthColumn = 8,
};

// ---- summary table ----

// The five titles: the one of cell (0,0), then those of rows 1 to 4 of column 0.
// A continuous climate (mode 1) simulates the smaller of its years and the
// project's simulation years; any other mode is a single storm.
std::array<QString, kSummaryRows> summaryTitles(int simulationMode, int climateYears, int simulationYears);
// The same for the project's climate and simulation years (a single storm without a climate).
std::array<QString, kSummaryRows> summaryTitles(const project& p);

// The units of rows 1 to 4 as the table is first built (some texts end in blanks).
std::array<QString, 4> summaryUnitsAtSetup(bool metric);
// The units of rows 1 to 4 as the results are shown.
std::array<QString, 4> summaryUnits(bool metric);
// The four values of the last run read back by project::readLossSummary:
// precipitation and runoff "%.2f", soil loss and sediment yield "%.3f".
std::array<QString, 4> summaryValues(const project& p, bool metric);

// ---- segment tables ----

// The project's break list of that kind and the data folder its files are shown below.
const BreakList& segments(const project& p, SegmentKind kind);
const std::string& segmentFolder(SegmentKind kind);

// The name shown for a segment file: its subfolder below the folder with a blank
// after every separator, then the file name without extension ("corn/ abc");
// the bare name for a file outside the folder.
QString segmentName(const std::string& folder, const std::string& file);

// The header texts of columns 0 to 8 as the table is first built (empty where none).
std::array<QString, kSegmentColumns> segmentHeadersAtSetup(SegmentKind kind);
// The headers of columns 4 to 8 once the units were switched (both tables alike).
std::array<QString, 5> unitHeaders(bool metric);

// Name and length (display units, "%.1f") of each segment, in order down the slope.
struct SegmentNameRow {
    QString name;
    QString length;
};
std::vector<SegmentNameRow> segmentNameRows(const BreakList& list, const std::string& folder, bool metric);
std::vector<SegmentNameRow> segmentNameRows(const project& p, SegmentKind kind, bool metric);

// Length and the run's averages of each segment: detachment and deposition in
// t/ha or t/acre "%.2f", the lengths they were taken over "%.1f". The averages
// come from the plot rows the results hold (all 0 without rows).
struct SegmentResultRow {
    QString length;
    QString detachment;
    QString detachmentLength;
    QString deposition;
    QString depositionLength;
};
std::vector<SegmentResultRow> segmentResultRows(const BreakList& list, const HillslopeResults& results, bool metric);
std::vector<SegmentResultRow> segmentResultRows(const project& p, SegmentKind kind, bool metric);

// ---- form fields ----

// "State: %s" and "Station: %s" of the project's climate (empty texts without one).
QString stateLabel(const project& p);
QString stationLabel(const project& p);

// The comment lines kept from the edit's text: of its first five lines each one
// that is not empty, cut to 255 characters, as "%s\n"; for project::setComments.
std::vector<std::string> commentLines(const QString& editText);

}  // namespace hillslope_tables
