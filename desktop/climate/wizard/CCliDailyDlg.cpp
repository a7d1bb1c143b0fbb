/*
 * Shows the observed daily weather as a grid the user checks before finishing the wizard. Entering
 * the page reads the day file into data_ and then fills the grid from it, so fillGrid() and
 * validatePage() both depend on the latest readDailyData(). Each day takes one row; only
 * precipitation and the two temperatures are coloured by whether their values are valid. Finish is
 * refused as long as the last reading reported missing values.
 */
#include "desktop/climate/wizard/CCliDailyDlg.h"

#include <QApplication>
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "desktop/climate/generator/PluvexAnswers.h"
#include "desktop/common/ResourceIds.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"
#include "platform/qt/WaitCursor.h"

namespace cd = climate_daily;

namespace {

const QColor kDefaultCell(255, 255, 224);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 128);
constexpr int kCCliDailyDlgColumns = 11;
constexpr int kColumnWidth = 55;
constexpr int kDateWidth = 75;
constexpr int kRowHeight = 17;
constexpr int kHeadingHeight = 30;
constexpr int kPrecipColumn = 1, kTmaxColumn = 5, kTminColumn = 6;

const char* const kCCliDailyDlgHeadings[kCCliDailyDlgColumns] = {"Date",     "Prcp (mm)", "Dur (h)",   "tp",         "ip",      "Tmax (C)",
                                         "Tmin (C)", "Rad (l/d)", "w-vl (m/s)", "w-dir (deg)", "Tdew (C)"};

// A Plain cell is left as it is, so the caller must have painted the default background first;
// Valid turns the cell yellow and any other state red.
void colour(trov::qt::GridCtrl& grid, int row, int column, cd::Cell cell) {
    if (cell == cd::Cell::Plain) return;
    grid.setItemBkColour(row, column, cell == cd::Cell::Valid ? kYellow : kRed);
}

}  // namespace

CCliDailyDlg::CCliDailyDlg(ClimateWizardState& wizard, QWidget* parent) : QWizardPage(parent), wizard_(wizard) {
    setObjectName(res::dialogName(res::ClimateDailyPage));
    setTitle(QStringLiteral("Daily Climate Data"));
    grid_ = new trov::qt::GridCtrl;
    grid_->setObjectName(res::controlName(DayGrid));
    // A starting size only: fillGrid() sets both counts again from the data before the cells are
    // written.
    grid_->setRowCount(10);
    grid_->setColumnCount(12);
    grid_->setFixedRowCount(1);
    grid_->setFixedColumnCount(1);
    grid_->setEditable(false);
    grid_->setShowGrid(true);
    grid_->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // Room for the date and ten value columns: 75 + 10 * 55 = 625 pixels, plus both frame edges
    // and 24 to spare.
    grid_->setMinimumWidth(kDateWidth + (kCCliDailyDlgColumns - 1) * kColumnWidth + 2 * grid_->frameWidth() + 24);
    grid_->setMinimumHeight(kHeadingHeight + 12 * kRowHeight);
    note_ = new QLabel(QStringLiteral(
        "NOTE: Daily precipitation and temperature data are from actual data, all other daily climate parameters "
        "will be simulated by Pluvex\n"
        "Red = No valid precip or temperature data for this day, using missing data rules. Yellow = Data read, "
        "appears to be valid."
        "\n\nIf the data appears correct click the Finish button to generate the actual climate file used by "
        "TROV."));
    note_->setObjectName(res::controlName(NoteText));
    note_->setWordWrap(true);
    auto* top = new QVBoxLayout(this);
    top->addWidget(grid_, 1);
    top->addWidget(note_);
    setFinalPage(true);
}

void CCliDailyDlg::initializePage() {
    const trov::qt::WaitCursor wait;
    // Must come before fillGrid(), which draws whatever data_ holds.
    readDailyData();
    fillGrid();
}

void CCliDailyDlg::readDailyData() {
    data_ = cd::readDailyData(trov::joinPath(gDirectories.climateGeneratorDir(), pluvex_answers::kDailyDataFile));
}

void CCliDailyDlg::fillGrid() {
    // Row 0 holds the headings, so day i of data_.lines stands in row i + 1. With no days the
    // count is 1 and only the headings show.
    const int rows = static_cast<int>(data_.lines.size()) + 1;
    grid_->setColumnCount(kCCliDailyDlgColumns);
    grid_->setRowCount(rows);
    for (int c = 0; c < kCCliDailyDlgColumns; ++c) {
        // The date column never narrower than its dates in the grid's font.
        const int dateWidth = std::max(kDateWidth, grid_->fontMetrics().horizontalAdvance(QStringLiteral("00-00-0000")) + 12);
        grid_->setColumnWidth(c, c == 0 ? dateWidth : kColumnWidth);
        grid_->setItemText(0, c, QString::fromLatin1(kCCliDailyDlgHeadings[c]));
    }
    grid_->setRowHeight(0, kHeadingHeight);
    for (int r = 1; r < rows; ++r) {
        const cd::DailyLine& line = data_.lines[static_cast<std::size_t>(r - 1)];
        grid_->setRowHeight(r, kRowHeight);
        // Every value cell gets the default colour again because the grid is reused between
        // visits; without this a cell once red would stay red after its value was corrected.
        for (int c = 1; c < kCCliDailyDlgColumns; ++c) grid_->setItemBkColour(r, c, kDefaultCell);
        grid_->setItemText(r, 0, QString::fromStdString(cd::dateText(line)));
        // Just the date, precipitation and the two temperatures get text; the other columns stay
        // blank under their headings.
        grid_->setItemText(r, kPrecipColumn, QString::fromStdString(cd::precipText(line.precip)));
        grid_->setItemText(r, kTmaxColumn, QString::fromStdString(cd::temperatureText(line.tmax)));
        grid_->setItemText(r, kTminColumn, QString::fromStdString(cd::temperatureText(line.tmin)));
        const cd::RowCells cells = cd::rowCells(line);
        colour(*grid_, r, kPrecipColumn, cells.precip);
        colour(*grid_, r, kTmaxColumn, cells.tmax);
        colour(*grid_, r, kTminColumn, cells.tmin);
    }
}

// Goes by the missing flag of the last reading, not by the colours in the grid. Returning false
// after the box keeps the wizard on this page.
bool CCliDailyDlg::validatePage() {
    if (!data_.missing) return true;
    trov::showErrorBox("Missing Data",
                       "There are missing data values (-999).\nThis data should be corrected before PLUVEX can use "
                       "the data.\nReturn to the previous screen and specify how to handle missing values or correct "
                       "your input data.");
    return false;
}
