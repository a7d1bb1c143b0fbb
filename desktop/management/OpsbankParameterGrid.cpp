/*
 * Lays out a five-column grid and fills it from a list of parameter rows. setUp makes the columns
 * and must come before fill, which sets only rows, texts, colours and widths. Both block the
 * grid's signals while they write, so listeners do not take these changes for edits.
 * preferredWidth adds up the current widths, so it belongs after fill, which may widen them.
 */
#include "desktop/management/OpsbankParameterGrid.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "platform/qt/GridCtrl.h"

namespace opsbank_grid {

namespace {
const QColor kCellColour(255, 255, 224);
const QColor kHeadingColour(238, 149, 0);
constexpr int kColumns = 5;
constexpr int kWidths[kColumns] = {35, 250, 75, 75, 100};

// Starts at row 1 at the earliest and skips column 0, so the headings and row numbers keep their
// own look.
void paintCells(trov::qt::GridCtrl& grid, int fromRow) {
    for (int r = std::max(fromRow, 1); r < grid.rowCount(); ++r)
        for (int c = 1; c < kColumns; ++c) grid.setItemBkColour(r, c, kCellColour);
}
}  // namespace

void setUp(trov::qt::GridCtrl& grid, int rows) {
    const QSignalBlocker quiet(grid);
    grid.setRowCount(rows);
    grid.setColumnCount(kColumns);
    grid.setFixedRowCount(1);
    grid.setFixedColumnCount(1);
    const char* headings[kColumns] = {"Num", "Process/Parameter", "Value", "Units", "Tag"};
    for (int c = 0; c < kColumns; ++c) {
        grid.setItemText(0, c, headings[c]);
        grid.setColumnWidth(c, kWidths[c]);
    }
    paintCells(grid, 1);
}

int fill(trov::qt::GridCtrl& grid, const std::vector<opsbank::ParameterRow>& rows) {
    const QSignalBlocker quiet(grid);
    const int used = static_cast<int>(rows.size()) + 1;
    const int before = grid.rowCount();
    grid.setRowCount(used);
    // Paints just the rows gained: growing from 5 to 8 paints rows 5 to 7, and shrinking paints
    // none.
    paintCells(grid, before);
    for (int r = 1; r < used; ++r) {
        const opsbank::ParameterRow& row = rows[static_cast<std::size_t>(r - 1)];
        grid.setItemText(r, 0, QString::number(r));
        grid.setItemText(r, 1, QString::fromStdString(row.label));
        grid.setItemText(r, 2, QString::fromStdString(row.value));
        grid.setItemText(r, 3, QString::fromStdString(row.units));
        grid.setItemText(r, 4, QString::fromStdString(row.tag));
        if (row.heading)
            for (int c = 1; c < kColumns; ++c) grid.setItemBkColour(r, c, kHeadingColour);
    }
    // Long labels and values would be cut or wrapped in the old widths.
    for (int c = 0; c < kColumns; ++c) {
        grid.resizeColumnToContents(c);
        // The set width is a minimum: in the 250 wide column, contents of 180 leave it at 250 and
        // contents of 320 widen it to 320.
        grid.setColumnWidth(c, std::max(grid.columnWidth(c), kWidths[c]));
    }
    grid.setEditable(false);
    return used;
}

int preferredWidth(const trov::qt::GridCtrl& grid) {
    // The scroll bar is counted even while hidden, so that it does not cover part of the last
    // column when it appears.
    int width = 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < grid.columnCount(); ++c) width += grid.columnWidth(c);
    return width;
}

}  // namespace opsbank_grid
