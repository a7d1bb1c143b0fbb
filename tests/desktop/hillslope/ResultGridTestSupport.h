#pragma once
// Reads the hillslope form's result grids as they show: the text of a cell
// through the table's model (fixed rows and columns counted).

#include <QAbstractItemModel>
#include <QString>

#include "desktop/hillslope/grids/HillslopeResultGrids.h"

namespace result_grid_testing {

// A grid is an item view or a painted table, each over its model.
template <class Grid>
QString cellText(const Grid& grid, int row, int column) {
    return grid.model()->index(row, column).data().toString();
}

template <class Grid>
int rowCount(const Grid& grid) {
    return grid.model()->rowCount();
}

}  // namespace result_grid_testing
