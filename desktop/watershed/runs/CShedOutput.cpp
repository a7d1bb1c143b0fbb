/*
 * Shows the summary of a watershed run in a grid that is rebuilt from the project on opening and
 * on refill. Filling sets the rows, the note and the sizes; resizing the window spreads the
 * columns again. Closing runs through closeEvent, which tells the owner unless the owner closed
 * the window itself, and the window then deletes itself.
 */
#include "desktop/watershed/runs/CShedOutput.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "desktop/common/ResourceIds.h"
#include "desktop/watershed/runs/ShedSummaryModel.h"
#include "desktop/watershed/runs/ShedSummaryTable.h"
#include "engine/projects/watershed/ProjectNet.h"

CShedOutput::CShedOutput(ProjectNet& watershed, bool metric, std::function<void(CShedOutput*)> closed,
                         QWidget* parent)
    : QDialog(parent),
      watershed_(watershed),
      metric_(metric),
      closed_(std::move(closed)),
      model_(new ShedSummaryModel(this)),
      note_(new QLabel(this)),
      grid_(new QTableView(this)) {
    setObjectName(res::dialogName(kDialogId));
    // A dialog's window type, so the window manager keeps it above the frame it belongs to.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    // Needs a window made with new, and an owner that drops its pointer once the window has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    grid_->setObjectName(res::controlName(kGridId));
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setWordWrap(true);
    model_->setCellFont(grid_->font());
    note_->setWordWrap(true);
    note_->setContentsMargins(8, 6, 8, 6);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(note_);
    layout->addWidget(grid_);
    resize(kOpeningWidth, kOpeningHeight);
    setWindowTitle(QString::fromStdString(ShedSummaryTable::title(watershed_)));
    fillGrid();
}

CShedOutput::~CShedOutput() = default;

void CShedOutput::refill() { fillGrid(); }

void CShedOutput::fillGrid() {
    model_->setRows(ShedSummaryTable::build(watershed_, metric_));
    const std::string note = ShedSummaryTable::note(watershed_);
    note_->setText(QString::fromStdString(note));
    note_->setVisible(!note.empty());
    grid_->resizeRowsToContents();
    // Comes after resizeRowsToContents, which would overwrite the fixed header heights.
    for (int row = 0; row < model_->rowCount(); ++row)
        if (model_->isHeaderRow(row)) grid_->setRowHeight(row, kHeaderRowHeight);
    fitColumns();
    // At opening, tall enough for every row while the screen has room; a size the user gave stays.
    if (!isVisible()) fitHeightToRows();
}

void CShedOutput::fitHeightToRows() {
    int rows = 2 * grid_->frameWidth();
    for (int row = 0; row < model_->rowCount(); ++row) rows += grid_->rowHeight(row);
    // Uses isVisibleTo because the window is not shown yet, so isVisible would be false for the
    // note. The note wraps, so its height depends on the width.
    const int wanted = rows + (note_->isVisibleTo(this) ? note_->heightForWidth(width()) : 0);
    const QScreen* shown = screen();
    // Nine tenths of the screen's free height: with 1000 free, a wanted 1500 becomes 900, while a
    // wanted 300 is raised to the opening 500.
    const int room = shown ? shown->availableGeometry().height() * 9 / 10 : wanted;
    resize(width(), std::max(kOpeningHeight, std::min(wanted, room)));
}

void CShedOutput::fitColumns() {
    const int client = width();
    for (int column = 0; column < ShedSummaryTable::kColumns; ++column)
        grid_->setColumnWidth(column, ShedSummaryTable::columnWidth(column, client));
}

void CShedOutput::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    fitColumns();
}

void CShedOutput::closeFromOwner() {
    // Cleared first, so closeEvent finds no one to tell.
    closed_ = nullptr;
    close();
}

void CShedOutput::closeEvent(QCloseEvent* event) {
    // Emptied before the call, so a second close event cannot tell the owner twice.
    if (auto closed = std::exchange(closed_, nullptr)) closed(this);
    // Not the dialog's own handler: it would reject, and rejecting closes.
    event->accept();
}

// Goes through close, so Escape also reaches closeEvent and the deletion.
void CShedOutput::reject() { close(); }
