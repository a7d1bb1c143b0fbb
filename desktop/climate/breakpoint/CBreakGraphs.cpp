/*
 * Shows a breakpoint climate file as a chart of daily totals, a rate chart for one day and a list
 * of that day's intervals. Refresh, the arrows and the unit box all end in showDay, which redraws
 * the rate chart and the list from dayIndex_ and the unit flag. dayIndex_ counts from 0, while
 * dayNumber_ and the edit field count from 1. After the first showing the dialog also reports the
 * result of the file check.
 */
#include "desktop/climate/breakpoint/CBreakGraphs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSizeGrip>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "desktop/climate/breakpoint/BreakGraphsView.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/plotting/ChartFrame.h"
#include "desktop/plotting/GraphPlot.h"
#include "engine/inputs/BreakpointClimate.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DesktopOpener.h"

namespace bg = break_graphs;

namespace {

constexpr int kFontSize = 10;
constexpr const char* kCheckCaption = "Checking file for common errors...";

// Both charts draw a single curve, number 1; the plot style in makeRateChart is set for that same
// number.
void setSeries(GraphPlot& chart, const bg::Series& s) { chart.setSeries(1, s.x, s.y); }

QToolButton* arrow(Qt::ArrowType type, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setArrowType(type);
    b->setAutoRaise(false);
    return b;
}

}  // namespace

CBreakGraphs::CBreakGraphs(const breakpointClimate& climateData, QWidget* parent)
    : QDialog(parent), climateData_(climateData) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle(QStringLiteral("Breakpoint Climate Graphs"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    dailyFrame_ = new ChartFrame(this);
    dailyFrame_->setObjectName(res::controlName(DailyChart));
    layout->addWidget(dailyFrame_, 1);
    auto* middle = new QHBoxLayout;
    rateFrame_ = new ChartFrame(this);
    rateFrame_->setObjectName(res::controlName(RateChart));
    middle->addWidget(rateFrame_, 1);
    list_ = new QTreeWidget(this);
    list_->setObjectName(res::controlName(DayList));
    list_->setRootIsDecorated(false);
    list_->setColumnCount(4);
    list_->setFixedWidth(260);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    middle->addWidget(list_);
    layout->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    auto* spin = new QWidget(this);
    spin->setObjectName(res::controlName(DaySpin));
    auto* sl = new QVBoxLayout(spin);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    up_ = arrow(Qt::UpArrow, spin);
    down_ = arrow(Qt::DownArrow, spin);
    sl->addWidget(up_);
    sl->addWidget(down_);
    bottom->addWidget(spin);
    bottom->addWidget(new QLabel(QStringLiteral("Day"), this));
    dayEdit_ = new QLineEdit(this);
    dayEdit_->setObjectName(res::controlName(DayEdit));
    // The validator still lets the field be empty while typing, so OnRefresh checks the range
    // again.
    dayEdit_->setValidator(new QIntValidator(1, 100000, dayEdit_));
    dayEdit_->setMaximumWidth(90);
    bottom->addWidget(dayEdit_);
    auto* refresh = new QPushButton(QStringLiteral("Refresh"), this);
    refresh->setObjectName(res::controlName(RefreshButton));
    bottom->addWidget(refresh);
    bottom->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(res::controlName(OkButton));
    bottom->addWidget(ok);
    bottom->addStretch();
    english_ = new QCheckBox(QStringLiteral("English Units"), this);
    english_->setObjectName(res::controlName(UnitsBox));
    bottom->addWidget(english_);
    layout->addLayout(bottom);
    // Push buttons in a dialog are auto-default, so Enter in the day field would press one of
    // them. This turns that off for both.
    for (QPushButton* b : {refresh, ok}) b->setAutoDefault(false);

    // Up sends -1 because spinTarget reverses the sign: from day 5 the search goes on from day 6.
    connect(up_, &QToolButton::clicked, this, [this] { OnDaySpin(-1); });
    connect(down_, &QToolButton::clicked, this, [this] { OnDaySpin(1); });
    connect(refresh, &QPushButton::clicked, this, &CBreakGraphs::OnRefresh);
    connect(ok, &QPushButton::clicked, this, &CBreakGraphs::OnOk);
    connect(english_, &QCheckBox::clicked, this, &CBreakGraphs::OnEnglishUnits);
    resize(760, 620);
    // Comes last because it uses the frames, the list and the day field made above.
    OnInitDialog();
}

CBreakGraphs::~CBreakGraphs() = default;

// A chart holds its picture once rendered, so a changed chart is a new one.
void CBreakGraphs::makeDailyChart() {
    // The plot area is the frame's rectangle at this moment, less 4 pixels on each side. Assigning
    // the new chart deletes the old one.
    dailyChart_ = std::make_unique<GraphPlot>(dailyFrame_, dailyFrame_->rect().adjusted(4, 4, -4, -4), 0);
    dailyChart_->setTitle(bg::dailyTitle(climateData_, english_on_));
    setSeries(*dailyChart_, bg::dailySeries(climateData_, english_on_));
    dailyChart_->setYLabel(bg::dailyYLabel(english_on_));
    dailyChart_->setXLabel("Days");
    dailyFrame_->update();
}

void CBreakGraphs::makeRateChart(const std::string& title) {
    rateChart_ = std::make_unique<GraphPlot>(rateFrame_, rateFrame_->rect().adjusted(4, 4, -4, -4), 0);
    rateChart_->setTitle(title);
    rateChart_->setYLabel(bg::rateYLabel(english_on_));
    rateChart_->setXLabel("Minutes in Day");
    rateChart_->setPlotStyle(1, GraphPlot::kFilledCurve);
    setSeries(*rateChart_, bg::rateSeries(climateData_, dayIndex_, english_on_));
    rateFrame_->update();
}

// Makes both charts before the painters are set, since these dereference the chart pointers. The
// first rate title is a placeholder, which OnRefresh at the end replaces with the one for the
// chosen day.
void CBreakGraphs::OnInitDialog() {
    makeDailyChart();
    dayIndex_ = bg::firstDayWithData(climateData_);
    dayNumber_ = std::max(dayIndex_ + 1, 1);
    makeRateChart("Precipitation Rate (mm/hr) for Day 1");
    QStringList titles;
    for (const auto& t : bg::listTitles(false)) titles << QString::fromStdString(t);
    list_->setHeaderLabels(titles);
    // The list is 260 wide, so w is 256: the times get 64 each and the amount 51, and the last
    // column takes the rest.
    const int w = list_->width() - 4;
    list_->setColumnWidth(0, w / 4);
    list_->setColumnWidth(1, w / 4);
    list_->setColumnWidth(2, w / 5);
    // The painters look up the chart through this at each paint, so they draw the new chart after
    // a replacement and need not be set again.
    dailyFrame_->setChartPainter(
        [this](QWidget* target, QPainter& p) { dailyChart_->renderToImage(target, &p, false, kFontSize); });
    rateFrame_->setChartPainter(
        [this](QWidget* target, QPainter& p) { rateChart_->renderToImage(target, &p, false, kFontSize); });
    // The field must be filled before OnRefresh, which takes the day from its text and not from
    // dayIndex_.
    dayEdit_->setText(QString::number(dayNumber_));
    OnRefresh();
}

// A dialog can get several show events, so the flag lets the check result appear once. The zero
// timer puts the message off until control is back in the event loop, instead of opening a modal
// box inside the show event.
void CBreakGraphs::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (checkShown_) return;
    checkShown_ = true;
    QTimer::singleShot(0, this, &CBreakGraphs::showCheckResult);
}

// The report is opened after the message is closed, so its window does not come up behind a modal
// box.
void CBreakGraphs::showCheckResult() {
    if (climateData_.hasReport()) {
        trov::showInfoBox(kCheckCaption, "Breakpoint climate file may have errors.\nClick OK to view a detail listing.");
        trov::qt::openFileWithDesktop(QString::fromStdString(breakpointClimate::reportPath()));
    } else {
        trov::showInfoBox(kCheckCaption, "Breakpoint climate file is OK");
    }
}

// Draws the day in dayIndex_, which the caller must have set before. afterSpin only affects the
// decimals of an English total in the title.
void CBreakGraphs::showDay(bool afterSpin) {
    makeRateChart(bg::rateTitle(climateData_, dayIndex_, english_on_, afterSpin));
    fillIntervalList(dayIndex_);
}

// Takes the typed day number, so 12 shows index 11. Text that is no number or lies out of range
// brings a message, and the day on show stays as it is.
void CBreakGraphs::OnRefresh() {
    bool ok = false;
    const int n = dayEdit_->text().toInt(&ok);
    if (!ok || n < 1 || n > 100000) {
        trov::showErrorBox("TROV", "Please enter an integer between 1 and 100000.");
        dayEdit_->setFocus();
        return;
    }
    dayNumber_ = n;
    dayIndex_ = n - 1;
    showDay(false);
}

// Starts from the day on show, not from the field, so a number typed without Refresh is dropped.
// The field is then rewritten, because OnEnglishUnits goes through OnRefresh and would otherwise
// jump to the old number.
void CBreakGraphs::OnDaySpin(int delta) {
    dayIndex_ = bg::spinTarget(climateData_, dayIndex_, delta);
    dayNumber_ = dayIndex_ + 1;
    dayEdit_->setText(QString::number(dayNumber_));
    showDay(true);
}

void CBreakGraphs::fillIntervalList(int dayIndex) {
    // Updates are off while the rows are exchanged, so the emptied list is not painted. They must
    // be switched on again at the end, or the list would stop repainting.
    list_->setUpdatesEnabled(false);
    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (const auto& row : bg::intervalRows(climateData_, dayIndex, english_on_)) {
        auto* item = new QTreeWidgetItem;
        for (int c = 0; c < 4; ++c) item->setText(c, QString::fromStdString(row[static_cast<std::size_t>(c)]));
        items << item;
    }
    // The list takes ownership of the items, and the clear() of the next call deletes them.
    list_->addTopLevelItems(items);
    list_->setUpdatesEnabled(true);
}

void CBreakGraphs::OnEnglishUnits() {
    // The flag comes first, as the titles and charts below all read it.
    english_on_ = english_->isChecked();
    QStringList titles;
    for (const auto& t : bg::listTitles(english_on_)) titles << QString::fromStdString(t);
    list_->setHeaderLabels(titles);
    makeDailyChart();
    // Redraws the rate chart and the interval list in the new unit. As it reads the field, a day
    // typed but not yet refreshed is taken over here.
    OnRefresh();
}

void CBreakGraphs::OnOk() { accept(); }
