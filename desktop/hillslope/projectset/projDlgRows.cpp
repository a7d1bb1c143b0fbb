// The project set window's grid: the set file read into rows and written
// back, rows added, removed, ticked, sorted and copied.

#include <QApplication>
#include <QClipboard>
#include <QStyle>

#include <algorithm>

#include "desktop/common/AppServices.h"
#include "desktop/common/WriteFailureReason.h"
#include "desktop/hillslope/projectset/ProjectSetFile.h"
#include "desktop/hillslope/projectset/ProjectSetSort.h"
#include "desktop/hillslope/projectset/projDlg.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/GridCtrl.h"
#include "platform/qt/StandardIcons.h"

namespace {

const QColor kCellColour(255, 255, 224);
const QColor kRunColour(0, 154, 23);
constexpr int kHeaderHeight = 40;
// Wide enough for the longest unit line of the result headers.
constexpr int kResultWidth = 84;

// Headings for both unit systems and a width in pixels for one grid column. The table is indexed
// by projDlg::Column, so its entries must keep the order of that enum.
struct ColumnHead {
    const char* english;
    const char* metric;
    int width;
};

// Column 11 is sized to its paths once they are in.
constexpr ColumnHead kColumns[projDlg::ColumnCount] = {
    {"", "", 25},
    {"Run", "Run", 50},
    {"Name", "Name", 150},
    {"Description", "Description", 300},
    {"Run", "Run", 50},
    {"Edit", "Edit", 50},
    {"Precip\n(in/yr)", "Precip\n(mm/yr)", kResultWidth},
    {"Runoff\n(in/yr)", "Runoff\n(mm/yr)", kResultWidth},
    {"Soil Loss\n(ton/A/yr)", "Soil Loss\n(kg/m2/yr)", kResultWidth},
    {"Sed Yield\n(ton/A/yr)", "Sed Yield\n(t/ha/yr)", kResultWidth},
    {"Years", "Years", 50},
    {"Filename", "Filename", 100},
};

// The columns that travel with a project when rows are exchanged.
constexpr int kProjectColumns[] = {projDlg::NameColumn,     projDlg::DescriptionColumn, projDlg::PrecipitationColumn,
                                   projDlg::RunoffColumn,   projDlg::SoilLossColumn,    projDlg::SedimentYieldColumn,
                                   projDlg::YearsColumn,    projDlg::FileColumn};

// Reading and writing a set file both take their root from here, so the two cannot drift apart.
std::string dataRoot() { return gDirectories.getDataDir(); }

// The result may be empty; addProjects() then changes nothing.
std::vector<std::string> chooseProjects(QWidget* parent) {
    trov::qt::FileDialogOptions options;
    options.title = QStringLiteral("Select TROV Projects:");
    options.filter = QStringLiteral("TROV Project Files(*.prj)|*.prj|All Files (*.*)|*.*||");
    options.defaultSuffix = QStringLiteral("prj");
    options.initialPath = QString::fromStdString(gDirectories.getProjectsDir());
    options.parent = parent;
    std::vector<std::string> paths;
    for (const QString& file : trov::qt::chooseOpenFiles(options)) paths.push_back(file.toStdString());
    return paths;
}

}  // namespace

// Leaves the grid with the heading row alone. Row 0 is fixed, which is why project rows count from
// 1 everywhere in this class, and the units chosen at construction pick the headings once.
void projDlg::setupGrid() {
    grid_->setColumnCount(ColumnCount);
    grid_->setRowCount(1);
    grid_->setFixedRowCount(1);
    grid_->setFixedColumnCount(1);
    for (int c = 0; c < ColumnCount; ++c) {
        grid_->setItemText(0, c, QString::fromLatin1(metric_ ? kColumns[c].metric : kColumns[c].english));
        grid_->setColumnWidth(c, kColumns[c].width);
        if (QTableWidgetItem* head = grid_->item(0, c)) head->setTextAlignment(Qt::AlignCenter);
    }
    grid_->setRowHeight(0, kHeaderHeight);
    grid_->setWordWrap(true);
}

// The heading row is not a project.
int projDlg::projectRowCount() const { return grid_->rowCount() - 1; }

// Replaces the rows by those of the file. A file that gives no content is taken as an empty set
// without a message, and false then only means that there are no projects. The rows get their
// texts here; colours, ticks and icons are left to prepareRow().
bool projDlg::readSet(const std::string& path) {
    project_set::SetFileContent set =
        project_set::readSetFileContent(path, dataRoot()).value_or(project_set::SetFileContent{});
    const int rows = static_cast<int>(set.projects.size());
    grid_->setRowCount(rows + 1);
    for (int i = 0; i < rows; ++i) setRow(i + 1, set.projects[static_cast<size_t>(i)]);
    // The comments are given the row count because they are kept by project position and must
    // follow rows added or removed later.
    comments_.assign(std::move(set.commentsBefore), rows);
    return rows > 0;
}

// The grid itself is the source: the paths are taken from the file column from top to bottom, so
// the order on screen becomes the order in the file.
bool projDlg::writeSet(const std::string& path) {
    project_set::SetFileContent set;
    for (int row = 1; row < grid_->rowCount(); ++row)
        set.projects.push_back(grid_->getItemText(row, FileColumn).toStdString());
    set.commentsBefore = comments_.blocks();
    std::string why;
    if (!project_set::writeSetFile(path, set, dataRoot(), &why)) {
        trov::showErrorBox("Error", saveFailedText(path) + "\n" + why);
        return false;
    }
    // Reached only after a successful write, so a failure leaves both the title and the changed
    // flag alone.
    updateTitle(path);
    modified_ = false;
    return true;
}

// Name and description are looked up from the path, while the file column keeps the path itself,
// which runs, saving and opening read back. The row must already be in the grid; its tick and
// results are not touched.
void projDlg::setRow(int row, const std::string& path) {
    grid_->setItemText(row, NumberColumn, QString::number(row));
    grid_->setItemText(row, NameColumn, QString::fromStdString(project_set::projectName(path)));
    grid_->setItemText(row, DescriptionColumn, QString::fromStdString(project_set::projectDescription(path)));
    grid_->setItemText(row, FileColumn, QString::fromStdString(path));
}

// Gives a row its look and starts it ticked, so new projects take part in the next run. The
// colouring comes first because the tool tip lines use item() without a null check and need the
// cells to have items by then.
void projDlg::prepareRow(int row) {
    for (int c = RunCheckColumn; c < ColumnCount; ++c) grid_->setItemBkColour(row, c, kCellColour);
    grid_->setCellCheck(row, RunCheckColumn, true);
    // Must follow the loop, which would paint the run cell in the common colour again.
    grid_->setItemBkColour(row, RunCellColumn, kRunColour);
    if (QTableWidgetItem* edit = grid_->item(row, EditCellColumn))
        edit->setIcon(trov::qt::standardIcon(*style(), QStyle::SP_FileDialogContentsView));
    grid_->item(row, RunCellColumn)->setToolTip(QStringLiteral("Run this project"));
    grid_->item(row, EditCellColumn)->setToolTip(QStringLiteral("Open this project"));
    // The run check is left out of this list so that it stays editable.
    for (int c : {NameColumn, DescriptionColumn, RunCellColumn, EditCellColumn, PrecipitationColumn, RunoffColumn,
                  SoilLossColumn, SedimentYieldColumn, YearsColumn, FileColumn})
        grid_->setItemReadOnly(row, c, true);
}

// New rows go at the end: with three projects the grid has four rows, so the next project becomes
// row 4. A path already in the set gets a second row of its own.
void projDlg::addProjects(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const int row = grid_->rowCount();
        grid_->setRowCount(row + 1);
        setRow(row, path);
        prepareRow(row);
    }
    if (paths.empty()) return;
    // Keeps the comment positions in step with the new rows before the set is next written.
    comments_.addRows(static_cast<int>(paths.size()));
    grid_->resizeColumnToContents(FileColumn);
    modified_ = true;
}

void projDlg::OnAddProjects() { addProjects(chooseProjects(this)); }

void projDlg::OnSaveSetAs() {
    const std::optional<QString> path = trov::qt::chooseSaveFile(
        {QStringLiteral("Save a TROV Project Set"), QStringLiteral("TROV Project Sets (*.prs)|*.prs|All Files (*.*)|*.*||"),
         QStringLiteral("prs"), QString::fromStdString(setPath_), this});
    if (!path) return;
    // The window keeps its own set path; only the title follows the copy. A
    // failed write has told the user why and leaves the window as it was.
    if (!writeSet(path->toStdString())) return;
}

// The numbers are plain cell texts, so they keep their old values after a removal until they are
// written again.
void projDlg::renumberRows() {
    for (int row = 1; row < grid_->rowCount(); ++row) grid_->setItemText(row, NumberColumn, QString::number(row));
}

// Rows without a name keep the tick they have.
void projDlg::tickNamedRows(bool ticked) {
    for (int row = 1; row < grid_->rowCount(); ++row)
        if (!grid_->getItemText(row, NameColumn).isEmpty()) grid_->setCellCheck(row, RunCheckColumn, ticked);
}

// Gives one span from the topmost to the bottommost selected row, including what lies between:
// ranges 2 to 3 and row 6 give 2 and 6.
std::pair<int, int> projDlg::selectedRows() const {
    int first = grid_->rowCount();
    int last = 0;
    for (const QTableWidgetSelectionRange& range : grid_->selectedRanges()) {
        first = std::min(first, range.topRow());
        last = std::max(last, range.bottomRow());
    }
    // The heading row is cut off. With nothing selected, or only the heading, first ends up above
    // last, so loops over the span do nothing.
    return {std::max(first, 1), std::min(last, grid_->rowCount() - 1)};
}

void projDlg::tickSelectedRows(bool ticked) {
    const auto [first, last] = selectedRows();
    for (int row = first; row <= last; ++row) grid_->setCellCheck(row, RunCheckColumn, ticked);
}

void projDlg::removeSelectedRows() {
    const auto [first, last] = selectedRows();
    if (first > last) return;
    // From the bottom up, because each removal shifts the rows below it and would spoil the
    // indexes still to come.
    for (int row = last; row >= first; --row) grid_->removeRow(row);
    // Comment positions count from 0 and grid rows from 1, so rows 2 to 4 are passed as 1 and 3.
    comments_.removeRows(first - 1, last - 1);
    renumberRows();
    // The set on disk still lists them: OK must offer to save.
    modified_ = true;
}

// Copies the smallest rectangle around all selected ranges as text, with tabs between cells and a
// line feed after each row. Unlike selectedRows() it does not cut off the heading row.
void projDlg::copySelection() const {
    const QList<QTableWidgetSelectionRange> ranges = grid_->selectedRanges();
    if (ranges.isEmpty()) return;
    // The start values lie outside the grid on the opposite side, so the first range replaces all
    // four.
    int top = grid_->rowCount(), bottom = -1, left = grid_->columnCount(), right = -1;
    for (const QTableWidgetSelectionRange& r : ranges) {
        top = std::min(top, r.topRow());
        bottom = std::max(bottom, r.bottomRow());
        left = std::min(left, r.leftColumn());
        right = std::max(right, r.rightColumn());
    }
    QString text;
    for (int row = top; row <= bottom; ++row) {
        QStringList cells;
        for (int c = left; c <= right; ++c) cells << grid_->getItemText(row, c);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    QApplication::clipboard()->setText(text);
}

// Index 0 of the values is grid row 1, hence the added 1. Soil losses 2.5, empty and 1 become 2.5,
// 99999 and 1; the exchanges (0,2) and (1,2) swap rows 1 and 3, then 2 and 3, leaving 1, 2.5 and
// the empty row. They must be replayed in that order.
void projDlg::sortByColumn(int column) {
    std::vector<double> values;
    for (int row = 1; row < grid_->rowCount(); ++row)
        values.push_back(project_set::sortValue(grid_->getItemText(row, column).trimmed().toStdString()));
    for (const auto& [a, b] : project_set::sortExchanges(std::move(values))) exchangeRows(a + 1, b + 1);
}

// The tick is a check state and not a text, so it is swapped apart from the columns. The number
// stays with its position, and the run and edit cells look the same in each row.
void projDlg::exchangeRows(int a, int b) {
    const bool tickA = grid_->getCellCheck(a, RunCheckColumn);
    grid_->setCellCheck(a, RunCheckColumn, grid_->getCellCheck(b, RunCheckColumn));
    grid_->setCellCheck(b, RunCheckColumn, tickA);
    for (int c : kProjectColumns) {
        const QString textA = grid_->getItemText(a, c);
        grid_->setItemText(a, c, grid_->getItemText(b, c));
        grid_->setItemText(b, c, textA);
    }
}

// The last column is the caller's choice: a row about to run keeps its years until the new ones
// arrive, a skipped row loses them too.
void projDlg::clearResults(int row, int lastColumn) {
    for (int c = PrecipitationColumn; c <= lastColumn; ++c) grid_->setItemText(row, c, QString());
}

bool projDlg::onCommand(int id) {
    switch (id) {
        case RemoveFromSet: removeSelectedRows(); return true;
        case CopyToClipboard: copySelection(); return true;
        case SortBySoilLoss: sortByColumn(SoilLossColumn); return true;
        case SortByRunoff: sortByColumn(RunoffColumn); return true;
        case SelectRows: tickSelectedRows(true); return true;
        case UnselectRows: tickSelectedRows(false); return true;
        default: return false;
    }
}

// Clicks on the heading row are ignored. The run cell starts its row whatever the tick says, and
// the edit cell opens the project only when the row has a path.
void projDlg::onCellClicked(int row, int column) {
    if (row < 1 || row >= grid_->rowCount()) return;
    if (column == RunCellColumn) {
        runSingleRow(row);
    } else if (column == EditCellColumn) {
        const std::string path = grid_->getItemText(row, FileColumn).toStdString();
        if (!path.empty()) appServices().openDocument(path);
    }
}
