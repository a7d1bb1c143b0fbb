/*
 * Edits a slope profile in a grid beside a chart of it, working on copy_ so that the caller's
 * slope stays as it was until OnSave succeeds. Grid texts reach copy_ through storeGrid or a mode
 * switch, and the chart is drawn from copy_, so typed values show only once stored. mode_, metric_
 * and the grid texts must change together, because the rows are read according to both. shown_
 * ties the grid's texts to the numbers behind them, and pointsEntered_ remembers that the points
 * were stored after the segments.
 */
#include "desktop/hillslope/slope/CSpetdlg1.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

#include "desktop/common/AppServices.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/common/Units.h"
#include "desktop/hillslope/slope/SlopeGridChecks.h"
#include "desktop/hillslope/slope/SlopeGridStore.h"
#include "desktop/hillslope/slope/SlopeProfileChart.h"
#include "desktop/plotting/ChartFrame.h"
#include "desktop/plotting/GraphPlot.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

namespace {

using slope_edit::GridMode;

const QColor kCSpetdlg1CellColour(255, 255, 224);
constexpr int kGridWidth = 250;
constexpr int kRowNumberWidth = 45;
constexpr int kChartFontSize = 10;
const char* const kCouldNotSave = "Could not save slope file. Directory/File is read-only";

CSlpDetails::View viewOf(GridMode mode) { return mode == GridMode::Segments ? CSlpDetails::Line : CSlpDetails::Curve; }

}  // namespace

// A slope with segments opens in Segments mode, one with none in Points. The panel starts hidden
// but is filled at once, since storeGrid reads its values even when the user never opens it.
CSpetdlg1::CSpetdlg1(slope& callerSlope, const std::string& /*unused*/, bool metric, QWidget* parent)
    : QDialog(parent),
      caller_(callerSlope),
      copy_(callerSlope),
      mode_(copy_.getSegmentCount() > 0 ? GridMode::Segments : GridMode::Points),
      metric_(metric),
      english_(new QRadioButton("English", this)),
      metricButton_(new QRadioButton("Metric", this)),
      grid_(new trov::qt::GridCtrl(this)),
      chartFrame_(new ChartFrame(this)),
      details_(new CSlpDetails(slope_edit::detailsOf(copy_, metric), viewOf(mode_), metric, this)) {
    setObjectName(res::dialogName(kDialogId));
    setSizeGripEnabled(true);
    english_->setObjectName(res::controlName(EnglishButton));
    metricButton_->setObjectName(res::controlName(MetricButton));
    grid_->setObjectName(res::controlName(GridControl));
    chartFrame_->setObjectName(res::controlName(ChartControl));

    grid_->setColumnCount(3);
    grid_->setFixedRowCount(1);
    grid_->setFixedColumnCount(1);
    grid_->setShowGrid(true);
    grid_->setFixedWidth(kGridWidth);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);

    auto* units = new QGroupBox("Units", this);
    auto* unitRow = new QHBoxLayout(units);
    unitRow->addWidget(english_);
    unitRow->addWidget(metricButton_);
    units->setFixedWidth(kGridWidth);

    auto* side = new QVBoxLayout;
    side->addWidget(grid_, 1);
    side->addWidget(units);
    auto* top = new QHBoxLayout;
    top->addWidget(chartFrame_, 1);
    top->addLayout(side);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    advancedButton_ = addButton("Advanced", AdvancedButton, &CSpetdlg1::OnAdvanced);
    buttons->addWidget(advancedButton_);
    buttons->addWidget(addButton("PreView", PreviewButton, &CSpetdlg1::OnPreview));
    buttons->addWidget(addButton("SaveAs", SaveAsButton, &CSpetdlg1::OnSaveAs));
    buttons->addWidget(addButton("Save", SaveButton, &CSpetdlg1::OnSave));
    buttons->addWidget(addButton("Cancel", CancelButton, &CSpetdlg1::OnCancel));
    buttons->addWidget(addButton("Help", HelpButton, &CSpetdlg1::OnHelp));
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    layout->addWidget(details_);
    details_->hide();
    setMinimumSize(450, 350);
    resize(640, 420);

    connect(english_, &QRadioButton::clicked, this, &CSpetdlg1::OnEnglish);
    connect(metricButton_, &QRadioButton::clicked, this, &CSpetdlg1::OnMetric);
    connect(details_, &CSlpDetails::viewChosen, this, [this](CSlpDetails::View view) {
        switchMode(view == CSlpDetails::Line ? GridMode::Segments : GridMode::Points);
    });
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &CSpetdlg1::OnHelp);

    // Drawing the chart again on every step of a drag would start gnuplot for each.
    sizingEnd_.setSingleShot(true);
    sizingEnd_.setInterval(200);
    connect(&sizingEnd_, &QTimer::timeout, this, [this] {
        sizing_ = false;
        chartFrame_->update();
    });

    updateTitle();
    chart_ = std::make_unique<GraphPlot>(chartFrame_, chartFrame_->rect().adjusted(4, 4, -4, -4), 0);
    chartFrame_->setChartPainter([this](QWidget* target, QPainter& painter) { paintChart(target, painter); });
    fillGrid();
    drawChart();
    showUnit();
}

CSpetdlg1::~CSpetdlg1() = default;

QPushButton* CSpetdlg1::addButton(const QString& caption, int control, void (CSpetdlg1::*handler)()) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(res::controlName(control));
    // Enter does nothing in this window.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void CSpetdlg1::updateTitle() {
    setWindowTitle(QString::fromStdString(slope_edit::editorTitle(copy_.getPath(), gDirectories.getSlopesDir())));
}

// ---- the grid ----

void CSpetdlg1::fillGrid() {
    grid_->clearSelection();
    // Row 0 holds the headers, so data row i of the store sits in grid row i + 1, here as in
    // writeRows and gridRows.
    grid_->setRowCount(slope_edit::dataRowCount(mode_) + 1);
    for (int r = 1; r < grid_->rowCount(); ++r) {
        grid_->setItemText(r, 0, QString::number(r));
        for (int c = 1; c < 3; ++c) {
            grid_->setItemText(r, c, {});
            grid_->setItemBkColour(r, c, kCSpetdlg1CellColour);
        }
    }
    grid_->setItemText(0, 0, QString::fromStdString(slope_edit::cornerText(mode_)));
    grid_->setItemText(0, 1, QString::fromStdString(slope_edit::distanceHeader(mode_, metric_)));
    grid_->setItemText(0, 2, QString::fromStdString(slope_edit::steepnessHeader()));
    // The notes of the former texts go before rowsFromSlope adds new ones, or they could be
    // matched with texts they do not belong to.
    shown_.clear();
    writeRows(slope_edit::rowsFromSlope(copy_, mode_, metric_, &shown_));
    setColumnWidths();
}

void CSpetdlg1::writeRows(const slope_edit::GridRows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        grid_->setItemText(r, 1, QString::fromStdString(rows[i].distance));
        grid_->setItemText(r, 2, QString::fromStdString(rows[i].steepness));
    }
}

// Blank rows are included, which keeps each entry's index tied to its grid row when changeUnit
// writes them back.
slope_edit::GridRows CSpetdlg1::gridRows() const {
    slope_edit::GridRows rows;
    for (int r = 1; r < grid_->rowCount(); ++r)
        rows.push_back({grid_->getItemText(r, 1).toStdString(), grid_->getItemText(r, 2).toStdString()});
    return rows;
}

void CSpetdlg1::setColumnWidths() {
    const int client = grid_->viewport()->width();
    // The corner ("Segmt", "Point") is never cut short.
    const int rowNumbers =
        std::max(kRowNumberWidth, grid_->fontMetrics().horizontalAdvance(grid_->getItemText(0, 0)) + 16);
    // With the row numbers at 45, a client width of 245 gives (245 - 45) / 2 = 100 for each data
    // column. At 176 the division gives 65, which meets the fixed width used below that.
    const int dataWidth = client < 176 ? 65 : (client - rowNumbers) / 2;
    grid_->setColumnWidth(0, rowNumbers);
    grid_->setColumnWidth(1, dataWidth);
    grid_->setColumnWidth(2, dataWidth);
}

void CSpetdlg1::showUnit() {
    english_->setChecked(!metric_);
    metricButton_->setChecked(metric_);
}

void CSpetdlg1::refuse(const std::string& text) { trov::showErrorBox(windowTitle().toStdString(), text); }

bool CSpetdlg1::numberCheck() {
    if (const auto fault = slope_edit::numberCheck(gridRows())) {
        refuse(*fault);
        return false;
    }
    return true;
}

// The checks come before the one write at the end: numbers, panel fields, the user's consent, then
// the row rules. Any refusal returns false with copy_ unchanged, and callers must then not draw or
// save.
bool CSpetdlg1::storeGrid() {
    if (!numberCheck()) return false;
    const auto details = details_->values();
    if (!details) return false;
    if (mode_ == GridMode::Segments && pointsEntered_) {
        if (!trov::askYesNo(windowTitle().toStdString(),
                            "Point values will be overwritten using line segment data, continue?"))
            return false;
        pointsEntered_ = false;
    }
    const slope_edit::GridRows rows = gridRows();
    if (const auto fault = slope_edit::rowCheck(rows, mode_, metric_)) {
        refuse(*fault);
        return false;
    }
    slope_edit::storeRows(rows, mode_, metric_, *details, copy_, &shown_);
    // From here on the points are the newer data: a later store in Segments mode asks before
    // replacing them, and previewForSaving drops the segments.
    if (mode_ == GridMode::Points) pointsEntered_ = true;
    return true;
}

// ---- the chart ----

void CSpetdlg1::drawChart() {
    const slope_edit::ProfileSeries series = slope_edit::profileSeries(copy_, metric_);
    chart_->setTitle("");
    chart_->setXLabel(series.xLabel);
    chart_->setYLabel(series.yLabel);
    chart_->setSeries(1, series.lineX, series.lineY);
    chart_->setPlotStyle(1, GraphPlot::kLines);
    chart_->setSeries(2, series.pointX, series.pointY);
    chart_->setBackColor(0xC0C0C0);
    // A window not shown yet draws its chart when it first paints.
    if (chartFrame_->isVisible())
        chart_->resizeAndRender(chartFrame_->width(), chartFrame_->height(), false, kChartFontSize);
    chartFrame_->update();
}

void CSpetdlg1::paintChart(QWidget* target, QPainter& painter) {
    // While the window is sized the held image is only stretched; otherwise a
    // chart of another size is rendered again at the frame's size.
    const bool keep = sizing_ || (chart_->width() == target->width() && chart_->height() == target->height());
    // For example, a 400 by 300 image is reused on a 400 by 300 frame, but rendered anew at 410 by
    // 300 once sizing_ is false.
    chart_->renderToImage(target, &painter, keep, kChartFontSize);
}

// ---- buttons ----

void CSpetdlg1::OnPreview() {
    if (storeGrid()) drawChart();
}

void CSpetdlg1::OnSave() {
    if (!numberCheck()) return;
    // Tested before previewForSaving, so that a read-only file neither asks about overwriting
    // points nor changes copy_.
    if (trov::isReadOnlyFile(copy_.getPath())) {
        trov::showErrorBox("Warning",
                           "Current slope file is read-only from TROV distribution.\nUse Save-As button to save to "
                           "a new file or Cancel to exit.");
        return;
    }
    if (!previewForSaving()) return;
    // The caller's slope changes only once its file is written.
    slope saved(copy_);
    // save() runs on a second copy; if it fails, caller_ is untouched and the dialog stays open
    // for another try.
    if (!saved.save()) {
        trov::showErrorBox(saved.getPath(), kCouldNotSave);
        return;
    }
    caller_.copyFrom(saved);
    QDialog::accept();
}

// After a successful storeGrid, pointsEntered_ is true exactly when the grid is in Points mode,
// because Segments mode either found it false or cleared it. The segments are therefore dropped
// only when points are what is saved.
bool CSpetdlg1::previewForSaving() {
    // A refused grid is not saved: the file would get the profile as it was.
    if (!storeGrid()) return false;
    drawChart();
    // Entered points are saved without the segments they no longer match.
    if (pointsEntered_) slope_edit::dropSegments(copy_);
    return true;
}

// Writes the working copy to a chosen path and keeps the editor open; the caller's slope is not
// updated here, only by OnSave.
void CSpetdlg1::OnSaveAs() {
    if (!numberCheck() || !previewForSaving()) return;
    CSaveCheckFileDlg dialog(false, "slp", copy_.getPath(), "TROV Slope Files (*.slp)|*.slp|All Files (*.*)|*.*||",
                             this);
    dialog.setWindowTitle("Save a TROV Slope Description");
    dialog.setRequiredFolder(gDirectories.getSlopesDir());
    if (dialog.doModal() != QDialog::Accepted) return;
    const std::string path = dialog.getPathName();
    if (copy_.write(path))
        trov::showInfoBox(path, "TROV slope file added to database.");
    else
        trov::showErrorBox(path, kCouldNotSave);
    updateTitle();
}

void CSpetdlg1::OnCancel() { QDialog::reject(); }

// Escape and the close box arrive here. OnCancel names QDialog::reject explicitly, which keeps the
// two from calling each other endlessly.
void CSpetdlg1::reject() { OnCancel(); }

void CSpetdlg1::OnHelp() { appServices().openHelpTopic(res::dialogHelpTopic(kDialogId)); }

void CSpetdlg1::OnEnglish() { changeUnit(false); }

void CSpetdlg1::OnMetric() { changeUnit(true); }

// A grid that fails the number check keeps its unit, since its lengths could not be converted. The
// texts are converted in place without going through storeGrid, so entries not yet stored survive
// the switch.
void CSpetdlg1::changeUnit(bool metric) {
    if (numberCheck() && metric != metric_) {
        metric_ = metric;
        // The factor goes from the old unit to the new: about 3.2808 towards feet, its inverse
        // towards metres. The panel's own unit flag still holds the old unit until this call.
        details_->setUnits(metric_, metric_ ? 1 / units::kFeetPerMetre : units::kFeetPerMetre);
        slope_edit::GridRows rows = gridRows();
        slope_edit::convertLengths(rows, metric_, &shown_);
        writeRows(rows);
        grid_->setItemText(0, 1, QString::fromStdString(slope_edit::distanceHeader(mode_, metric_)));
        drawChart();
    }
    // The click has already moved the radio button, so it is set back when the change was refused.
    showUnit();
}

void CSpetdlg1::OnAdvanced() {
    advanced_ = !advanced_;
    const int change = CSlpDetails::kPanelHeight + layout()->spacing();
    // Shown before the minimum is taken below, because a layout leaves hidden widgets out of its
    // minimum size.
    details_->setVisible(advanced_);
    advancedButton_->setText(advanced_ ? "Basic" : "Advanced");
    // The panel's texts and fields show whole: the window is never narrower than they need.
    setMinimumSize(advanced_ ? std::max(560, layout()->minimumSize().width()) : 450, 350);
    // With a spacing of 6 the window grows by 140 + 6 = 146 pixels and shrinks by the same amount
    // when the panel closes.
    resize(width(), height() + (advanced_ ? change : -change));
    update();
}

void CSpetdlg1::switchMode(GridMode mode) {
    if (numberCheck() && mode != mode_) {
        // The texts still belong to the old mode, so they go into copy_ before mode_ changes;
        // fillGrid then rebuilds the grid from copy_.
        slope_edit::keepRowsBeforeSwitch(gridRows(), mode_, metric_, copy_, &shown_);
        mode_ = mode;
        fillGrid();
    }
    // Also runs after a refusal, to put the button back on the mode still in force.
    details_->showView(viewOf(mode_));
}

// ---- window events ----

void CSpetdlg1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

void CSpetdlg1::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Each resize step restarts the 200 ms timer, so sizing_ falls only after the last one and a
    // fresh render follows. Sizes set before the window shows do not count as dragging.
    if (isVisible()) {
        sizing_ = true;
        sizingEnd_.start();
    }
    setColumnWidths();
}

void CSpetdlg1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The viewport may get its real width only as the window shows, so the columns are fitted
    // again.
    setColumnWidths();
}
