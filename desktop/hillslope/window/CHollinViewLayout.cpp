// The hillslope form's painting and layout: the picture drawn into a back
// buffer (so a hover label can be put back without redrawing), and the
// controls placed for both form modes.

#include <QFrame>
#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include "desktop/hillslope/grids/HillslopeResultGrids.h"
#include "desktop/hillslope/profile/ProfileDrawing.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/hillslope/tables/HillslopeTables.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/qt/ImageStrips.h"

namespace {

// The grid's own size: its columns and rows with 2 pixels each between them.
QSize ownSize(const trov::qt::ModelTable& grid) {
    int width = 0, height = 0;
    for (int c = 0; c < grid.model()->columnCount(); ++c) width += grid.columnWidth(c) + 2;
    for (int r = 0; r < grid.model()->rowCount(); ++r) height += grid.rowHeight(r) + 2;
    return {width, height};
}

void place(QWidget* widget, const std::optional<QRect>& rect) {
    widget->setVisible(rect.has_value());
    if (rect) widget->setGeometry(*rect);
}

}  // namespace

void CHollinView::drawProfile(QPainter& painter) {
    ProfileDrawing(profileState()).drawProfile(painter, editing_->profile());
    takeProjectTitle(editing_->profile().title);
}

// The frame takes the project's name once per path; Save As titles it itself.
void CHollinView::takeProjectTitle(const QString& title) {
    const project* p = getProject();
    if (CHollinDoc* doc = GetDocument(); doc && p && !title.isEmpty() && p->filePath() != titledPath_) {
        titledPath_ = p->filePath();
        if (doc->title() != title) doc->setTitle(title);
    }
}

void CHollinView::enableOutputButtons(bool on) {
    for (QPushButton* b : {textOutputButton_, graphicalOutputButton_, soilLossGraphButton_, returnPeriodsButton_})
        b->setEnabled(on);
}

void CHollinView::paintBackBuffer() {
    if (backBuffer_.size() != size()) backBuffer_ = QImage(size(), QImage::Format_RGB32);
    backBuffer_.fill(palette().color(QPalette::Window));
    QPainter painter(&backBuffer_);
    drawProfile(painter);
}

void CHollinView::invalidate() {
    redraw_ = true;
    update();
}

void CHollinView::paintEvent(QPaintEvent* event) {
    if (inputsChanged()) enableOutputButtons(false);
    if (getProject()) {
        if (redraw_ || backBuffer_.size() != size()) paintBackBuffer();
        redraw_ = false;
        QPainter painter(this);
        trov::qt::drawImageOver(painter, event->region(), backBuffer_);
        // The rubber line of a drag follows the mouse over the picture.
        editing_->drawDrag(painter, width());
    }
    notYetPainted_ = false;
}

void CHollinView::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    layoutForm();
}

void CHollinView::layoutForm() {
    if (openFailed_) return;
    // The section grids, made when first shown, set the panel's first height.
    const HillslopeSummaryGrid& summary = summaryGrid();
    if (inputSelections_ && summary.model()->rowCount() > 0) grids_->makeSectionGrids();
    HillslopeFormInputs in;
    in.client = size();
    in.lowerPanelHeight = lowerPanelHeight_;
    in.inputSelections = inputSelections_;
    in.showSummaryGrid = grid_;
    in.summaryGridSize = ownSize(summary);
    in.gridsBuilt = summary.model()->rowCount() > 0;
    QWidget* row[] = {soilLossGraphButton_, graphicalOutputButton_, returnPeriodsButton_, textOutputButton_,
                      runOptionsButton_,    runButton_,             exaggerationEdit_};
    const int rowHeight = soilLossGraphButton_->sizeHint().height();
    for (std::size_t i = 0; i < std::size(row); ++i) in.rowSizes[i] = {row[i]->sizeHint().width(), rowHeight};
    layout_ = layoutHillslopeForm(in);
    for (std::size_t i = 0; i < std::size(row); ++i) {
        row[i]->setGeometry(QRect(layout_.rowPositions[i], in.rowSizes[i]));
        if (row[i] != exaggerationEdit_) row[i]->show();
    }
    if (!layout_.placed) return;
    drawingFrame_->setGeometry(layout_.drawingFrame);
    drawingFrame_->show();
    place(&summaryGrid(), layout_.summaryGrid);
    if (layout_.managementGrid || layout_.soilGrid || grids_->sectionGridsMade()) {
        place(&managementGrid(), layout_.managementGrid);
        place(&soilGrid(), layout_.soilGrid);
        grids_->fitColumns();
    }
    if (layout_.sidePanel || inputs_->made()) place(regionInfo(), layout_.sidePanel);
    summaryGrid().raise();
    invalidate();
}
