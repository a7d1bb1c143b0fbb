/*
 * Shows the map's legend as a grid, with a swatch column and a name column under a title row. The
 * legend's entries and the grid's row count are kept apart, so resizing the grid leaves the
 * entries as they are.
 */
#include "desktop/watershed/panel/SidePanelLegendModel.h"

#include <algorithm>

namespace {

constexpr int kSwatchColumn = 1;

}  // namespace

SidePanelLegendModel::SidePanelLegendModel(int rows, QObject* parent)
    : SidePanelGridModel(parent), rows_(std::max(rows, 1)) {}

// Red sits in the lowest byte: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor SidePanelLegendModel::colourOf(unsigned v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

bool SidePanelLegendModel::selectRow(int row, unsigned colour, std::string_view name, bool check) {
    const int before = legend_.rowCount();
    if (!legend_.selectRow(row, colour, name, check)) return false;
    // Rows past the new last one are no longer part of the legend.
    rowsChanged(1, std::max(before, legend_.rowCount()));
    return true;
}

void SidePanelLegendModel::clear() {
    const int before = legend_.rowCount();
    legend_.clear();
    rowsChanged(1, before);
}

void SidePanelLegendModel::setTitle(std::string_view title) {
    legend_.setTitle(title);
    titled_ = true;
    rowsChanged(0, 0);
}

void SidePanelLegendModel::setGridRowCount(int rows) {
    rows = std::max(rows, 1);
    // Rows come and go at the end; the table keeps those above as they are.
    if (rows > rows_) {
        // Qt needs the range announced before the count changes and closed after it. Growing from
        // 10 to 12 inserts rows 10 to 11; shrinking back removes the same two.
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
}

int SidePanelLegendModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QString SidePanelLegendModel::cellText(int row, int column) const {
    if (column == 0) return {};
    if (row == 0) {
        // The title row stays blank until the first setTitle; clear does not reset this.
        if (!titled_) return {};
        return column == kSwatchColumn ? QStringLiteral("Legend") : QString::fromStdString(legend_.title());
    }
    return column == kSwatchColumn || !listed(row) ? QString() : QString::fromStdString(legend_.row(row).name);
}

QColor SidePanelLegendModel::cellColour(int row, int column) const {
    // The swatch is the cell's background, which is why cellText gives no text for it.
    if (column == kSwatchColumn && listed(row)) return colourOf(legend_.row(row).colour);
    return side_panel::kGridCellColour;
}
