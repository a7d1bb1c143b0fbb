/*
 * Lays out and fills the run summary grid and the soil and management section grids of the
 * hillslope form, and selects the project's files in the slope and climate combos. The setup
 * functions size, colour and title a grid; the fill, show and refresh functions then write texts
 * into its cells, so setup has to come first. The texts come from the hillslope_tables functions,
 * which work from the project and the unit system, and the code here places them. Row 0 holds the
 * headers, so entry i of a segment table goes to row i + 1.
 */
#include "desktop/hillslope/window/HillslopeGrids.h"

#include <QFontMetrics>

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidgetItem>

#include <algorithm>

#include "desktop/common/CMultiSubCombo.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/hillslope/ProjectPaths.h"
#include "platform/qt/GridCtrl.h"
#include "platform/qt/StandardIcons.h"

namespace hillslope_grids {

namespace ht = hillslope_tables;

namespace {

// Rows of the grid that can hold a segment, at most ten.
int shownSegmentRows(const GridCtrl& grid, size_t segments) {
    // Taking the smallest of the three keeps the writing loops inside the grid: 12 segments in a
    // grid of 11 rows give 10, and a grid without rows gives -1, so nothing is written.
    return std::min({static_cast<int>(segments), grid.rowCount() - 1, ht::kMaxSegmentRows});
}

void makeAllReadOnly(GridCtrl& grid) {
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c) grid.setItemReadOnly(r, c, true);
}

// Fixed cells are left out, so the fixed row and column counts must be set before this runs.
void paintBackground(GridCtrl& grid) {
    for (int r = grid.fixedRowCount(); r < grid.rowCount(); ++r)
        for (int c = grid.fixedColumnCount(); c < grid.columnCount(); ++c) grid.setItemBkColour(r, c, kGridBackground);
}

// Entry 0 goes to row 1, below the header. Passing {} gives four empty strings and so clears the
// column.
void writeSummaryColumn(GridCtrl& grid, int column, const std::array<QString, 4>& texts) {
    for (int i = 0; i < 4; ++i) grid.setItemText(i + 1, column, texts[static_cast<size_t>(i)]);
}

// Row numbers, the green file-choice cells, the edit icon, read-only cells and the widths.
void writeSectionBody(GridCtrl& grid, const QIcon& editIcon) {
    for (int r = 1; r < grid.rowCount(); ++r) {
        grid.setItemText(r, ht::kRowNumberColumn, QString::number(r));
        grid.setItemBkColour(r, ht::kFileChoiceColumn, kFileChoiceColour);
        // A cell may have no item yet, and then it gets no icon.
        if (QTableWidgetItem* cell = grid.item(r, ht::kEditColumn)) cell->setIcon(editIcon);
    }
    makeAllReadOnly(grid);
    // The file-choice column is narrower than a header section normally gets.
    grid.horizontalHeader()->setMinimumSectionSize(1);
    // These are starting widths. writeHeaders may widen a column but never narrows one, so it has
    // to run after this.
    for (int c = 0; c < ht::kSegmentColumns; ++c) grid.setColumnWidth(c, kSegmentColumnWidths[c]);
}

// Writes neighbouring header cells from firstColumn on, so a caller can replace the unit headers
// and leave the columns to their left as they are.
void writeHeaders(GridCtrl& grid, int firstColumn, const auto& texts) {
    int column = firstColumn;
    const QFontMetrics metrics = grid.fontMetrics();
    for (const QString& text : texts) {
        grid.setItemText(0, column, text);
        // A header wraps between its words, never inside one: the column is as wide as its longest word.
        int widest = 0;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        // A longest word of 40 pixels needs a column of 56: one of 50 grows to that, one of 70
        // stays.
        if (grid.columnWidth(column) < widest + 16) grid.setColumnWidth(column, widest + 16);
        ++column;
    }
}

// Writes the length and the four result columns of the rows that hold a segment; names and later
// rows keep what they had.
void writeResultRows(GridCtrl& grid, const project& p, SegmentKind kind, bool metric) {
    const std::vector<ht::SegmentResultRow> rows = ht::segmentResultRows(p, kind, metric);
    const int shown = shownSegmentRows(grid, rows.size());
    for (int i = 0; i < shown; ++i) {
        const ht::SegmentResultRow& row = rows[static_cast<size_t>(i)];
        const int r = i + 1;
        grid.setItemText(r, ht::kLengthColumn, row.length);
        grid.setItemText(r, ht::kDetachmentColumn, row.detachment);
        grid.setItemText(r, ht::kDetachmentLengthColumn, row.detachmentLength);
        grid.setItemText(r, ht::kDepositionColumn, row.deposition);
        grid.setItemText(r, ht::kDepositionLengthColumn, row.depositionLength);
    }
}

void writeLengths(GridCtrl& grid, const project& p, SegmentKind kind, bool metric) {
    const std::vector<ht::SegmentNameRow> rows = ht::segmentNameRows(p, kind, metric);
    const int shown = shownSegmentRows(grid, rows.size());
    for (int i = 0; i < shown; ++i) grid.setItemText(i + 1, ht::kLengthColumn, rows[static_cast<size_t>(i)].length);
}

std::string withTrailingSeparator(const std::string& folder) {
    // An empty folder stays empty instead of turning into the root "/", while "data/slopes"
    // becomes "data/slopes/".
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

void refill(CMultiSubCombo& combo, const std::string& folder, const char* pattern) {
    combo.freeItems();
    combo.clear();
    // fill takes no arguments, so the folder and the pattern have to be set before it.
    combo.setFolder(withTrailingSeparator(folder));
    combo.setPattern(pattern);
    combo.fill();
}

}  // namespace

// The row and column counts come first because painting loops over them, and the titles go in
// before the columns are sized so that their widths count too.
void setupSummaryGrid(GridCtrl& grid, const project& p, bool metric) {
    grid.setRowCount(ht::kSummaryRows);
    grid.setColumnCount(ht::kSummaryColumns);
    grid.setFixedRowCount(1);
    paintBackground(grid);
    setSummaryTitles(grid, p);
    // The value column keeps the width of eight digits, the units column that of either
    // system's widest unit, so a switch of units never wraps one.
    writeSummaryColumn(grid, 1, {"88888888", "88888888", "88888888", "88888888"});
    writeSummaryColumn(grid, 2, {"kg/m2  ", "ton/A  ", "t/acre  ", "t/ha  "});
    grid.autoSizeColumns();
    // The widths are settled by now, so the sample texts give way to empty values and the real
    // units.
    writeSummaryColumn(grid, 1, {});
    writeSummaryColumn(grid, 2, ht::summaryUnitsAtSetup(metric));
}

// Can run again on a grid already set up: it rewrites the header row and the title column and
// leaves the values and units below the header alone.
void setSummaryTitles(GridCtrl& grid, const project& p) {
    grid.setFixedRowCount(1);
    makeAllReadOnly(grid);
    const std::array<QString, ht::kSummaryRows> titles = ht::summaryTitles(p);
    grid.setItemText(0, 0, titles[0]);
    grid.setItemText(0, 1, QStringLiteral("Value"));
    grid.setItemText(0, 2, QStringLiteral("Units"));
    for (int r = 1; r < ht::kSummaryRows; ++r) grid.setItemText(r, 0, titles[static_cast<size_t>(r)]);
}

// Asks the application's current style for the icon, so a QApplication must exist by then.
QIcon defaultEditIcon() {
    return trov::qt::standardIcon(*QApplication::style(), QStyle::SP_FileDialogContentsView);
}

// The steps build on each other: counts before painting, the yellow background before
// writeSectionBody lays green over the file-choice column, and the starting widths before the
// headers widen them.
void setupSegmentGrid(GridCtrl& grid, const project& p, SegmentKind kind, bool metric, const QIcon& editIcon) {
    grid.setRowCount(ht::kSegmentRows);
    grid.setFixedRowCount(1);
    grid.setFixedColumnCount(1);
    grid.setColumnCount(ht::kSegmentColumns);
    paintBackground(grid);
    writeSectionBody(grid, editIcon);
    // Header texts wrap inside their taller row.
    grid.setWordWrap(true);
    for (int c = 0; c < ht::kSegmentColumns; ++c)
        if (QTableWidgetItem* cell = grid.item(0, c)) cell->setTextAlignment(Qt::AlignCenter);
    grid.setRowHeight(0, kHeaderRowHeight);
    writeHeaders(grid, 0, ht::segmentHeadersAtSetup(kind));
    // The headers name the units of the values under them from the start.
    if (!metric) writeHeaders(grid, ht::kLengthColumn, ht::unitHeaders(metric));
    fillSegmentNames(grid, p, kind, metric);
}

void setupSoilGrid(GridCtrl& grid, const project& p, bool metric, const QIcon& editIcon) {
    setupSegmentGrid(grid, p, SegmentKind::Soil, metric, editIcon);
}

void setupManagementGrid(GridCtrl& grid, const project& p, bool metric, const QIcon& editIcon) {
    setupSegmentGrid(grid, p, SegmentKind::Management, metric, editIcon);
}

// Names and lengths are overwritten in place, so this can run again after the segments change. It
// does not touch the result columns of rows that still hold a segment.
void fillSegmentNames(GridCtrl& grid, const project& p, SegmentKind kind, bool metric) {
    const std::vector<ht::SegmentNameRow> rows = ht::segmentNameRows(p, kind, metric);
    const int shown = shownSegmentRows(grid, rows.size());
    for (int i = 0; i < shown; ++i) {
        grid.setItemText(i + 1, ht::kNameColumn, rows[static_cast<size_t>(i)].name);
        grid.setItemText(i + 1, ht::kLengthColumn, rows[static_cast<size_t>(i)].length);
    }
    // The row a removed segment left behind.
    const int leftOver = static_cast<int>(rows.size()) + 1;
    // Clears just the one row after the last segment: with 3 segments that is row 4, and with 10
    // there is no such row. The row number and the edit column stay.
    if (leftOver <= ht::kMaxSegmentRows)
        for (int c = ht::kNameColumn; c < ht::kSegmentColumns; ++c)
            if (c != ht::kEditColumn) grid.setItemText(leftOver, c, QString());
}

void fillSoilNames(GridCtrl& grid, const project& p, bool metric) { fillSegmentNames(grid, p, SegmentKind::Soil, metric); }

void fillManagementNames(GridCtrl& grid, const project& p, bool metric) {
    fillSegmentNames(grid, p, SegmentKind::Management, metric);
}

void showResults(GridCtrl& summary, GridCtrl& soils, GridCtrl& managements, project& p, bool metric,
                 bool resultsAvailable) {
    // Without results this still brings the units up to date. It goes first so that the loss
    // summary has been read before the section rows are taken from the project.
    showSummaryResults(summary, p, metric, resultsAvailable);
    if (resultsAvailable) showSectionResults(soils, managements, p, metric);
}

void showSummaryResults(GridCtrl& summary, project& p, bool metric, bool resultsAvailable) {
    writeSummaryColumn(summary, 2, ht::summaryUnits(metric));
    if (!resultsAvailable) return;
    // Has to precede summaryValues, which works from the project; this read is also why the
    // project is not const here.
    p.readLossSummary(true);
    writeSummaryColumn(summary, 1, ht::summaryValues(p, metric));
}

// Takes the project as it stands and does not read the loss summary itself.
void showSectionResults(GridCtrl& soils, GridCtrl& managements, const project& p, bool metric) {
    writeResultRows(soils, p, SegmentKind::Soil, metric);
    writeResultRows(managements, p, SegmentKind::Management, metric);
}

// Rewrites the lengths and the unit headers but no result values; after a change of units those
// need showSectionResults as well.
void refreshSegmentLengths(GridCtrl& soils, GridCtrl& managements, const project& p, bool metric) {
    writeLengths(soils, p, SegmentKind::Soil, metric);
    writeLengths(managements, p, SegmentKind::Management, metric);
    writeHeaders(soils, ht::kLengthColumn, ht::unitHeaders(metric));
    writeHeaders(managements, ht::kLengthColumn, ht::unitHeaders(metric));
}

// Looks the file up by its subfolder below the combo's folder plus its base name. When subdirUnder
// gives no subfolder, outsideSelectsFirst decides: true picks the first entry, or -1 in an empty
// combo, and false searches for the base name alone.
int selectProjectFile(CMultiSubCombo& combo, const std::string& folder, const std::string& path,
                      bool outsideSelectsFirst) {
    const std::optional<std::string> sub = DatabaseManager::subdirUnder(folder, path);
    if (!sub && outsideSelectsFirst) {
        combo.setCurrentIndex(combo.count() > 0 ? 0 : -1);
        return combo.currentIndex();
    }
    // The two parts are joined without a separator, so the subfolder text has to bring its own.
    return combo.selectFile(sub.value_or(std::string()) + pathBaseName(path));
}

void fillSlopeCombo(CMultiSubCombo& combo, const project& p) {
    const std::string& folder = gDirectories.getSlopesDir();
    refill(combo, folder, "*.slp");
    // The path of a loaded profile wins over the file name the project holds. A slope file outside
    // the folder is still searched for by its base name.
    selectProjectFile(combo, folder, p.profile() ? p.profile()->getPath() : p.profileFile(), false);
}

void fillClimateCombo(CMultiSubCombo& combo, const project& p) {
    const std::string& folder = gDirectories.climatesDir();
    refill(combo, folder, "*.cli");
    // Unlike the slope combo, this one falls back to its first entry when the climate file lies
    // outside the folder.
    selectProjectFile(combo, folder, p.climateFile(), true);
}

}  // namespace hillslope_grids
