#include "desktop/hillslope/grids/HillslopeGrids.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <span>

#include "desktop/hillslope/grids/HillslopeSegmentModel.h"
#include "desktop/hillslope/grids/HillslopeSummaryModel.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/qt/StandardIcons.h"

namespace hillslope_grids {

namespace ht = hillslope_tables;

namespace {

// What the widest of the texts needs in a cell of the grid, its margins included; nothing for none.
int cellWidth(const HillslopeSegmentGrid& grid, const QStringList& texts) {
    const QFontMetrics metrics = grid.fontMetrics();
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest == 0 ? 0 : widest + 16;
}

// A header wraps between its words, never inside one: its column needs its longest word.
int headerWidth(const HillslopeSegmentGrid& grid, int column) {
    return cellWidth(grid, grid.segments().index(0, column).data().toString().split(QLatin1Char(' '),
                                                                                      Qt::SkipEmptyParts));
}

int namesWidth(const HillslopeSegmentGrid& grid) {
    QStringList names;
    for (int row = 1; row < grid.segments().rowCount(); ++row)
        names.push_back(grid.segments().index(row, ht::kNameColumn).data().toString());
    return cellWidth(grid, names);
}

// Sets the headers from firstColumn on, each column made as wide as its header needs.
void writeHeaders(HillslopeSegmentGrid& grid, int firstColumn, std::span<const QString> texts) {
    grid.segments().setHeaders(firstColumn, texts);
    for (int column = firstColumn; column < firstColumn + static_cast<int>(texts.size()); ++column)
        grid.setColumnWidth(column, std::max(grid.columnWidth(column), headerWidth(grid, column)));
}

void writeUnitHeaders(HillslopeSegmentGrid& grid, bool metric) {
    writeHeaders(grid, ht::kLengthColumn, ht::unitHeaders(metric));
}

void writeLengths(HillslopeSegmentGrid& grid, const project& p, SegmentKind kind, bool metric) {
    grid.segments().setLengths(ht::segmentNameRows(p, kind, metric));
    writeUnitHeaders(grid, metric);
}

}  // namespace

int sectionPanelHeight(const HillslopeSegmentGrid& grid, int sections) {
    int height = 2 * grid.frameWidth() + grid.rowHeight(0) + grid.horizontalScrollBar()->sizeHint().height();
    for (int row = 1; row <= sections && row < grid.segments().rowCount(); ++row) height += grid.rowHeight(row);
    return height + kSectionPanelMargin;
}

int resultColumnWidth(int gridWidth) { return gridWidth < 591 ? 50 : (gridWidth - 340) / 5; }

void fitSectionColumns(HillslopeSegmentGrid& grid) {
    // The columns share what the frame and the scroll bar that ten sections need leave.
    const int room = grid.width() - 2 * grid.frameWidth() - grid.verticalScrollBar()->sizeHint().width();
    const int share = resultColumnWidth(room);
    int others = 0;
    for (int c = 0; c < grid.segments().columnCount(); ++c) {
        if (c >= ht::kLengthColumn) grid.setColumnWidth(c, std::max(share, headerWidth(grid, c)));
        if (c != ht::kNameColumn) others += grid.columnWidth(c);
    }
    // The name column gives up what its names do not need, so the others fit where they can.
    const int widest = kSegmentColumnWidths[ht::kNameColumn];
    const int least = std::min(widest, std::max(namesWidth(grid), headerWidth(grid, ht::kNameColumn)));
    grid.setColumnWidth(ht::kNameColumn, std::clamp(room - others, least, widest));
}

void setupSummaryGrid(HillslopeSummaryGrid& grid, const project& p, bool metric) {
    HillslopeSummaryModel& summary = grid.summary();
    setSummaryTitles(grid, p);
    // The value column keeps the width of eight digits, the units column that of either
    // system's widest unit, so a switch of units never wraps one.
    summary.setValues({"88888888", "88888888", "88888888", "88888888"});
    summary.setUnits({"kg/m2  ", "ton/A  ", "t/acre  ", "t/ha  "});
    grid.fitColumns();
    summary.clearValues();
    summary.setUnits(ht::summaryUnitsAtSetup(metric));
}

void setSummaryTitles(HillslopeSummaryGrid& grid, const project& p) { grid.summary().setTitles(ht::summaryTitles(p)); }

QIcon defaultEditIcon() { return trov::qt::standardIcon(*QApplication::style(), QStyle::SP_FileDialogContentsView); }

void setupSegmentGrid(HillslopeSegmentGrid& grid, const project& p, SegmentKind kind, bool metric,
                      const QIcon& editIcon) {
    const HillslopeSegmentModel::Headers headers = ht::segmentHeadersAtSetup(kind);
    grid.segments().setUp(headers, editIcon);
    for (int c = 0; c < ht::kSegmentColumns; ++c) grid.setColumnWidth(c, kSegmentColumnWidths[c]);
    // Header texts wrap inside their taller row.
    grid.setRowHeight(0, kHeaderRowHeight);
    writeHeaders(grid, 0, headers);
    // The headers name the units of the values under them from the start.
    if (!metric) writeUnitHeaders(grid, metric);
    fillSegmentNames(grid, p, kind, metric);
}

void setupSoilGrid(HillslopeSegmentGrid& grid, const project& p, bool metric, const QIcon& editIcon) {
    setupSegmentGrid(grid, p, SegmentKind::Soil, metric, editIcon);
}

void setupManagementGrid(HillslopeSegmentGrid& grid, const project& p, bool metric, const QIcon& editIcon) {
    setupSegmentGrid(grid, p, SegmentKind::Management, metric, editIcon);
}

void fillSegmentNames(HillslopeSegmentGrid& grid, const project& p, SegmentKind kind, bool metric) {
    grid.segments().setNames(ht::segmentNameRows(p, kind, metric));
}

void fillSoilNames(HillslopeSegmentGrid& grid, const project& p, bool metric) {
    fillSegmentNames(grid, p, SegmentKind::Soil, metric);
}

void fillManagementNames(HillslopeSegmentGrid& grid, const project& p, bool metric) {
    fillSegmentNames(grid, p, SegmentKind::Management, metric);
}

void showResults(HillslopeSummaryGrid& summary, HillslopeSegmentGrid& soils, HillslopeSegmentGrid& managements,
                 project& p, bool metric, bool resultsAvailable) {
    showSummaryResults(summary, p, metric, resultsAvailable);
    if (resultsAvailable) showSectionResults(soils, managements, p, metric);
}

void showSummaryResults(HillslopeSummaryGrid& summary, project& p, bool metric, bool resultsAvailable) {
    summary.summary().setUnits(ht::summaryUnits(metric));
    if (!resultsAvailable) return;
    p.readLossSummary(true);
    summary.summary().setValues(ht::summaryValues(p, metric));
}

void showSectionResults(HillslopeSegmentGrid& soils, HillslopeSegmentGrid& managements, const project& p, bool metric) {
    soils.segments().setResults(ht::segmentResultRows(p, SegmentKind::Soil, metric));
    managements.segments().setResults(ht::segmentResultRows(p, SegmentKind::Management, metric));
}

void clearRunValues(HillslopeSummaryGrid& summary, HillslopeSegmentGrid& soils, HillslopeSegmentGrid& managements) {
    summary.summary().clearValues();
    soils.segments().clearResults();
    managements.segments().clearResults();
}

void refreshSegmentLengths(HillslopeSegmentGrid& soils, HillslopeSegmentGrid& managements, const project& p,
                           bool metric) {
    writeLengths(soils, p, SegmentKind::Soil, metric);
    writeLengths(managements, p, SegmentKind::Management, metric);
}

}  // namespace hillslope_grids
