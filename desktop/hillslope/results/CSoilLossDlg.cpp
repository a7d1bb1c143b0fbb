/*
 * Charts a hillslope's profile and soil loss in a modeless window. Create builds the chart and
 * loads the data on its first call, then shows the window. Nothing is drawn directly: the other
 * methods ask chartFrame_ for an update, and paintChart decides from the sizes and sizing_ whether
 * to render anew or stretch the held image. OK, Escape and the close box meet in OnOK, which drops
 * the chart and hands the window to the ended callback, or deletes it later when none is set.
 */
#include "desktop/hillslope/results/CSoilLossDlg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/plotting/ChartFrame.h"
#include "desktop/plotting/GraphPlot.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"

namespace {

constexpr int kCSoilLossDlgFontSize = 10;
constexpr int kInset = 4;
// A frame drag has ended when no resize came for this long.
constexpr int kSizeMoveSettleMs = 200;

QLineEdit* valueEdit(QWidget* parent, int id) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(res::controlName(id));
    edit->setReadOnly(true);
    edit->setMinimumWidth(190);
    return edit;
}

QLabel* label(QWidget* parent, const char* text, int id) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(res::controlName(id));
    return l;
}

}  // namespace

// The project is kept by reference and read at each loadData, so it must still exist then. chart_
// stays null until OnInitDialog.
CSoilLossDlg::CSoilLossDlg(const std::string&, project& p, bool metric, QWidget* owner)
    : QDialog(owner), project_(p), metric_(metric) {
    createControls();
}

// Defined here because the header only declares GraphPlot, and unique_ptr needs the complete type
// to delete it.
CSoilLossDlg::~CSoilLossDlg() = default;

void CSoilLossDlg::createControls() {
    setObjectName(res::dialogName(res::SoilLossDialog));
    setWindowTitle(QStringLiteral("Soil Loss Graph"));
    setModal(false);
    setSizeGripEnabled(true);

    auto* area = new QFrame(this);
    area->setObjectName(res::controlName(ChartArea));
    area->setFrameShape(QFrame::Box);
    chartFrame_ = new ChartFrame(area);
    chartFrame_->setFrameShape(QFrame::NoFrame);
    chartFrame_->setChartPainter([this](QWidget* target, QPainter& painter) { paintChart(target, painter); });
    auto* inset = new QVBoxLayout(area);
    // The outer box draws the border and the inset keeps the chart clear of it. The inner frame
    // has no border, so its full size belongs to the chart.
    inset->setContentsMargins(kInset, kInset, kInset, kInset);
    inset->addWidget(chartFrame_);

    detachment_ = valueEdit(this, DetachmentEdit);
    deposition_ = valueEdit(this, DepositionEdit);
    auto* values = new QHBoxLayout;
    values->setSpacing(10);
    values->addWidget(label(this, "Maximum Detachment:", DetachmentLabel));
    values->addWidget(detachment_);
    values->addWidget(label(this, "Maximum Deposition:", DepositionLabel));
    values->addWidget(deposition_);
    values->addStretch(1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(res::controlName(1));
    ok->setDefault(true);
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(res::controlName(HelpButton));
    help->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addSpacing(20);
    buttons->addWidget(help);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area, 1);
    layout->addLayout(values);
    layout->addLayout(buttons);

    sizeMoveEnd_ = new QTimer(this);
    sizeMoveEnd_->setSingleShot(true);
    sizeMoveEnd_->setInterval(kSizeMoveSettleMs);
    connect(sizeMoveEnd_, &QTimer::timeout, this, &CSoilLossDlg::OnExitSizeMove);
    connect(ok, &QPushButton::clicked, this, &CSoilLossDlg::OnOK);
    connect(help, &QPushButton::clicked, this, &CSoilLossDlg::OnHelp);
    resize(720, 540);
}

bool CSoilLossDlg::Create() {
    // A repeated call only shows the window again and does not reload the data.
    if (!initialised_) OnInitDialog();
    show();
    return true;
}

void CSoilLossDlg::OnInitDialog() {
    initialised_ = true;
    // The chart must exist before loadData, which otherwise fetches the data and returns without
    // showing it.
    chart_ = std::make_unique<GraphPlot>(chartFrame_, chartFrame_->rect(), 0);
    loadData();
    const std::string name = std::filesystem::path(project_.filePath()).filename().string();
    setWindowTitle(QStringLiteral("Soil Loss Graph: %1").arg(QString::fromStdString(name)));
}

void CSoilLossDlg::loadData() {
    data_ = soilLossGraphData(project_, metric_);
    if (data_.empty()) trov::showInfoBox("Soil Loss Graph", "No soil loss data available to plot");
    // chart_ is also null after OnOK; data_ is still renewed then, but the fields and the frame
    // are left alone.
    if (!chart_) return;
    data_.applyTo(*chart_);
    detachment_->setText(QString::fromStdString(data_.detachmentText));
    deposition_->setText(QString::fromStdString(data_.depositionText));
    // The next paint renders the chart at the frame's size; an empty one has nothing to draw.
    chartFrame_->update();
}

void CSoilLossDlg::paintChart(QWidget* target, QPainter& painter) {
    if (!chart_ || data_.empty()) return;
    // While the frame is dragged the held image is stretched; at any other
    // paint a new size is drawn anew.
    const bool sameSize = chart_->width() == target->width() && chart_->height() == target->height();
    // Say the chart is 600 by 400 and the target 640 by 400. During a drag the held image is kept
    // and stretched; once sizing_ is false the size is not kept and the chart is rendered at 640
    // by 400. A chart that holds no image yet is rendered even during a drag.
    const bool keepSize = sameSize || (sizing_ && chart_->holdsImage());
    chart_->plotProfileAndErosion(target, &painter, keepSize, 0, 0, kCSoilLossDlgFontSize);
}

void CSoilLossDlg::OnEnterSizeMove() { sizing_ = true; }

void CSoilLossDlg::OnExitSizeMove() {
    // Needed when this is called before the timeout, or the timer would run it a second time.
    sizeMoveEnd_->stop();
    sizing_ = false;
    chartFrame_->update();
}

void CSoilLossDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Resizes before OnInitDialog have no chart to stretch, so they don't count as a drag.
    if (!initialised_) return;
    OnEnterSizeMove();
    // Starting a running timer restarts it. Resizes 50 ms apart therefore keep sizing_ set, and
    // OnExitSizeMove runs 200 ms after the last one.
    sizeMoveEnd_->start();
}

void CSoilLossDlg::OnOK() {
    chart_.reset();
    chartFrame_->update();
    hide();
    // The window can be ended more than once, for example by its close box after OK. told_ is set
    // before the callback runs, so even a call back into OnOK can't announce the end twice. The
    // callback should defer the deletion, as deleteLater does here, because a handler of this
    // window is still running.
    if (told_) return;
    told_ = true;
    if (ended_)
        ended_(this);
    else
        deleteLater();
}

void CSoilLossDlg::OnHelp() { appServices().openHelpTopic(res::dialogHelpTopic(res::SoilLossDialog)); }

void CSoilLossDlg::closeEvent(QCloseEvent* event) {
    // The base handler is not called, since OnOK has already hidden and ended the window.
    OnOK();
    event->accept();
}

// Escape ends the window like its close box.
void CSoilLossDlg::reject() { OnOK(); }
