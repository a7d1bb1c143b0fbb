/*
 * Builds the result tables on models that each grid creates with itself as parent. A view does not
 * take ownership of its model, so that parent link is what deletes the model along with the grid.
 */
#include "desktop/hillslope/window/HillslopeResultGrids.h"

#include <QHeaderView>

#include "desktop/hillslope/window/HillslopeSegmentModel.h"
#include "desktop/hillslope/window/HillslopeSummaryModel.h"

namespace {

void showReadOnly(QTableView& grid, QAbstractItemModel* model) {
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setModel(model);
}

}  // namespace

HillslopeSummaryGrid::HillslopeSummaryGrid(QWidget* parent)
    : ModelTable(parent), summary_(new HillslopeSummaryModel(this)) {
    setModel(summary_);
}

HillslopeSegmentGrid::HillslopeSegmentGrid(QWidget* parent)
    : QTableView(parent), segments_(new HillslopeSegmentModel(this)) {
    showReadOnly(*this, segments_);
    // Lets long header texts break over several lines within the first row.
    setWordWrap(true);
    // The file-choice column is narrower than a header section normally gets.
    horizontalHeader()->setMinimumSectionSize(1);
}
