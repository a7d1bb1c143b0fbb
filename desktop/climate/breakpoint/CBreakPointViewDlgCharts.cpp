// The importer's day list and its charts in gnuplot windows.

#include <QComboBox>
#include <QTreeWidget>

#include "desktop/climate/breakpoint/CBreakPointViewDlg.h"
#include "desktop/climate/breakpoint/ObservedBreakView.h"
#include "desktop/climate/importer/ListHeadings.h"
#include "desktop/plotting/GraphWindow.h"
#include "platform/core/Reporter.h"

namespace view = observed_break_view;

// Rebuilds headings and rows from days_ and settings_. Repainting is off meanwhile to avoid
// flicker and must be turned on again at the end, or the list would stay frozen.
void CBreakPointViewDlg::fillDayList() {
    dayList_->setUpdatesEnabled(false);
    QStringList titles;
    for (const std::string& t : view::listTitles(settings_)) titles << QString::fromStdString(t);
    dayList_->setHeaderLabels(titles);
    dayList_->clear();
    QList<QTreeWidgetItem*> items;
    for (const view::Row& row : view::listRows(days_, settings_)) {
        auto* item = new QTreeWidgetItem;
        for (int c = 0; c < static_cast<int>(row.size()); ++c)
            item->setText(c, QString::fromStdString(row[static_cast<std::size_t>(c)]));
        items << item;
    }
    // The rows are created without a parent; the tree takes ownership here, all in one insertion.
    dayList_->addTopLevelItems(items);
    fitColumnsToHeadings(*dayList_);
    dayList_->setUpdatesEnabled(true);
}

// Charts the table as last loaded, without rereading controls other than the chart choice. When no
// chart can be made, the refusal text is shown and no window is created.
void CBreakPointViewDlg::OnDisplayGraph() {
    const auto choice = view::chartFor(static_cast<view::Chart>(combo(ChartChoice)->currentIndex()), days_, settings_);
    if (!choice.chart) {
        trov::showInfoBox("No Data to Graph", choice.refusal);
        return;
    }
    const view::ChartSpec& spec = *choice.chart;
    auto window = std::make_unique<GraphWindow>();
    GraphPlot& chart = window->chart();
    chart.setTitle(spec.title);
    chart.setXLabel(spec.xLabel);
    chart.setYLabel(spec.yLabel);
    chart.setY2Label(spec.y2Label);
    chart.setSeries(1, spec.x, spec.y1);
    // An empty second series is left out, leaving a single curve.
    if (!spec.y2.empty()) chart.setSeries(2, spec.x, spec.y2);
    chart.setPlotStyle(1, GraphPlot::kLines);
    if (spec.sharedRange)
        window->showSharedRange(spec.yLabel);
    else
        window->show();
    // charts_ keeps the window alive; otherwise it would be destroyed on return. Each click adds
    // another window.
    charts_.push_back(std::move(window));
}
