/*
 * Tabulates the last run's events by return period in a grid, and charts one column at a time in
 * separate windows. table_ holds the figures and the chosen periods; the grid, the export and the
 * charts draw their rows from it in the units english_ selects. A change of units goes through
 * applyUnits, which rebuilds the graph list and then calls fillTable, while new periods need
 * fillTable alone. createControls must run before OnInitDialog, which already writes to the
 * widgets.
 */
#include "desktop/hillslope/results/CReturnPeriodDlg.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/results/ReturnPeriodModel.h"
#include "desktop/plotting/ChartFrame.h"
#include "desktop/plotting/GraphPlot.h"
#include "desktop/plotting/gigaGraph1.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

constexpr int kFontSize = 10;
constexpr int kEditLimit = 255;

// Called from the constructor's initialiser list, so the event file is read once per dialog and
// later unit or period changes work on the same table. A project without a slope profile passes
// zero for both width and length.
ReturnPeriodTable tableOf(const project& p) {
    const slope* profile = p.profile();
    return ReturnPeriodTable(readReturnPeriodEvents(p.ofeFileName(true)), return_periods::yearsOfLastRun(p),
                             profile ? profile->getWidth() : 0.0f, profile ? profile->getLength() : 0.0f);
}

QPushButton* button(QWidget* parent, const char* text, int id) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(res::controlName(id));
    // Otherwise a button would become the default when it gets the focus, and Enter would press it
    // instead of OK.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

CReturnPeriodDlg::CReturnPeriodDlg(const project& hillslope, bool english, const ProjectNet*, QWidget* parent)
    : QDialog(parent), table_(tableOf(hillslope)), english_(english) {
    createControls();
    OnInitDialog();
}

// Covers a dialog deleted without passing through done. The callbacks of the graph windows index
// graphs_, so the windows are closed while that array still exists.
CReturnPeriodDlg::~CReturnPeriodDlg() { closeGraphs(); }

void CReturnPeriodDlg::createControls() {
    setObjectName(res::dialogName(res::ReturnPeriodDialog));
    setWindowTitle(QStringLiteral("Return Periods"));

    model_ = new ReturnPeriodModel(this);
    grid_ = new QTableView(this);
    grid_->setObjectName(res::controlName(Grid));
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    // The headers name a quantity and its unit on two lines.
    QHeaderView* headers = grid_->horizontalHeader();
    // TextWordWrap is a text flag and not an alignment, so the combined value has to go through
    // fromInt to fit the Alignment type.
    headers->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    headers->setMinimumHeight(50);
    grid_->setColumnWidth(0, 100);
    for (int c = 1; c < ReturnPeriodTable::kColumns; ++c) grid_->setColumnWidth(c, 110);
    // The first column and four more take 100 + 4 * 110 = 540 pixels; both frame edges and 20
    // spare pixels come on top.
    grid_->setMinimumSize(100 + 4 * 110 + 2 * grid_->frameWidth() + 20, 260);

    periodsEdit_ = new QLineEdit(this);
    periodsEdit_->setObjectName(res::controlName(PeriodsEdit));
    periodsEdit_->setMaxLength(kEditLimit);
    graphList_ = new QComboBox(this);
    graphList_->setObjectName(res::controlName(GraphList));
    graphList_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    englishBox_ = new QCheckBox(QStringLiteral("English Units"), this);
    englishBox_->setObjectName(res::controlName(EnglishUnitsBox));
    QPushButton* set = button(this, "Set", SetButton);
    QPushButton* display = button(this, "Display", DisplayButton);
    QPushButton* exportButton = button(this, "Export", ExportButton);
    QPushButton* help = button(this, "Help", HelpButton);
    QPushButton* ok = button(this, "OK", 1);
    ok->setDefault(true);

    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel(QStringLiteral("Return Periods:"), this), 0, 0);
    choices->addWidget(periodsEdit_, 0, 1);
    choices->addWidget(set, 0, 2);
    choices->addWidget(new QLabel(QStringLiteral("Graph:"), this), 1, 0);
    choices->addWidget(graphList_, 1, 1);
    choices->addWidget(display, 1, 2);
    choices->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(englishBox_);
    buttons->addStretch(1);
    buttons->addWidget(exportButton);
    buttons->addWidget(help);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(choices);
    layout->addLayout(buttons);

    connect(set, &QPushButton::clicked, this, &CReturnPeriodDlg::OnSet);
    periodsEdit_->installEventFilter(this);
    connect(display, &QPushButton::clicked, this, &CReturnPeriodDlg::OnDisplay);
    connect(exportButton, &QPushButton::clicked, this, &CReturnPeriodDlg::OnExport);
    connect(help, &QPushButton::clicked, this, &CReturnPeriodDlg::OnHelp);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(englishBox_, &QCheckBox::toggled, this, &CReturnPeriodDlg::OnEnglishUnits);
}

void CReturnPeriodDlg::OnInitDialog() {
    // Without the blocker, ticking the box here would emit toggled and run applyUnits through
    // OnEnglishUnits, just before it runs again below.
    const QSignalBlocker quiet(englishBox_);
    englishBox_->setChecked(english_);
    applyUnits();
}

void CReturnPeriodDlg::applyUnits() {
    const ReturnPeriodTable::Row headers = ReturnPeriodTable::headers(english_);
    // The entries are the column headers in the current units, so they are rebuilt at each change
    // and the choice returns to the first. Column 0 is left out, which makes entry 0 stand for
    // column 1. Graph windows already open are redrawn by OnDisplay, not here.
    graphList_->clear();
    for (int c = 1; c < ReturnPeriodTable::kColumns; ++c)
        graphList_->addItem(QString::fromStdString(headers[static_cast<std::size_t>(c)]));
    graphList_->setCurrentIndex(0);
    fillTable();
}

void CReturnPeriodDlg::fillTable() {
    std::vector<ReturnPeriodTable::Row> rows = table_.rows(english_);
    // Taken before the rows are moved into the model, since a moved-from vector can't be relied on
    // to tell whether there were any.
    const bool none = rows.empty();
    model_->setRows(ReturnPeriodTable::headers(english_), std::move(rows));
    if (none) {
        periodsEdit_->clear();
        return;
    }
    // The field is rewritten from the table, so after Set it shows the periods as the table holds
    // them and not as they were typed.
    periodsEdit_->setText(QString::fromStdString(table_.periodsText()));
}

void CReturnPeriodDlg::OnSet() {
    // The number of years in the table goes into the check of the typed periods. A refusal shows
    // its reason and leaves both the table and the typed text unchanged, so the user can correct
    // it.
    const return_periods::ParsedPeriods parsed =
        return_periods::parsePeriods(periodsEdit_->text().toStdString(), table_.years());
    if (!parsed.periods) {
        trov::showErrorBox(return_periods::kRefusalCaption, parsed.refusal);
        return;
    }
    table_.setPeriods(*parsed.periods);
    fillTable();
}

bool CReturnPeriodDlg::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, because only a key event may be read as QKeyEvent. Other
    // keys go on to the field as usual.
    if (watched == periodsEdit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Taken here, the key never reaches OK, the default button.
            OnSet();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CReturnPeriodDlg::OnEnglishUnits() {
    english_ = englishBox_->isChecked();
    applyUnits();
}

void CReturnPeriodDlg::OnDisplay() {
    const int entry = graphList_->currentIndex();
    // The index is -1 when nothing is selected; the upper bound keeps it inside graphs_.
    if (entry < 0 || entry >= kGraphs) return;
    Graph& graph = graphs_[static_cast<std::size_t>(entry)];
    // The window and its chart are made at the first press for a quantity and reused by later
    // presses while the window stays open.
    if (!graph.window) {
        graph.window = new gigaGraph1(
            [this, entry](gigaGraph1*) {
                // The chart was built on this window's frame, so both are dropped together and the
                // next Display makes a new pair.
                Graph& closed = graphs_[static_cast<std::size_t>(entry)];
                closed.window = nullptr;
                closed.chart.reset();
            },
            this);
        ChartFrame* frame = graph.window->frame();
        // The chart keeps 4 pixels free on each side, so a frame of 400 by 300 gives a chart of
        // 392 by 292.
        graph.chart = std::make_unique<GraphPlot>(frame, frame->rect().adjusted(4, 4, -4, -4), 0);
        frame->setChartPainter([this, entry](QWidget* target, QPainter& painter) {
            // The chart is looked up at each paint, so one that comes after the chart was dropped
            // draws nothing.
            if (GraphPlot* chart = graphs_[static_cast<std::size_t>(entry)].chart.get())
                chart->plotLabelledToImage(target, &painter, false, kFontSize);
        });
    }
    const std::string name = graphList_->currentText().toStdString();
    GraphPlot& chart = *graph.chart;
    chart.setTitle(trov::strprintf("Return Period Results - %s", name.c_str()));
    chart.setXLabel("Return Period - Years");
    chart.setYLabel(name);
    chart.setPlotStyle(1, GraphPlot::kBoxes);
    // The bars show the table's rounded texts.
    const ReturnPeriodSeries series = chartSeries(table_.rows(english_), entry + 1);
    // Each press sets series 1 again, which is how an open window takes up new periods or units.
    // Entry 3 takes its bars from table column 4, one past its own index.
    chart.setSeries(1, series.x, series.y);
    graph.window->show();
    graph.window->raise();
    graph.window->frame()->update();
}

void CReturnPeriodDlg::OnExport() {
    // The text follows the units on display; when it is empty the clipboard keeps what it had.
    const std::string text = table_.copyText(english_);
    if (text.empty()) {
        trov::showInfoBox("No rows selected", "Select rows to copy");
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    trov::showInfoBox("Export Complete", "Table copied to Windows clipboard");
}

void CReturnPeriodDlg::OnHelp() { appServices().openHelpTopic(res::dialogHelpTopic(res::ReturnPeriodDialog)); }

// Closing a window may run its close callback, which empties the same slot. Clearing the slot
// again does no harm, and it also drops the chart when the callback did not run.
void CReturnPeriodDlg::closeGraphs() {
    for (Graph& graph : graphs_) {
        if (graph.window) graph.window->close();
        graph.window = nullptr;
        graph.chart.reset();
    }
}

// QDialog sends accept and reject through here, so OK, Escape and the close box each take the
// graph windows down with the dialog.
void CReturnPeriodDlg::done(int result) {
    closeGraphs();
    QDialog::done(result);
}
