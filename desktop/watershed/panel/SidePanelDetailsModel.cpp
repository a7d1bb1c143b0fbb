/*
 * Holds copies of the size row and table texts and serves them cell by cell to the view. Each
 * setter stores first and then announces the changed rows, since the view reads the new texts back
 * through cellText.
 */
#include "desktop/watershed/panel/SidePanelDetailsModel.h"

#include <algorithm>

namespace ed = element_details;

namespace {

constexpr size_t kTableRows = ed::kGridRows - ed::kFirstTableRow;

QString sidePanelDetailsModelText(const std::string& s) { return QString::fromStdString(s); }

QString pick(const ed::Row& row, int column) { return sidePanelDetailsModelText(column == 1 ? row.first : row.second); }

}  // namespace

void SidePanelDetailsModel::setSize(const ed::SizeRow& size) {
    size_ = size;
    rowsChanged(0, 1);
}

void SidePanelDetailsModel::setTable(const ed::TableTexts& table) {
    const size_t before = rows_.size();
    tableHeader_ = table.header;
    const size_t kept = std::min(table.rows.size(), kTableRows);
    rows_.assign(table.rows.begin(), table.rows.begin() + static_cast<std::ptrdiff_t>(kept));
    // Covers the longer of the old and new tables, so vacated rows are repainted: going from 5
    // rows to 2 announces grid rows 0 to 6.
    rowsChanged(0, ed::kFirstTableRow + static_cast<int>(std::max(before, kept)) - 1);
}

void SidePanelDetailsModel::clearTable() {
    const auto before = static_cast<int>(rows_.size());
    rows_.clear();
    // With no rows before, the range is 2 to 1 and nothing is announced.
    rowsChanged(ed::kFirstTableRow, ed::kFirstTableRow + before - 1);
}

int SidePanelDetailsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ed::kGridRows; }

QString SidePanelDetailsModel::cellText(int row, int column) const {
    if (column == 0) return {};
    if (row == 0) return sidePanelDetailsModelText(column == 1 ? tableHeader_ : size_.header);
    if (row == 1) return pick(size_.row, column);
    const auto at = static_cast<size_t>(row - ed::kFirstTableRow);
    return at < rows_.size() ? pick(rows_[at], column) : QString();
}
