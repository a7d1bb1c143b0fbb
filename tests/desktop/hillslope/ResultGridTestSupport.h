#pragma once
// Reads the hillslope form's result grids as they show: the text of a cell
// through the table's model (fixed rows and columns counted).

#include <QAbstractItemView>
#include <QString>

#include "desktop/hillslope/window/HillslopeResultGrids.h"

namespace result_grid_testing {

inline QString cellText(const QAbstractItemView& grid, int row, int column) {
    return grid.model()->index(row, column).data().toString();
}

inline int rowCount(const QAbstractItemView& grid) { return grid.model()->rowCount(); }

}  // namespace result_grid_testing
