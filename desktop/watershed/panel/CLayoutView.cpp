/*
 * Builds and runs the side panel of the watershed window: switches, buttons, site description,
 * details table, slope profile, legend and brief results, stacked in one scrolling widget. A
 * switch flips its flag in switches_ and calls layoutPanes, and applyGeometry then places the
 * panes and shows or hides them by those flags. The two grids are created on first need, so code
 * that uses their pointers directly tests them first. showComponentDetails stores the selected
 * element in selected_, from which the table and the profile are filled, at once or when their
 * pane is switched on. Commands and edits go out through listener_, which may be null.
 */
#include "desktop/watershed/panel/CLayoutView.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/plotting/ChartFrame.h"
#include "desktop/plotting/GraphPlot.h"
#include "desktop/watershed/panel/SidePanelComments.h"
#include "desktop/watershed/panel/SidePanelDetailsModel.h"
#include "desktop/watershed/panel/SidePanelLegendModel.h"
#include "desktop/watershed/panel/SidePanelListener.h"
#include "desktop/watershed/panel/SidePanelProfile.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/projects/watershed/ProjectNet.h"

using element_details::Table;

namespace {

const QSize kProfileFrameSize(270, 210);
// The option number that normalizedScale asks the configuration for.
constexpr int kNormalizedScaleOption = 5;
constexpr int kDetailRowsShown = 12;
constexpr int kDetailColumnWidth = 125;
constexpr int kLegendNameWidth = 200;
constexpr int kLegendColourWidth = 50;
// Equals the basic widths of the colour and name columns, 50 + 200. A legend pane wider than this
// gives its name column the room left beside the colour column.
constexpr int kLegendStretchFrom = 250;
constexpr int kButtonWidth = 75;
// Tabs 0 "Soils", 1 "Manage", 2 "Results".
constexpr Table kTabTables[] = {Table::Soils, Table::Managements, Table::Results};

// Passes the length along, so the view need not end in a null character.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A read-only grid over its model, hidden until placed; its model's first row
// and column are its fixed cells, counted in its rows and columns.
QTableView* makeGrid(QWidget* parent, int id, QAbstractItemModel* model, std::initializer_list<int> widths) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(res::controlName(id));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The model has to be set before the column widths: until then the header has no sections, and
    // setColumnWidth would have no effect.
    grid->setModel(model);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, side_panel::kGridCellColour);
    grid->setPalette(palette);
    int column = 0;
    // Widths apply from column 0 on. Both grids pass 0 first, which leaves the model's fixed
    // column without any width.
    for (int w : widths) grid->setColumnWidth(column++, w);
    // This default row height is also the unit gridHeight multiplies, so the space reserved for a
    // grid follows the font.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    grid->hide();
    return grid;
}

// Default row height times rows, plus the frame above and below: 12 rows of 20 pixels with a
// 1-pixel frame take 242. Rows that grew through wrapping are not counted, so such a table scrolls
// inside its pane.
int gridHeight(const QTableView* grid, int rows) {
    return grid->verticalHeader()->defaultSectionSize() * rows + 2 * grid->frameWidth();
}

// False when there is no configuration.
bool normalizedScale() {
    bool on = false;
    if (gConfiguration) gConfiguration->getOptionFlag(kNormalizedScaleOption, on);
    return on;
}

}  // namespace

// Creates the widgets that exist from the start, with the grids left to detailsGrid and
// legendGrid. content_ is the parent of most of them, so it must be declared ahead of them in the
// class: members are initialised in declaration order, not in the order of this list. Nothing is
// placed here, since applyGeometry waits until a resize has given a width.
CLayoutView::CLayoutView(ProjectNet* project, SidePanelListener* listener, QWidget* parent)
    : QScrollArea(parent),
      project_(project),
      listener_(listener),
      metric_(gConfiguration && gConfiguration->isMetric()),
      content_(new QWidget),
      switchStrip_(new QWidget(content_)),
      run_(new QPushButton("Run", content_)),
      summary_(new QPushButton("Summary", content_)),
      siteDescription_(new QPlainTextEdit(content_)),
      tabs_(new QTabBar(content_)),
      detailsModel_(new SidePanelDetailsModel(this)),
      legendModel_(new SidePanelLegendModel(kLegendGridRows, this)),
      profileFrame_(new QFrame(content_)),
      chartFrame_(new ChartFrame(profileFrame_)) {
    setObjectName(res::dialogName(kDialogId));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setWidget(content_);
    // content_ follows the viewport's width, so its resize events are what drives the layout,
    // through eventFilter and OnSize.
    content_->installEventFilter(this);

    auto* switches = new QGridLayout(switchStrip_);
    switches->setContentsMargins(side_panel::kMargin, side_panel::kMargin, side_panel::kMargin, 0);
    switches->setVerticalSpacing(2);
    const auto place = [&](QCheckBox* box, int row, int column) { switches->addWidget(box, row, column); };
    place(addSwitch("Site Description", SiteDescriptionSwitch, &CLayoutView::OnToggleSiteDescription), 0, 0);
    place(addSwitch("Legend", LegendSwitch, &CLayoutView::OnToggleLegend), 0, 1);
    // The long caption gets a row of its own.
    switches->addWidget(
        addSwitch("Selected Component Details", ComponentDetailsSwitch, &CLayoutView::OnToggleComponentDetails), 1,
        0, 1, 2);
    place(addSwitch("Slope Profile ", SlopeProfileSwitch, &CLayoutView::OnToggleSlopeProfile), 2, 0);
    place(addSwitch("Output Summary", OutputSummarySwitch, &CLayoutView::OnToggleOutputSummary), 2, 1);

    run_->setObjectName(res::controlName(RunButton));
    summary_->setObjectName(res::controlName(SummaryButton));
    summary_->setEnabled(false);
    connect(run_, &QPushButton::clicked, this, &CLayoutView::OnRun);
    connect(summary_, &QPushButton::clicked, this, &CLayoutView::OnSummary);

    siteDescription_->setObjectName(res::controlName(SiteDescriptionEdit));
    connect(siteDescription_, &QPlainTextEdit::textChanged, this, &CLayoutView::OnChangeSiteDescription);

    tabs_->setObjectName(res::controlName(DetailsTabs));
    tabs_->setDrawBase(false);
    for (const char* name : {"Soils", "Manage", "Results"}) tabs_->addTab(name);
    // The tab of the table shown first.
    tabs_->setCurrentIndex(1);
    // Connected after the tabs are added and the index is set, so that construction does not run
    // OnSelchangeTab; currentTable_ keeps its starting value until the tab changes later.
    connect(tabs_, &QTabBar::currentChanged, this, &CLayoutView::OnSelchangeTab);

    profileFrame_->setObjectName(res::controlName(ProfileFrame));
    profileFrame_->setFrameShape(QFrame::Box);
    profileFrame_->resize(kProfileFrameSize);
    // chartFrame_ is a child of profileFrame_, so the area is worked out in the frame's own
    // coordinates, from (0, 0).
    chartFrame_->setGeometry(side_panel::chartArea(QRect(QPoint(0, 0), kProfileFrameSize)));
    // Runs when the frame paints and reads chart_ at that moment, so plotSlopeProfile may replace
    // or drop the chart at any time between paints.
    chartFrame_->setChartPainter([this](QWidget* target, QPainter& painter) {
        // Without a profile there is nothing for gnuplot to draw.
        if (chart_ && switches_.slopeProfile && chart_->pointCount(1) > 0)
            chart_->renderToImage(target, &painter, true, side_panel::kChartFontSize);
    });

    // The four lines must be in place before the loop below, which hides them through
    // summaryLines_.
    addSummaryLine("Brief Simulation Results:", SummaryCaption);
    addSummaryLine("Discharge Volume:", SummaryDischarge);
    addSummaryLine("Contributing Area:", SummaryArea);
    addSummaryLine("Sediment Yield:", SummarySediment);

    for (QWidget* pane : {static_cast<QWidget*>(siteDescription_), static_cast<QWidget*>(tabs_),
                          static_cast<QWidget*>(profileFrame_)})
        pane->hide();
    for (QLabel* line : summaryLines_) line->hide();
}

// Defined here, where GraphPlot is a complete type, as deleting the chart held by chart_ requires.
CLayoutView::~CLayoutView() = default;

// Creates the grid on first use and returns the same one afterwards. details_ is set before
// applyGeometry runs, because that call places and shows the grid only through this pointer. If
// the panel has no width yet, the grid stays hidden until OnSize lays it out.
QTableView& CLayoutView::detailsGrid() {
    if (details_) return *details_;
    details_ = makeGrid(content_, DetailsGrid, detailsModel_, {0, kDetailColumnWidth, kDetailColumnWidth});
    // Long section names wrap rather than hide their ends.
    details_->setWordWrap(true);
    applyGeometry();
    return *details_;
}

QTableView& CLayoutView::legendGrid() {
    if (legendGrid_) return *legendGrid_;
    // The colour column is as wide as its heading needs.
    const int colourWidth = std::max(kLegendColourWidth, fontMetrics().horizontalAdvance("Legend") + 12);
    // The colour column is 50 pixels, or the heading's width plus 12 if that is more: a heading of
    // 44 gives 56, one of 30 stays at 50.
    legendGrid_ = makeGrid(content_, LegendGrid, legendModel_, {0, colourWidth, kLegendNameWidth});
    applyGeometry();
    return *legendGrid_;
}

QCheckBox* CLayoutView::addSwitch(const QString& caption, int id, void (CLayoutView::*handler)()) {
    auto* box = new QCheckBox(caption, switchStrip_);
    box->setObjectName(res::controlName(id));
    // Uses clicked, which a setChecked call does not emit. The handlers flip their flag without
    // reading the box, so the box and its flag in switches_ must start out equal; a new QCheckBox
    // is unchecked.
    connect(box, &QCheckBox::clicked, this, handler);
    return box;
}

QLabel* CLayoutView::addSummaryLine(const QString& caption, int id) {
    auto* line = new QLabel(caption, content_);
    line->setObjectName(res::controlName(id));
    // The slot is the id's distance from SummaryCaption, so the four ids must run on from it
    // without a gap. showBriefResults relies on the caption being in slot 0 and the results
    // following it.
    summaryLines_[static_cast<size_t>(id - SummaryCaption)] = line;
    return line;
}

void CLayoutView::onInitialUpdate() {
    if (project_) {
        // Blocks textChanged while the stored comments are loaded. Otherwise
        // OnChangeSiteDescription would report a user's edit and write the text straight back to
        // the project.
        const QSignalBlocker quiet(siteDescription_);
        siteDescription_->setPlainText(text(side_panel::commentText(project_->getComments())));
    }
    // Queued, so the command runs from the event loop after this method has returned. With this
    // panel as the context object, the call is dropped if the panel is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { if (listener_) listener_->onPanelCommand(cmd::LayoutView); }, Qt::QueuedConnection);
}

// ---- buttons and switches ----

void CLayoutView::OnRun() {
    if (listener_) listener_->runWatershed();
}

void CLayoutView::OnSummary() {
    if (listener_) listener_->showWatershedSummary();
}

void CLayoutView::OnToggleSiteDescription() {
    switches_.siteDescription = !switches_.siteDescription;
    layoutPanes();
}

void CLayoutView::OnToggleComponentDetails() {
    switches_.componentDetails = !switches_.componentDetails;
    // The pane shows the element selected while it was off.
    if (switches_.componentDetails) fillTable();
    layoutPanes();
}

void CLayoutView::OnToggleSlopeProfile() {
    switches_.slopeProfile = !switches_.slopeProfile;
    // Drops the chart while the pane is off. Switching on again goes through layoutPanes, which
    // plots the current selection anew.
    if (!switches_.slopeProfile) chart_.reset();
    layoutPanes();
}

void CLayoutView::OnToggleLegend() {
    switches_.legend = !switches_.legend;
    // Called to create the grid, not for its result: applyGeometry passes over a legend that does
    // not exist yet.
    if (switches_.legend) legendGrid();
    layoutPanes();
}

void CLayoutView::OnToggleOutputSummary() {
    switches_.outputSummary = !switches_.outputSummary;
    layoutPanes();
}

void CLayoutView::OnChangeSiteDescription() {
    if (listener_) listener_->siteDescriptionChanged();
    // The whole text is split into lines and stored again at each change, so the project follows
    // the typing without a separate save step.
    if (project_) project_->setComments(side_panel::commentLines(siteDescription_->toPlainText().toStdString()));
}

void CLayoutView::OnSelchangeTab(int tab) {
    // QTabBar reports -1 when it has no current tab, so the index is checked before it is used on
    // the table list.
    if (tab < 0 || tab >= static_cast<int>(std::size(kTabTables))) return;
    currentTable_ = kTabTables[tab];
    // With the pane off the choice is just remembered; OnToggleComponentDetails fills the table
    // when it comes on.
    if (switches_.componentDetails) fillTable();
}

// ---- placing the panes ----

bool CLayoutView::eventFilter(QObject* watched, QEvent* event) {
    // Takes the width from content_ rather than the scroll area, since a vertical scroll bar uses
    // up part of the latter. The event still goes on to QScrollArea, which watches its widget's
    // resizes to keep its scroll bars right.
    if (watched == content_ && event->type() == QEvent::Resize) OnSize(content_->width());
    return QScrollArea::eventFilter(watched, event);
}

void CLayoutView::OnSize(int width) {
    // A zero width is never stored, so width_ stays 0 only until the first real resize, and
    // applyGeometry uses that to tell that it is too early to place anything.
    if (width == 0) return;
    width_ = width;
    applyGeometry();
}

void CLayoutView::layoutPanes() {
    applyGeometry();
    if (switches_.slopeProfile) plotSlopeProfile();
    content_->update();
}

side_panel::PaneSizes CLayoutView::paneSizes() const {
    side_panel::PaneSizes s;
    const auto buttonSize = [](const QPushButton* b) {
        // The button is at least 75 wide and grows for a longer caption or a larger font: a hint
        // of 60 gives 75, a hint of 92 gives 92.
        return QSize(std::max(kButtonWidth, b->sizeHint().width()), b->sizeHint().height());
    };
    s.runButton = buttonSize(run_);
    s.summaryButton = buttonSize(summary_);
    s.buttonTop = switchStrip_->sizeHint().height() + side_panel::kMargin;
    s.tabHeight = tabs_->sizeHint().height();
    // A grid not made yet is not shown: its height moves nothing.
    s.detailsHeight = details_ ? gridHeight(details_, kDetailRowsShown) : 0;
    s.profileFrame = kProfileFrameSize;
    s.legendHeight = legendGrid_ ? gridHeight(legendGrid_, kLegendGridRows) : 0;
    s.summaryLineHeight = fontMetrics().height() + 2;
    return s;
}

// Places the panes from switches_, the measured sizes and width_, and can be repeated at will. It
// ends by setting the height of content_, which may resize that widget and lead back here through
// eventFilter.
void CLayoutView::applyGeometry() {
    if (width_ == 0) return;
    const side_panel::PaneGeometry g = side_panel::placePanes(switches_, paneSizes(), width_);
    switchStrip_->setGeometry(0, 0, width_, switchStrip_->sizeHint().height());
    run_->setGeometry(g.run);
    summary_->setGeometry(g.summary);
    const auto put = [](QWidget* w, const QRect& r, bool shown) {
        // Geometry comes before visibility, so a pane does not appear for a moment at its old
        // place.
        w->setGeometry(r);
        w->setVisible(shown);
    };
    put(siteDescription_, g.siteDescription, switches_.siteDescription);
    put(tabs_, g.tabs, switches_.componentDetails);
    if (details_) put(details_, g.details, switches_.componentDetails);
    put(profileFrame_, g.profileFrame, switches_.slopeProfile);
    if (legendGrid_) put(legendGrid_, g.legend, switches_.legend);
    for (size_t i = 0; i < summaryLines_.size(); ++i) put(summaryLines_[i], g.summaryLines[i], switches_.outputSummary);
    // Wide grids give their value columns the room.
    if (legendGrid_ && g.legend.width() > kLegendStretchFrom)
        legendGrid_->setColumnWidth(2, legendGrid_->viewport()->width() - legendGrid_->columnWidth(1));
    // Has to follow the placing above, because the column widths are taken from the grid's
    // viewport.
    if (details_) fitDetailColumns();

    int bottom = g.run.bottom();
    // Looks at direct children alone, as deeper widgets have coordinates relative to their own
    // parents. isVisibleTo also counts panes that are switched on while the panel itself is not on
    // screen yet, which isVisible would miss.
    for (QWidget* w : content_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(content_)) bottom = std::max(bottom, w->geometry().bottom());
    // The minimum height makes the scroll area offer scrolling when the panes do not fit, and lets
    // the content shrink again when a pane is switched off.
    content_->setMinimumHeight(bottom + side_panel::kMargin);
}

// ---- the selected element ----

void CLayoutView::showComponentDetails(std::optional<SidePanelElement> element) {
    // Stored before anything else, because fillTable and plotSlopeProfile read the selection from
    // selected_. The size row is updated even with the details pane off, while the table's texts
    // wait for fillTable; no selection clears the table at once.
    selected_ = std::move(element);
    const SidePanelElement* e = selected_ ? &*selected_ : nullptr;
    detailsModel_->setSize(element_details::sizeRow(e, metric_));
    if (!e)
        detailsModel_->clearTable();
    else if (switches_.componentDetails)
        detailsModel_->setTable(element_details::tableTexts(e, currentTable_, metric_));
    // Follows the new texts, since wrapped names decide the row heights. The call also creates the
    // grid at the first selection, whether or not its pane is on.
    detailsGrid().resizeRowsToContents();
    if (switches_.slopeProfile) plotSlopeProfile();
}

void CLayoutView::fitDetailColumns() {
    const int rest = details_->viewport()->width() - details_->columnWidth(1);
    // The last column takes what the first visible one leaves, but no less than 125: a viewport of
    // 300 leaves 175, one of 220 would leave 95 and gets 125. Rows are measured again because
    // wrapping depends on the width.
    details_->setColumnWidth(2, std::max(kDetailColumnWidth, rest));
    details_->resizeRowsToContents();
}

void CLayoutView::fillTable() {
    // No selection is passed on as a null element, so the table can be filled before anything has
    // been selected.
    detailsModel_->setTable(element_details::tableTexts(selected_ ? &*selected_ : nullptr, currentTable_, metric_));
    detailsGrid().resizeRowsToContents();
}

void CLayoutView::plotSlopeProfile() {
    if (!switches_.slopeProfile) return;
    // No profile at all drops the chart. A profile without points keeps a chart that has just its
    // title, which the painter set in the constructor does not draw.
    const auto profile = side_panel::profileChart(selected_ ? &*selected_ : nullptr, metric_, normalizedScale());
    if (!profile) {
        chart_.reset();
    } else {
        // A fresh chart each time: gnuplot renders it at the next paint.
        chart_ = std::make_unique<GraphPlot>(chartFrame_, QRect(QPoint(0, 0), chartFrame_->size()), 0);
        chart_->setTitle(profile->title);
        if (!profile->x.empty()) {
            chart_->setSeries(1, profile->x, profile->y);
            chart_->setXLabel(profile->xLabel);
            chart_->setYLabel(profile->yLabel);
            chart_->setPlotStyle(1, GraphPlot::kLines);
        }
    }
    // Needed in both cases: it schedules the paint that draws a new chart, or wipes the old
    // picture once the chart is gone.
    chartFrame_->update();
}

void CLayoutView::showBriefResults(const SidePanelElement& outlet) {
    // Results are taken in only while the Summary button is enabled, so enableSummaryButton(true)
    // has to come before this call.
    if (!summary_->isEnabled()) return;
    summaryLines_[0]->setText("Brief Simulation Results:");
    const auto lines = element_details::briefResultLines(outlet, metric_);
    for (size_t i = 0; i < lines.size(); ++i) summaryLines_[i + 1]->setText(text(lines[i]));
    for (QLabel* line : summaryLines_) line->setVisible(switches_.outputSummary);
}

void CLayoutView::enableSummaryButton(bool enable) { summary_->setEnabled(enable); }

// ---- the legend ----

const WatershedLegend& CLayoutView::legend() const { return legendModel_->legend(); }

bool CLayoutView::selectLegendRow(int row, unsigned colour, std::string_view name, bool check) {
    return legendModel_->selectRow(row, colour, name, check);
}

void CLayoutView::clearLegend() { legendModel_->clear(); }

void CLayoutView::setLegendTitle(std::string_view title) { legendModel_->setTitle(title); }

// Changes what is visible now but not the legend switch, so the next applyGeometry shows or hides
// the grid by the switch again. Hiding does not create a grid; showing may, and then applyGeometry
// may have shown it already.
void CLayoutView::showLegendPane(bool show) {
    if (!show) {
        if (legendGrid_) legendGrid_->hide();
    } else if (switches_.legend && legendGrid().isHidden()) {
        legendGrid_->show();
    }
}

void CLayoutView::redrawGrid() {
    // An item view paints on its viewport, so that is the widget to update.
    if (legendGrid_) legendGrid_->viewport()->update();
}

// Affects the model alone: paneSizes goes on reserving room for kLegendGridRows rows.
void CLayoutView::setGridRowCount(int rows) { legendModel_->setGridRowCount(rows); }
