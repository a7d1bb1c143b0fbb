/*
 * Edits the run options of a watershed in a dialog and writes them back as one value.
 * createControls builds the fields, initDialog fills them from the project's WatershedRunOptions,
 * and accept checks the typed numbers first, then fills a copy and assigns it. The calculation
 * method steers which fields are visible: the ratio for CREAMS, the channel fields for methods 3
 * to 5, neither for the first. Two decimal fields remember the text they were given, so that
 * shortening a number for display does not alter an option nobody edited.
 */
#include "desktop/hillslope/run/CRunShedOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/fields/UpDownSpin.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Format.h"

namespace {

constexpr int kReturnPeriodBox = 1437;
constexpr int kEventBox = 1127;
constexpr int kErodibilityBox = 1075;

// The check boxes that stand for one flag each; the return periods and the
// channel erodibility are read apart.
struct CRunShedOptionsBox {
    int control;
    const char* caption;
    bool WatershedRunOptions::*value;
};

// Two rows point at event, so both boxes start with the same tick. accept skips the return period
// row in its loop and joins the two boxes afterwards.
constexpr CRunShedOptionsBox kCRunShedOptionsBoxes[] = {
    {1074, "Warmup output", &WatershedRunOptions::initialConditions},
    {1123, "Water output", &WatershedRunOptions::waterBalance},
    {1124, "Plant output", &WatershedRunOptions::crop},
    {1125, "Soil output", &WatershedRunOptions::soil},
    {1126, "Graphics output", &WatershedRunOptions::graph},
    {kEventBox, "Event by event summary", &WatershedRunOptions::event},
    {kReturnPeriodBox, "Return Period Summary", &WatershedRunOptions::event},
    {1128, "Brief summary", &WatershedRunOptions::finalSummary},
    {1129, "Winter output", &WatershedRunOptions::winter},
    {1183, "Yield output", &WatershedRunOptions::yield},
    {1186, "Impoundment output", &WatershedRunOptions::impoundment},
};

// Positions count from 0 and are stored as they are in soilLossOutputType, so the order of the
// texts must hold.
constexpr const char* kCRunShedOptionsMainOutputs[] = {
    "Abbreviated annual  average for watershed",      "Abbreviated yearly  average for watershed",
    "Abbreviated monthly average for watershed",      "Abbreviated annual  average for SUB-watersheds",
    "Abbreviated yearly  average for SUB-watersheds", "Abbreviated monthly average for SUB-watersheds"};
constexpr const char* kMethods[] = {"Modified EPIC", "CREAMS", "Kinematic Wave", "Muskingum-Cunge (constant)",
                                    "Muskingum-Cunge (modified var)"};
constexpr const char* kChannelOutputs[] = {"No Routing Output", "Peak Flow time and rate", "Daily Averge Flowrate",
                                           "Timestep flow rate"};

// Method numbers as stored in calcMethod, which count from 1; the position in kMethods is one
// less.
constexpr int kCreams = 2;
constexpr int kFirstRoutingMethod = 3;

template <std::size_t N>
QComboBox* list(QWidget* parent, int control, const char* const (&texts)[N]) {
    auto* box = new QComboBox(parent);
    box->setObjectName(res::controlName(control));
    for (const char* t : texts) box->addItem(QString::fromLatin1(t));
    return box;
}

QLineEdit* edit(QWidget* parent, int control) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(res::controlName(control));
    return e;
}

QLabel* cRunShedOptionsLabel(QWidget* parent, int control, const char* text) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(res::controlName(control));
    return l;
}

// %g keeps six significant digits, so 0.000000123456789 appears as 1.23457e-07.
QString number(double v) { return QString::fromStdString(trov::strprintf("%g", v)); }

}  // namespace

CRunShedOptions::CRunShedOptions(ProjectNet& watershed, QWidget* parent)
    : RunOptionsDialogBase(QStringLiteral("Watershed Options"), res::WatershedOptionsDialog, HelpButton, parent),
      project_(watershed) {
    createControls();
}

void CRunShedOptions::createControls() {
    auto* grid = new QGridLayout;
    int i = 0;
    for (const CRunShedOptionsBox& b : kCRunShedOptionsBoxes) {
        auto* box = new QCheckBox(QString::fromLatin1(b.caption), this);
        box->setObjectName(res::controlName(b.control));
        // Six boxes to a column: i = 7 goes to row 1 of column 1. The erodibility box takes the
        // next free cell, i = 11.
        grid->addWidget(box, i % 6, i / 6);
        boxes_[b.control] = box;
        ++i;
    }
    auto* erodibility = new QCheckBox(QStringLiteral("Adjust channel erodibility"), this);
    erodibility->setObjectName(res::controlName(kErodibilityBox));
    grid->addWidget(erodibility, i % 6, i / 6);
    boxes_[kErodibilityBox] = erodibility;
    content()->insertLayout(0, grid);

    mainOutput_ = list(this, MainOutputList, kCRunShedOptionsMainOutputs);
    form()->addRow(QStringLiteral("Main output option:"), mainOutput_);
    years_ = addYearsRow(YearsEdit, SpinControl);
    method_ = list(this, MethodList, kMethods);
    form()->addRow(QStringLiteral("Runoff peak calculation method:"), method_);
    ratioLabel_ = cRunShedOptionsLabel(this, RatioLabel, "Length to width watershed ratio:");
    ratio_ = edit(this, RatioEdit);
    form()->addRow(ratioLabel_, ratio_);
    channelOutputLabel_ = cRunShedOptionsLabel(this, ChannelOutputLabel, "Channel Output:");
    channelOutput_ = list(this, ChannelOutputList, kChannelOutputs);
    form()->addRow(channelOutputLabel_, channelOutput_);
    baseCoefLabel_ = cRunShedOptionsLabel(this, BaseCoefLabel, "Unit area baseflow coef (m3/s/m2) range 1e-6 or smaller");
    baseCoefLabel_->setWordWrap(true);
    baseCoef_ = edit(this, BaseCoefEdit);
    form()->addRow(baseCoefLabel_, baseCoef_);
    timeStepLabel_ = cRunShedOptionsLabel(this, TimeStepLabel, "Timestep for routing (minutes)");
    timeStep_ = edit(this, TimeStepEdit);
    form()->addRow(timeStepLabel_, timeStep_);

    // activated is sent for a choice by the user and not for setCurrentIndex, so initDialog has to
    // set the visibility itself.
    connect(method_, &QComboBox::activated, this, &CRunShedOptions::OnMethodCloseUp);
}

void CRunShedOptions::showRatio(bool on) {
    ratioLabel_->setVisible(on);
    ratio_->setVisible(on);
}

// The labels go with their fields, so no caption is left beside an empty place. The hidden fields
// keep their contents, which accept still reads.
void CRunShedOptions::showChannel(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{channelOutputLabel_, channelOutput_, baseCoefLabel_, baseCoef_,
                                                      timeStepLabel_, timeStep_})
        w->setVisible(on);
}

// Keeps the exact value beside the shortened text; takenNumber compares against that text later.
CRunShedOptions::PutNumber CRunShedOptions::putNumber(QLineEdit* edit, double value) {
    PutNumber put{number(value), value};
    edit->setText(put.text);
    return put;
}

// With 1.23456789e-07 shown as 1.23457e-07, an untouched field returns the full value. Any other
// text returns typed, even if it spells an equal number.
double CRunShedOptions::takenNumber(const QLineEdit* edit, const PutNumber& put, double typed) {
    return edit->text() == put.text ? put.value : typed;
}

void CRunShedOptions::putChannelValues(int outputType, double baseCoef, int timeStep) {
    channelOutput_->setCurrentIndex(std::clamp(outputType, 0, channelOutput_->count() - 1));
    baseCoefPut_ = putNumber(baseCoef_, baseCoef);
    timeStep_->setText(QString::number(timeStep));
}

void CRunShedOptions::initDialog() {
    const WatershedRunOptions& o = project_.runOptions();
    mainOutput_->setCurrentIndex(std::clamp(o.soilLossOutputType, 0, mainOutput_->count() - 1));
    for (const CRunShedOptionsBox& b : kCRunShedOptionsBoxes) boxes_[b.control]->setChecked(o.*b.value);
    boxes_[kErodibilityBox]->setChecked(o.chanErodFlag != 0);
    years_->setText(QString::number(o.simulationYears));
    ratioPut_ = putNumber(ratio_, static_cast<double>(o.lenWidthRatio));
    // calcMethod 4 selects index 3; the clamp brings a number outside 1 to 5 to the nearest entry.
    method_->setCurrentIndex(std::clamp(o.calcMethod - 1, 0, method_->count() - 1));
    showRatio(o.calcMethod == kCreams);
    if (o.calcMethod < kFirstRoutingMethod) {
        // Without channel routing these go to the model as 10 minutes and no baseflow.
        putChannelValues(o.chanOutputType, 0, 10);
        showChannel(false);
    } else {
        putChannelValues(o.chanOutputType, o.chanBaseCoef, o.chanTimeStep);
        showChannel(true);
    }
    yearsSpin()->setRange(1, kMaxYears);
}

// position counts from 0, so CREAMS is 1 and the routing methods are 2 and up.
void CRunShedOptions::OnMethodCloseUp(int position) {
    if (position == kCreams - 1) {
        showRatio(true);
        showChannel(false);
    } else if (position == 0) {
        showRatio(false);
        showChannel(false);
    } else {
        showRatio(false);
        showChannel(true);
        // Reloads the project's stored channel values, since the fields may hold the 0 and 10 put
        // in by initDialog. Anything typed in them before is replaced.
        const WatershedRunOptions& o = project_.runOptions();
        putChannelValues(o.chanOutputType, o.chanBaseCoef, o.chanTimeStep);
    }
}

void CRunShedOptions::accept() {
    // Each number is checked before anything is stored, so a refusal leaves the project as it was.
    // The ratio and channel fields are checked even while hidden.
    const auto years = readInt(years_, QStringLiteral("Simulation years"), 1, kMaxYears);
    if (!years) return;
    const auto ratio = readFloat(ratio_, QStringLiteral("Length to width watershed ratio"), 0.0, 1000.0);
    if (!ratio) return;
    const auto baseCoef = readFloat(baseCoef_, QStringLiteral("Unit area baseflow coef"), 0.0, 0.00001);
    if (!baseCoef) return;
    const auto timeStep = readInt(timeStep_, QStringLiteral("Timestep for routing"), 1, 1440);
    if (!timeStep) return;

    // Copying first carries over any option that is not set below.
    WatershedRunOptions o = project_.runOptions();
    o.soilLossOutputType = mainOutput_->currentIndex();
    for (const CRunShedOptionsBox& b : kCRunShedOptionsBoxes)
        if (b.control != kReturnPeriodBox) o.*b.value = boxes_[b.control]->isChecked();
    // The event output stays on while either box is ticked; clearing it takes both.
    o.event = boxes_[kEventBox]->isChecked() || boxes_[kReturnPeriodBox]->isChecked();
    o.chanErodFlag = boxes_[kErodibilityBox]->isChecked() ? 1 : 0;
    o.simulationYears = *years;
    o.calcMethod = method_->currentIndex() + 1;
    o.lenWidthRatio = static_cast<float>(takenNumber(ratio_, ratioPut_, static_cast<double>(*ratio)));
    // The channel values are stored for every method: opened on method 1 and accepted at once, the
    // dialog writes a coefficient of 0 and a time step of 10.
    o.chanOutputType = channelOutput_->currentIndex();
    o.chanBaseCoef = takenNumber(baseCoef_, baseCoefPut_, static_cast<double>(*baseCoef));
    o.chanTimeStep = *timeStep;
    // Compared before the assignment, which would make the two equal.
    changed_ = !(o == project_.runOptions());
    project_.runOptions() = o;
    QDialog::accept();
}
