#include "desktop/hillslope/grids/HillslopeResultGrids.h"

#include <QHeaderView>
#include <QScrollBar>

#include "desktop/hillslope/grids/HillslopeSegmentModel.h"
#include "desktop/hillslope/grids/HillslopeSummaryModel.h"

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
    : QTableView(parent), segments_(new HillslopeSegmentModel(this)), frozen_(new QTableView(this)) {
    showReadOnly(*this, segments_);
    setWordWrap(true);
    // The file-choice column is narrower than a header section normally gets.
    horizontalHeader()->setMinimumSectionSize(1);

    // The headers are the model's first row: a copy of that row over the top of
    // the view keeps them in sight while the sections scroll beneath it.
    showReadOnly(*frozen_, segments_);
    frozen_->setObjectName(QStringLiteral("frozenHeaderRow"));
    frozen_->setWordWrap(true);
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setSelectionMode(QAbstractItemView::NoSelection);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setHorizontalScrollMode(ScrollPerPixel);
    frozen_->horizontalHeader()->setMinimumSectionSize(1);
    // The model gets its cells when it is set up; the copy shows the first row only.
    const auto onlyHeaderRow = [this] {
        for (int row = 1; row < segments_->rowCount(); ++row) frozen_->setRowHidden(row, true);
        frozen_->setRowHeight(0, rowHeight(0));
        for (int column = 0; column < segments_->columnCount(); ++column)
            frozen_->setColumnWidth(column, columnWidth(column));
    };
    onlyHeaderRow();
    connect(segments_, &QAbstractItemModel::modelReset, frozen_, onlyHeaderRow);
    // Scrolled a pixel at a time, no section row hides whole under the copy.
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    connect(horizontalHeader(), &QHeaderView::sectionResized, frozen_,
            [this](int column, int, int width) { frozen_->setColumnWidth(column, width); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int height) {
        if (row != 0) return;
        frozen_->setRowHeight(0, height);
        placeFrozenRow();
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, frozen_->horizontalScrollBar(), &QScrollBar::setValue);
}

void HillslopeSegmentGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeFrozenRow();
}

void HillslopeSegmentGrid::updateGeometries() {
    QTableView::updateGeometries();
    placeFrozenRow();
}

void HillslopeSegmentGrid::placeFrozenRow() {
    const QRect area = viewport()->geometry();
    frozen_->setGeometry(area.x(), area.y(), area.width(), rowHeight(0));
    frozen_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    frozen_->raise();
}
