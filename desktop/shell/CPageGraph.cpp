/*
 * Shows the variables of a graph parameter file as grid rows with check boxes and turns the boxes
 * back into stored options on OK. OnInitDialog fills the grid and leaves the end of the used rows
 * in rows_, which setAll and OnOK take as their loop bound. Data rows start at 1, because row 0
 * holds the headings. Ticking a box changes only the grid; gConfiguration is written in OnOK.
 */
#include "desktop/shell/CPageGraph.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/shell/PreferencesGraphRows.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/GraphParFile.h"
#include "platform/qt/GridCtrl.h"

namespace {

const QColor kCellColour(255, 255, 224);
const QColor kGroupColour(255, 255, 0);
const QColor kVariableColour(192, 192, 192);
// The headings array in OnInitDialog follows this order, and ColumnCount must stay last because it
// is the number of columns.
enum Column { Num, Enable, Name, Units, ColumnCount };

}  // namespace

CPageGraph::CPageGraph()
    : PreferencesPage(res::PreferencesGraphicsPage, "Graphics", res::dialogHelpTopic(res::PreferencesGraphicsPage)),
      file_(std::make_unique<GraphParFile>(gDirectories.join(gDirectories.getDataSubdir(), "/wgr.par"))),
      grid_(named(new trov::qt::GridCtrl(this), Grid)) {
    auto* buttons = new QHBoxLayout;
    auto* selectAll = named(new QPushButton("Select All", this), SelectAll);
    auto* clearAll = named(new QPushButton("Clear All", this), ClearAll);
    buttons->addWidget(selectAll);
    buttons->addWidget(clearAll);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    connect(selectAll, &QPushButton::clicked, this, [this] { setAll(true); });
    connect(clearAll, &QPushButton::clicked, this, [this] { setAll(false); });
    connect(grid_, &trov::qt::GridCtrl::cellEdited, this, [this] { SetModified(); });
}

// Defined here, where GraphParFile is a complete type: unique_ptr needs that to delete it, and the
// header only declares the class.
CPageGraph::~CPageGraph() = default;

void CPageGraph::OnInitDialog() {
    const QSignalBlocker quiet(grid_);  // filling is no edit of the user's
    grid_->setColumnCount(ColumnCount);
    grid_->setRowCount(kGridRows);
    grid_->setFixedRowCount(1);
    grid_->setFixedColumnCount(1);
    const char* headings[] = {"Num", "Enable", "Name", "Units"};
    for (int c = 0; c < ColumnCount; ++c) grid_->setItemText(0, c, headings[c]);
    // Gives each possible row the look of a variable; the fill below recolours group rows only.
    for (int r = 1; r < kGridRows; ++r)
        for (int c = Enable; c < ColumnCount; ++c)
            grid_->setItemBkColour(r, c, c == Enable ? kCellColour : kVariableColour);

    const std::vector<GraphOptionRow> rows = graphOptionRows(*file_, kGridRows - 1);
    int r = 1;
    for (const GraphOptionRow& row : rows) {
        grid_->setItemText(r, Num, QString::number(r));
        grid_->setItemText(r, Name, QString::fromStdString(row.name));
        grid_->setItemText(r, Units, QString::fromStdString(row.units));
        if (row.group) {
            for (int c = Enable; c < ColumnCount; ++c) grid_->setItemBkColour(r, c, kGroupColour);
            grid_->setItemReadOnly(r, Enable, true);
        } else {
            grid_->setCellCheck(r, Enable, gConfiguration->isGraphicsOptionOn(row.id));
        }
        grid_->setItemReadOnly(r, Name, true);
        grid_->setItemReadOnly(r, Units, true);
        ++r;
    }
    // r ends one past the last filled row, so five entries give 6. With no entries it is 1, and
    // the loops in setAll and OnOK do nothing.
    rows_ = r;
    grid_->setRowCount(rows_);
    grid_->setColumnWidth(Num, 40);
    grid_->setColumnWidth(Enable, 50);
    grid_->setColumnWidth(Name, 200);
    fitColumns();
}

void CPageGraph::resizeEvent(QResizeEvent* event) {
    PreferencesPage::resizeEvent(event);
    fitColumns();
}

// The units column takes what the others leave of the grid's width.
void CPageGraph::fitColumns() {
    // A resize may come before OnInitDialog has set up the columns.
    if (grid_->columnCount() < ColumnCount) return;
    const int used = grid_->columnWidth(Num) + grid_->columnWidth(Enable) + grid_->columnWidth(Name);
    // With widths of 40, 50 and 200 the others use 290: a viewport of 500 leaves 210, and one of
    // 300 gives 80 instead of 10.
    grid_->setColumnWidth(Units, std::max(80, grid_->viewport()->width() - used));
}

void CPageGraph::setAll(bool on) {
    // Group rows, known by the marker in their Units text, are skipped.
    for (int r = 1; r < rows_; ++r)
        if (grid_->getItemText(r, Units) != kGroupMarker) {
            const QSignalBlocker quiet(grid_);
            grid_->setCellCheck(r, Enable, on);
        }
    SetModified();
}

bool CPageGraph::OnOK() {
    std::vector<GraphRowState> rows;
    for (int r = 1; r < rows_; ++r)
        rows.push_back({grid_->getItemText(r, Units).toStdString(), grid_->getCellCheck(r, Enable)});
    storeGraphOptions(*file_, rows, *gConfiguration);
    gConfiguration->markProfileChanged();
    return true;
}
