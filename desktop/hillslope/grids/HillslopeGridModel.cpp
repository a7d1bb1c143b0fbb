/*
 * Reports an empty table until the first build(), then the fixed size. text() checks the range
 * against those counts before it calls the derived class's cellText(), which therefore never gets
 * an outside cell from it.
 */
#include "desktop/hillslope/grids/HillslopeGridModel.h"

HillslopeGridModel::HillslopeGridModel(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), columns_(columns) {}

QString HillslopeGridModel::text(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
    return cellText(row, column);
}

// A valid parent is a cell, and cells of a flat table have no children.
int HillslopeGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() || !built_ ? 0 : rows_; }

int HillslopeGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !built_ ? 0 : columns_;
}

Qt::ItemFlags HillslopeGridModel::flags(const QModelIndex& index) const {
    return inGrid(index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool HillslopeGridModel::inGrid(const QModelIndex& index) const {
    return index.isValid() && index.row() < rowCount() && index.column() < columnCount();
}

void HillslopeGridModel::build(const std::function<void()>& change) {
    if (built_) {
        // No signal is sent here: a later change has to call cellsChanged() itself.
        change();
        return;
    }
    // A reset would give the table's rows and columns their default sizes: only this once.
    beginResetModel();
    // Runs while built_ is still false, so cellsChanged() stays silent inside the reset, after
    // which views read everything anew.
    change();
    built_ = true;
    endResetModel();
}

void HillslopeGridModel::cellsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    if (built_ && firstRow <= lastRow && firstColumn <= lastColumn)
        emit dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn));
}
