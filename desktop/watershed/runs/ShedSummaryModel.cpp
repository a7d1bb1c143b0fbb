/*
 * Serves the rows built by ShedSummaryTable to a Qt view, cell by cell and role by role. setRows
 * swaps in a whole new grid; after that the view pulls text, colour, font and alignment through
 * data, which asks isFixed and the row's header flag how a cell should look. Nothing is edited
 * here, so a changed result needs a new set of rows.
 */
#include "desktop/watershed/runs/ShedSummaryModel.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace {

const QColor kCellColour(255, 255, 200);
constexpr int kHeaderWeight = 800;

}  // namespace

void ShedSummaryModel::setRows(std::vector<ShedSummaryRow> rows) {
    // The reset pair must enclose the assignment: views drop their indexes and ask for the row
    // count again.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

bool ShedSummaryModel::isHeaderRow(int row) const {
    return row >= 0 && static_cast<size_t>(row) < rows_.size() && rows_[static_cast<size_t>(row)].header;
}

bool ShedSummaryModel::isFixed(const QModelIndex& index) const {
    return index.row() == 0 || index.column() == 0 || isHeaderRow(index.row());
}

int ShedSummaryModel::rowCount(const QModelIndex& parent) const {
    // A table has no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ShedSummaryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ShedSummaryTable::kColumns;
}

QVariant ShedSummaryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<size_t>(index.row()) >= rows_.size()) return {};
    const ShedSummaryRow& row = rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole: return QString::fromStdString(row.cells[static_cast<size_t>(index.column())]);
        case Qt::BackgroundRole:
            // Row 0 and column 0 take the button colour without being header rows; only the header
            // flag also changes font and alignment.
            return isFixed(index) ? QApplication::palette().color(QPalette::Button) : kCellColour;
        case Qt::FontRole: {
            if (!row.header) return font_;
            QFont bold = font_;
            bold.setItalic(true);
            bold.setWeight(static_cast<QFont::Weight>(kHeaderWeight));
            return bold;
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(row.header ? Qt::AlignCenter | Qt::TextWordWrap
                                                  : Qt::AlignLeft | Qt::AlignVCenter);
        default: return {};
    }
}

Qt::ItemFlags ShedSummaryModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
