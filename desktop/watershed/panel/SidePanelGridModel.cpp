/*
 * Answers the view's queries for both grids: bounds, flags and shading are settled here, while the
 * derived model supplies texts, row count and, if it wishes, cell colours.
 */
#include "desktop/watershed/panel/SidePanelGridModel.h"

#include <algorithm>

#include "platform/qt/GridCtrl.h"

int SidePanelGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

bool SidePanelGridModel::inGrid(const QModelIndex& index) const {
    return index.isValid() && index.row() < rowCount() && index.column() < columnCount();
}

QVariant SidePanelGridModel::data(const QModelIndex& index, int role) const {
    // Derived models can therefore index by row and column without checking the grid's bounds
    // again.
    if (!inGrid(index)) return {};
    switch (role) {
        case Qt::DisplayRole: return cellText(index.row(), index.column());
        case Qt::BackgroundRole:
            if (index.row() == 0 || index.column() == 0) return trov::qt::kFixedCellColour;
            return cellColour(index.row(), index.column());
        default: return {};
    }
}

Qt::ItemFlags SidePanelGridModel::flags(const QModelIndex& index) const {
    return inGrid(index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QColor SidePanelGridModel::cellColour(int, int) const { return side_panel::kGridCellColour; }

void SidePanelGridModel::rowsChanged(int firstRow, int lastRow) {
    // Callers may pass a range past the grid's end or an empty one; the first is cut, the second
    // emits nothing.
    lastRow = std::min(lastRow, rowCount() - 1);
    if (firstRow <= lastRow) emit dataChanged(index(firstRow, 0), index(lastRow, kColumns - 1));
}
