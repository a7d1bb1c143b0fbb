#include "desktop/management/opsbank/OpsbankParameterGrid.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace {
// The least widths of the columns, as the old grid had them.
constexpr int kWidths[OpsbankParameterModel::kColumnCount] = {250, 75, 75, 100};
}  // namespace

OpsbankParameterGrid::OpsbankParameterGrid(QWidget* parent) : QTableView(parent) {
    setModel(&model_);
    setEditTriggers(NoEditTriggers);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    for (int c = 0; c < OpsbankParameterModel::kColumnCount; ++c) setColumnWidth(c, kWidths[c]);
}

int OpsbankParameterGrid::fill(std::vector<opsbank::ParameterRow> rows) {
    model_.setRows(std::move(rows));
    // Long labels and values would be cut or wrapped in the least widths.
    for (int c = 0; c < OpsbankParameterModel::kColumnCount; ++c) {
        resizeColumnToContents(c);
        setColumnWidth(c, std::max(columnWidth(c), kWidths[c]));
    }
    return model_.rowCount() + 1;
}

int OpsbankParameterGrid::preferredWidth() const {
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + verticalHeader()->sizeHint().width();
    for (int c = 0; c < OpsbankParameterModel::kColumnCount; ++c) width += columnWidth(c);
    return width;
}
