#pragma once
// The read-only parameter grid of the OPSBANK detail dialogs: "Num",
// "Process/Parameter", "Value", "Units" and "Tag", the rows numbered from 1,
// process headings in orange.

#include <vector>

#include "desktop/management/OpsbankDescriptors.h"

namespace trov::qt {
class GridCtrl;
}

namespace opsbank_grid {

// Headings, widths and pale cells for this many rows, the heading row included.
void setUp(trov::qt::GridCtrl& grid, int rows);
// Writes the rows from row 1 on (the grid grows when they need more), sizes the
// grid to them and makes it read-only; gives the rows used, the heading row included.
int fill(trov::qt::GridCtrl& grid, const std::vector<opsbank::ParameterRow>& rows);
// The width that shows every column whole.
int preferredWidth(const trov::qt::GridCtrl& grid);

}  // namespace opsbank_grid
