/*
 * Keeps the summary's titles, values and units in three arrays and serves them to the view through
 * data and cellText. The titles include row 0, while values and units start at row 1, so their
 * index is one less than the grid row. Each setter replaces a whole array and reports just its own
 * column as changed.
 */
#include "desktop/hillslope/grids/HillslopeSummaryModel.h"

#include "desktop/hillslope/grids/HillslopeGridColours.h"

namespace ht = hillslope_tables;

namespace {

constexpr int kTitleColumn = 0;
constexpr int kValueColumn = 1;
constexpr int kUnitsColumn = 2;
constexpr int kLastRow = ht::kSummaryRows - 1;

}  // namespace

HillslopeSummaryModel::HillslopeSummaryModel(QObject* parent)
    : HillslopeGridModel(ht::kSummaryRows, ht::kSummaryColumns, parent) {}

void HillslopeSummaryModel::setTitles(const Titles& titles) {
    // Only the titles go through build; values and units may be stored earlier, since they are
    // plain members.
    build([&] { titles_ = titles; });
    cellsChanged(0, kLastRow, kTitleColumn, kTitleColumn);
}

void HillslopeSummaryModel::setValues(const Column& values) {
    values_ = values;
    cellsChanged(1, kLastRow, kValueColumn, kValueColumn);
}

void HillslopeSummaryModel::setUnits(const Column& units) {
    units_ = units;
    cellsChanged(1, kLastRow, kUnitsColumn, kUnitsColumn);
}

// The title column is decided first, so row 0 takes its title from titles_[0]; the value in row 1
// comes from values_[0].
QString HillslopeSummaryModel::cellText(int row, int column) const {
    if (column == kTitleColumn) return titles_[static_cast<size_t>(row)];
    if (row == 0) return column == kValueColumn ? QStringLiteral("Value") : QStringLiteral("Units");
    const Column& texts = column == kValueColumn ? values_ : units_;
    return texts[static_cast<size_t>(row - 1)];
}

QVariant HillslopeSummaryModel::data(const QModelIndex& index, int role) const {
    if (!inGrid(index)) return {};
    switch (role) {
        case Qt::DisplayRole: return cellText(index.row(), index.column());
        case Qt::BackgroundRole:
            return index.row() == 0 ? hillslope_grids::kFixedCellColour : hillslope_grids::kGridBackground;
        default: return {};
    }
}
