/*
 * Serves the finished return period texts to a Qt view without any calculation of its own. setRows
 * replaces the headers and the rows together, and the count, cell and header functions then read
 * those two stores. The column count is fixed by ReturnPeriodTable, so only the number of rows
 * changes between calls.
 */
#include "desktop/hillslope/results/ReturnPeriodModel.h"

#include <QColor>

namespace {
const QColor kReturnPeriodModelCellColour(255, 255, 224);
}  // namespace

void ReturnPeriodModel::setRows(ReturnPeriodTable::Row headers, std::vector<ReturnPeriodTable::Row> rows) {
    // The reset brackets tell attached views to drop their indexes before the rows go, as the new
    // set can be shorter.
    beginResetModel();
    headers_ = std::move(headers);
    rows_ = std::move(rows);
    endResetModel();
}

int ReturnPeriodModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReturnPeriodModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ReturnPeriodTable::kColumns;
}

QVariant ReturnPeriodModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    if (role == Qt::BackgroundRole) return kReturnPeriodModelCellColour;
    if (role != Qt::DisplayRole) return {};
    const auto& row = rows_[static_cast<std::size_t>(index.row())];
    return QString::fromStdString(row[static_cast<std::size_t>(index.column())]);
}

QVariant ReturnPeriodModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    return QString::fromStdString(headers_[static_cast<std::size_t>(section)]);
}
