/*
 * Lets the user pick a month, a day and a rotation year on a calendar page whose cells
 * MonthCalendar works out. The public month, day and year are both input and output: the first
 * show clamps and draws them, the handlers change them, and accept settles them before the dialog
 * closes. A handler that changes the month or year clamps the day first and then redraws through
 * fillMonth. The year box is read in accept alone, while the spin box acts at once.
 */
#include "desktop/management/rotation/CCalDlg4.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "desktop/common/ResourceIds.h"
#include "desktop/management/rotation/MonthCalendar.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

namespace {
const QColor kDayColour(255, 255, 224);
const QColor kOtherColour(211, 211, 211);
}  // namespace

CCalDlg4::CCalDlg4(QWidget* parent)
    : QDialog(parent), grid_(new trov::qt::GridCtrl(this)), monthBox_(new QComboBox(this)),
      yearEdit_(new QLineEdit(this)), spin_(new QSpinBox(this)) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle("Grid Cal");
    grid_->setObjectName(res::controlName(DayGrid));
    monthBox_->setObjectName(res::controlName(MonthBox));
    yearEdit_->setObjectName(res::controlName(YearEdit));
    monthBox_->addItems({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
    // The spin box stops at 200, while the year box takes up to 1000, which accept checks.
    spin_->setRange(1, 200);
    grid_->setEditable(false);
    grid_->setRowCount(7);
    grid_->setColumnCount(7);
    grid_->setFixedRowCount(1);
    const QStringList names{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int c = 0; c < 7; ++c) {
        grid_->setItemText(0, c, names[c]);
        grid_->setColumnWidth(c, 35);
    }
    // The scroll bars are switched off below, so the fixed size must hold all seven columns of 35
    // pixels and all seven rows.
    grid_->setFixedSize(7 * 35 + 4, grid_->verticalHeader()->defaultSectionSize() * 7 + 4);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Month:", this));
    top->addWidget(monthBox_);
    top->addWidget(new QLabel("Year:", this));
    top->addWidget(yearEdit_);
    top->addWidget(spin_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CCalDlg4::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(monthBox_, &QComboBox::activated, this, &CCalDlg4::OnMonthChange);
    connect(spin_, &QSpinBox::valueChanged, this, &CCalDlg4::OnSpinChange);
    connect(grid_, &QTableWidget::cellClicked, this, &CCalDlg4::OnGridClick);
}

void CCalDlg4::showEvent(QShowEvent* event) {
    if (!initialised_) {
        initialised_ = true;
        {
            // Without the blocker a preset year other than 1 would fire OnSpinChange, which
            // overwrites year with the clamped value: a preset 500 would become 200.
            const QSignalBlocker block(spin_);
            spin_->setValue(std::clamp(year, 1, 200));
        }
        month = std::clamp(month, 1, 12);
        // The day comes last because its upper limit depends on the month and year.
        clampDay();
        fillMonth(true);
    }
    QDialog::showEvent(event);
}

// A day the month does not have becomes its last day.
void CCalDlg4::clampDay() { day = std::clamp(day, 1, MonthCalendar::monthLength(month, year)); }

void CCalDlg4::fillMonth(bool markDay) {
    const MonthCalendar::Page page = MonthCalendar::page(month, year);
    firstColumn_ = MonthCalendar::firstColumn(month, year);
    grid_->clearSelection();
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            const MonthCalendar::Cell& cell = page[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            grid_->setItemText(r + 1, c, QString::number(cell.day));
            grid_->setItemBkColour(r + 1, c, cell.inMonth ? kDayColour : kOtherColour);
        }
    if (markDay) {
        const auto [row, column] = MonthCalendar::cellOf(month, year, day);
        selectedRow_ = row;
        selectedColumn_ = column;
        selectRemembered();
    }
    yearEdit_->setText(QString::number(year));
    // setCurrentIndex does not emit activated, so this cannot call OnMonthChange again.
    monthBox_->setCurrentIndex(month - 1);
}

void CCalDlg4::selectRemembered() {
    grid_->clearSelection();
    // Row 0 holds the weekday names and stands for no remembered cell.
    if (selectedRow_ < 1) return;
    grid_->setCurrentCell(selectedRow_, selectedColumn_);
    if (QTableWidgetItem* it = grid_->item(selectedRow_, selectedColumn_)) it->setSelected(true);
}

void CCalDlg4::OnMonthChange() {
    month = monthBox_->currentIndex() + 1;
    clampDay();
    fillMonth(false);
}

void CCalDlg4::OnSpinChange(int value) {
    year = value;
    clampDay();
    fillMonth(false);
}

void CCalDlg4::OnGridClick(int row, int column) {
    if (row < 1) return;
    const int number = grid_->getItemText(row, column).toInt();
    day = number;
    // Grey cells are told by row and number: the month's own days in row 1 never exceed 6, and
    // from row 5 on they are 22 or more, while the following month's days stay at 13 or less. A 28
    // in row 1 therefore belongs to the month before.
    const bool previous = row == 1 && number > 7;
    const bool next = number <= 14 && row > 4;
    if (previous || next) {
        month = previous ? (month == 1 ? 12 : month - 1) : (month == 12 ? 1 : month + 1);
        clampDay();
        fillMonth(false);
        selectRemembered();
        return;
    }
    selectedRow_ = row;
    selectedColumn_ = column;
}

void CCalDlg4::accept() {
    const std::string text = yearEdit_->text().trimmed().toStdString();
    TextScanner in(text);
    const auto typed = in.readInt();
    // A refused year returns before any member is written, and the dialog stays open.
    if (!typed || !in.atEnd() || *typed < 1 || *typed > 1000) {
        trov::showErrorBox(windowTitle().toStdString(), "Please enter an integer between 1 and 1000.");
        yearEdit_->setFocus();
        return;
    }
    year = *typed;
    const QModelIndexList selected = grid_->selectionModel()->selectedIndexes();
    // Changing the month or year through its box clears the selection, and then the day already
    // held in the member stands.
    if (selected.size() == 1 && selected.front().row() >= 1) {
        day = grid_->getItemText(selected.front().row(), selected.front().column()).toInt();
        month = monthBox_->currentIndex() + 1;
    }
    // The typed year may shorten February: day 29 picked in year 4 becomes 28 when 5 is typed.
    clampDay();
    QDialog::accept();
}
