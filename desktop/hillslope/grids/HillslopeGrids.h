#pragma once
// The hillslope window's result grids: building the summary, soil and
// management grids, writing the segment names, lengths and a run's results
// into their models, and switching their unit texts. The texts come from
// HillslopeTables; the section grids and the window call these.

#include <QIcon>

#include "desktop/hillslope/grids/HillslopeGridColours.h"
#include "desktop/hillslope/grids/HillslopeResultGrids.h"
#include "desktop/hillslope/tables/HillslopeTables.h"

class project;

namespace hillslope_grids {

using hillslope_tables::SegmentKind;

inline constexpr int kHeaderRowHeight = 50;
// Widths of columns 0 to 8 of the segment grids.
inline constexpr int kSegmentColumnWidths[hillslope_tables::kSegmentColumns] = {35, 25, 250, 30, 140,
                                                                                140, 140, 140, 140};

// What the panel below the drawing holds beside a section grid's own height.
inline constexpr int kSectionPanelMargin = 45;
// Sections a section grid shows at the panel's first height.
inline constexpr int kSectionsShown = 4;

// The height of the panel below the drawing at which a section grid shows its
// header row and that many sections (a horizontal scroll bar included).
int sectionPanelHeight(const HillslopeSegmentGrid& grid, int sections = kSectionsShown);
// The result columns of a section grid with that many pixels for its columns:
// 50 pixels each in a narrow grid, else a fifth of what the first four columns leave.
int resultColumnWidth(int gridWidth);
// Makes the result columns (4 to 8) of a section grid share the grid's width by
// that rule, each at least as wide as its header needs;
// the name column (250 pixels at most) gives up what its names do not need.
void fitSectionColumns(HillslopeSegmentGrid& grid);

// The summary grid: 5 x 3, row 0 fixed, read-only, titles from the project's
// climate, the set-up units, and a value column as wide as "88888888".
void setupSummaryGrid(HillslopeSummaryGrid& grid, const project& p, bool metric);
// Rewrites the row titles (the "Value"/"Units" headers are the model's own).
void setSummaryTitles(HillslopeSummaryGrid& grid, const project& p);

// The icon of the edit column when the view gives none of its own.
QIcon defaultEditIcon();

// A soil or management grid: 11 x 9, one fixed row and column, a 50 pixel
// header row of wrapping set-up headers, the row numbers, green file-choice
// cells, the edit icon, read-only cells, the column widths; then the names.
void setupSegmentGrid(HillslopeSegmentGrid& grid, const project& p, SegmentKind kind, bool metric,
                      const QIcon& editIcon = defaultEditIcon());
void setupSoilGrid(HillslopeSegmentGrid& grid, const project& p, bool metric,
                   const QIcon& editIcon = defaultEditIcon());
void setupManagementGrid(HillslopeSegmentGrid& grid, const project& p, bool metric,
                         const QIcon& editIcon = defaultEditIcon());
// Rewrites the name and length of each segment's row (rows 1 to 10 only) and
// empties the row after the last segment (what a removed segment left).
void fillSegmentNames(HillslopeSegmentGrid& grid, const project& p, SegmentKind kind, bool metric);
void fillSoilNames(HillslopeSegmentGrid& grid, const project& p, bool metric);
void fillManagementNames(HillslopeSegmentGrid& grid, const project& p, bool metric);

// The unit texts of the summary and, when results are available, the run's
// values in all three grids (the loss summary and plot output read again).
void showResults(HillslopeSummaryGrid& summary, HillslopeSegmentGrid& soils, HillslopeSegmentGrid& managements,
                 project& p, bool metric, bool resultsAvailable);
// The same in two steps: the summary (reading the loss summary when results are
// available), then the run's values of the section grids.
void showSummaryResults(HillslopeSummaryGrid& summary, project& p, bool metric, bool resultsAvailable);
void showSectionResults(HillslopeSegmentGrid& soils, HillslopeSegmentGrid& managements, const project& p, bool metric);
// Empties the values of a run in all three grids (the units and lengths stay).
void clearRunValues(HillslopeSummaryGrid& summary, HillslopeSegmentGrid& soils, HillslopeSegmentGrid& managements);

// Rewrites the segment lengths of both grids in the display units and sets
// their unit headers.
void refreshSegmentLengths(HillslopeSegmentGrid& soils, HillslopeSegmentGrid& managements, const project& p,
                           bool metric);

}  // namespace hillslope_grids
