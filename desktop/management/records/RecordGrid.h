#pragma once
// The value grid of the grazing and irrigation editors: a header row, a fixed
// "Num" column numbering the data rows, pale yellow cells, and the rows read
// and written as texts.

#include <QStringList>

#include "desktop/management/records/RecordCells.h"

namespace trov::qt {
class GridCtrl;
}

namespace record_grid {

// dataRows + 1 rows and the given columns; cells that stay keep their texts.
// Column 0 is narrow and numbers the rows; the others take the width given
// (none: the grid's default).
void setUp(trov::qt::GridCtrl& grid, int dataRows, int columns, int width = 0);
// Header texts from column 0 on.
void setHeaders(trov::qt::GridCtrl& grid, const QStringList& headers);
// Data rows 1.. as texts, every column (column 0 is the row number).
CellRows read(const trov::qt::GridCtrl& grid);
// Empties columns 1.. of every data row, then writes the rows from data row 1
// on, cell c into column c (cell 0, the row number, is not written).
void write(trov::qt::GridCtrl& grid, const CellRows& rows);
// Writes the rows from data row 1 on and leaves the rows below them as they are.
void overwrite(trov::qt::GridCtrl& grid, const CellRows& rows);

}  // namespace record_grid
