/*
 * Builds and runs the options dialog of one hillslope from a table of check boxes. The constructor
 * creates the controls, initDialog fills them from a HillslopeRunOptions loaded from the project,
 * and accept copies them into a second HillslopeRunOptions before the project is touched. One
 * table row ties a control number, a caption and an option member together, so creating, filling
 * and reading the boxes all loop over the same table. A climate that is not continuous locks part
 * of the dialog.
 */
#include "desktop/hillslope/run/CRslpdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/fields/UpDownSpin.h"

namespace {

// value points at a bool member of HillslopeRunOptions, read and written as values_.*b.value.
// Control numbers must be unique, as they key boxes_.
struct Box {
    int control;
    const char* caption;
    bool HillslopeRunOptions::*value;
    bool continuousOnly;
    int column;  // 0, 1, or 2 for the rangeland group
};

constexpr Box kBoxes[] = {
    {1059, "All events", &HillslopeRunOptions::allEvents, false, 0},
    {1060, "Create pass file", &HillslopeRunOptions::passFile, false, 0},
    {1061, "Warmup output", &HillslopeRunOptions::warmup, true, 0},
    {1062, "Water output", &HillslopeRunOptions::water, true, 0},
    {1063, "Plant output", &HillslopeRunOptions::plant, true, 0},
    {1064, "Soil output", &HillslopeRunOptions::soil, true, 0},
    {1066, "Graphics output", &HillslopeRunOptions::graphics, true, 0},
    {1071, "Yield output", &HillslopeRunOptions::yield, true, 0},
    {1067, "Event by event summary", &HillslopeRunOptions::eventSummary, false, 1},
    {1068, "OFE line summary", &HillslopeRunOptions::ofeSummary, false, 1},
    {1069, "Brief summary", &HillslopeRunOptions::briefSummary, false, 1},
    {1070, "Winter output", &HillslopeRunOptions::winter, false, 1},
    {CRslpdlg::ReturnPeriodBox, "Return Period Summary", &HillslopeRunOptions::returnPeriods, true, 1},
    {1670, "Permanent Contours", &HillslopeRunOptions::contours, false, 1},
    {1342, "Plant output", &HillslopeRunOptions::rangePlant, false, 2},
    {1343, "Animal (grazing) output", &HillslopeRunOptions::rangeAnimal, false, 2},
};

// The order matters: an entry's position plus 1 is the mainOutputOption stored.
constexpr const char* kMainOutputs[] = {"Annual, abbreviated", "Annual, detailed", "Event-by-event, abbreviated",
                                        "Event-by-event, detailed", "Monthly"};

}  // namespace

CRslpdlg::CRslpdlg(project& hillslope, QWidget* parent)
    : RunOptionsDialogBase(QStringLiteral("TROV Run Options"), res::RunOptionsDialog, 3, parent),
      project_(hillslope) {
    createControls();
}

void CRslpdlg::createControls() {
    QVBoxLayout* columns[2] = {new QVBoxLayout, new QVBoxLayout};
    auto* rangeland = new QGroupBox(QStringLiteral("Rangeland  Specific"), this);
    auto* rangelandLayout = new QVBoxLayout(rangeland);
    for (const Box& b : kBoxes) {
        auto* box = new QCheckBox(QString::fromLatin1(b.caption), this);
        box->setObjectName(res::controlName(b.control));
        (b.column < 2 ? columns[b.column] : rangelandLayout)->addWidget(box);
        boxes_[b.control] = box;
    }
    columns[1]->addWidget(rangeland);
    for (QVBoxLayout* c : columns) c->addStretch(1);
    auto* boxRow = new QHBoxLayout;
    boxRow->addLayout(columns[0]);
    boxRow->addSpacing(16);
    boxRow->addLayout(columns[1]);
    // Index 0 puts the boxes above what the base class has already laid out.
    content()->insertLayout(0, boxRow);

    years_ = addYearsRow(YearsEdit, SpinControl);

    mainOutput_ = new QComboBox(this);
    mainOutput_->setObjectName(res::controlName(MainOutputList));
    for (const char* text : kMainOutputs) mainOutput_->addItem(QString::fromLatin1(text));
    form()->addRow(QStringLiteral("Main output option:"), mainOutput_);

    note_ = new QLabel(this);
    note_->setObjectName(res::controlName(SingleStormNote));
    content()->addWidget(note_);
}

void CRslpdlg::initDialog() {
    values_ = HillslopeRunOptions::load(project_);
    const bool continuous = HillslopeRunOptions::isContinuous(project_);
    for (const Box& b : kBoxes) {
        QCheckBox* box = boxes_[b.control];
        box->setChecked(values_.*b.value);
        // The tick above is still set from the loaded options; only the box is locked.
        if (b.continuousOnly && !continuous) box->setEnabled(false);
    }
    // The arrows stop at 1000, while accept takes a typed number up to kMaxYears, 10000.
    yearsSpin()->setRange(1, kMaxSpinYears);
    years_->setText(QString::number(values_.simulationYears));
    // Options count from 1 and list entries from 0, so 3 selects index 2; the clamp sends 0 to the
    // first entry and 9 to the last.
    mainOutput_->setCurrentIndex(std::clamp(values_.mainOutputOption - 1, 0, mainOutput_->count() - 1));
    if (!continuous) {
        setWindowTitle(QStringLiteral("TROV Run Options: Single Storm"));
        for (QWidget* w : std::initializer_list<QWidget*>{mainOutput_, years_, yearsSpin()}) w->setEnabled(false);
        note_->setText(QStringLiteral("Some options are not available for Single Storm simulations."));
    }
    note_->setVisible(!continuous);
    // The note came after the dialog took its size.
    adjustSize();
}

void CRslpdlg::accept() {
    const bool continuous = HillslopeRunOptions::isContinuous(project_);
    // Starting from values_ keeps the loaded years and main output option for a single storm,
    // whose fields are not read.
    HillslopeRunOptions taken = values_;
    if (continuous) {
        const auto years = readInt(years_, QStringLiteral("Simulation years"), 1, kMaxYears);
        // A refused number keeps the dialog open with the project unchanged.
        if (!years) return;
        taken.simulationYears = *years;
        taken.mainOutputOption = mainOutput_->currentIndex() + 1;
    }
    // Locked boxes are read too and give back the tick initDialog set.
    for (const Box& b : kBoxes) taken.*b.value = boxes_[b.control]->isChecked();
    // Must come before storeInto, after which the project would no longer differ.
    changed_ = taken.differsFrom(project_);
    taken.storeInto(project_);
    values_ = taken;
    QDialog::accept();
}
