/*
 * Sets up a numbered grid and moves its cells to and from CellRows. Grid row r corresponds to
 * rows[r - 1] because of the header, while column numbers are the same on both sides. The
 * functions that change the grid block its signals, so filling it does not look like user edits to
 * connected handlers.
 */
#include "desktop/management/records/RecordGrid.h"

#include <QSignalBlocker>

#include <algorithm>

#include "platform/qt/GridCtrl.h"

namespace record_grid {

void setUp(trov::qt::GridCtrl& grid, int dataRows, int columns, int width) {
    const QSignalBlocker quiet(grid);
    grid.setRowCount(dataRows + 1);
    grid.setColumnCount(columns);
    grid.setFixedRowCount(1);
    grid.setFixedColumnCount(1);
    const QColor pale(255, 255, 224);
    for (int r = 1; r <= dataRows; ++r) {
        grid.setItemText(r, 0, QString::number(r));
        for (int c = 1; c < columns; ++c) grid.setItemBkColour(r, c, pale);
    }
    grid.setColumnWidth(0, 45);  // room for "Num" at any font
    if (width > 0)
        for (int c = 1; c < columns; ++c) grid.setColumnWidth(c, width);
}

void setHeaders(trov::qt::GridCtrl& grid, const QStringList& headers) {
    const QSignalBlocker quiet(grid);
    for (int c = 0; c < headers.size() && c < grid.columnCount(); ++c) grid.setItemText(0, c, headers[c]);
}

// Cells are trimmed, so one holding only blanks reads as empty and ends the list in
// completeRowCount.
CellRows read(const trov::qt::GridCtrl& grid) {
    CellRows rows;
    for (int r = 1; r < grid.rowCount(); ++r) {
        auto& cells = rows.emplace_back();
        for (int c = 0; c < grid.columnCount(); ++c) cells.push_back(grid.getItemText(r, c).trimmed().toStdString());
    }
    return rows;
}

void write(trov::qt::GridCtrl& grid, const CellRows& rows) {
    CellRows all = rows;
    // Padding with empty rows makes overwrite clear the remaining grid rows; surplus rows are cut
    // off. The max keeps a grid without rows from giving a negative size.
    all.resize(static_cast<std::size_t>(std::max(grid.rowCount() - 1, 0)));
    overwrite(grid, all);
}

void overwrite(trov::qt::GridCtrl& grid, const CellRows& rows) {
    const QSignalBlocker quiet(grid);
    for (int r = 1; r < grid.rowCount() && r <= static_cast<int>(rows.size()); ++r)
        for (int c = 1; c < grid.columnCount(); ++c)
            grid.setItemText(r, c, QString::fromStdString(cellText(rows, r - 1, c)));
}

}  // namespace record_grid
