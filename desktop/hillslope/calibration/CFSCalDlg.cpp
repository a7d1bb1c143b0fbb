/*
 * Lets the user try cover and plant values on a project and compare the runs they give. The
 * constructor builds the controls and fills them from the project; each Calibrate then reads the
 * boxes, has the calibration object prepare the project, calls the supplied run function and adds
 * a row of averages. The calibration object holds the path of the starting management, so leaving
 * by any way but Accept can put that file back. The project is used through a plain pointer and
 * must outlive the dialog.
 */
#include "desktop/hillslope/calibration/CFSCalDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "desktop/common/AppServices.h"
#include "desktop/common/NumberBox.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/common/ValueDialog.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

constexpr const char* kNoPlantText =
    "The first management has neither a planting nor an initial crop record,\n"
    "so there is no crop to calibrate.";

// Column widths as shares of the list's width.
constexpr double kColumnShares[] = {0.1, 0.3, 0.3, 0.3};

// Returns the widget it names, so creating, naming and storing it fit in one expression.
template <class W>
W* named(W* widget, int id) {
    widget->setObjectName(res::controlName(id));
    return widget;
}

QString sectionName(const ProfileBreak* section) {
    return section ? QString::fromStdString(section->name()) : QString();
}

}  // namespace

// The project must not be null, since the calibration is built from a reference to it. The
// controls come first because OnInitDialog() writes into them.
CFSCalDlg::CFSCalDlg(RunProject run, project* p, QWidget* parent)
    : QDialog(parent), run_(std::move(run)), project_(p), calibration_(*p) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle(QStringLiteral("Cover Calibration"));
    createControls();
    OnInitDialog();
}

CFSCalDlg::~CFSCalDlg() = default;

// Widgets are created without a parent here; the layouts hand them to their group box or to the
// dialog, which then owns and deletes them.
void CFSCalDlg::createControls() {
    managementText_ = named(new QLabel, ManagementText);
    soilText_ = named(new QLabel, SoilText);
    locationText_ = named(new QLabel, LocationText);
    auto* inputs = new QGroupBox(QStringLiteral("Project"));
    auto* inputGrid = new QGridLayout(inputs);
    const std::pair<const char*, QLabel*> texts[] = {
        {"Management:", managementText_}, {"Soil:", soilText_}, {"Location:", locationText_}};
    int row = 0;
    for (const auto& [caption, label] : texts) {
        inputGrid->addWidget(new QLabel(QString::fromLatin1(caption)), row, 0);
        inputGrid->addWidget(label, row++, 1);
    }
    inputGrid->setColumnStretch(1, 1);

    coverEdit_ = named(new QLineEdit, DesiredCoverEdit);
    energyRatioEdit_ = named(new QLineEdit, EnergyRatioEdit);
    remainingEdit_ = named(new QLineEdit, RemainingEdit);
    decompositionEdit_ = named(new QLineEdit, DecompositionEdit);
    auto* values = new QGroupBox(QStringLiteral("Calibration"));
    auto* valueGrid = new QGridLayout(values);
    const std::pair<const char*, QLineEdit*> edits[] = {{"Desired cover (%):", coverEdit_},
                                                        {"Biomass energy ratio (kg/MJ):", energyRatioEdit_},
                                                        {"Biomass remaining after senescence (%):", remainingEdit_},
                                                        {"Decomposition rate:", decompositionEdit_}};
    row = 0;
    for (const auto& [caption, edit] : edits) {
        valueGrid->addWidget(new QLabel(QString::fromLatin1(caption)), row, 0);
        edit->setMaximumWidth(100);
        valueGrid->addWidget(edit, row++, 1);
    }
    calibrateButton_ = named(new QPushButton(QStringLiteral("Calibrate")), CalibrateButton);
    calibrateButton_->setDefault(true);
    valueGrid->addWidget(calibrateButton_, row, 1);

    results_ = named(new QTreeWidget, ResultsList);
    results_->setRootIsDecorated(false);
    results_->setUniformRowHeights(true);
    results_->setColumnCount(4);
    // With the last column stretching, Qt would override the shares that sizeColumns() gives out.
    results_->header()->setStretchLastSection(false);

    auto* accept = named(new QPushButton(QStringLiteral("Accept")), AcceptButton);
    auto* cancel = named(new QPushButton(QStringLiteral("Cancel")), CancelButton);
    auto* help = named(new QPushButton(QStringLiteral("Help")), HelpButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {accept, cancel, help}) {
        // Push buttons in a dialog are auto-default, so one with the focus would take over Enter.
        // Turning that off keeps Enter on Calibrate.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(inputs, 1);
    top->addWidget(values);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(results_, 1);
    layout->addLayout(buttons);

    connect(calibrateButton_, &QPushButton::clicked, this, &CFSCalDlg::OnCalibrate);
    // Goes straight to QDialog::accept(), past the restore in reject(), so the last prepared
    // management stays in the project.
    connect(accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CFSCalDlg::OnCancel);
    connect(help, &QPushButton::clicked, this, &CFSCalDlg::OnHelp);
    resize(640, 420);
}

void CFSCalDlg::OnInitDialog() {
    managementText_->setText(sectionName(project_->managementBreakAt(0)));
    soilText_->setText(sectionName(project_->soilBreakAt(0)));
    if (const climate* header = project_->getClimate())
        locationText_->setText(QString::fromStdString(header->getStation()));

    desiredCover_ = 75;
    // Without a plant record the settings keep their zeros, and the next line disables Calibrate.
    if (const auto plant = calibration_.plantSettings()) settings_ = *plant;
    calibrateButton_->setEnabled(calibration_.plantRecord() != nullptr);

    const QString biomass = project_->isMetric() ? QStringLiteral("Biomass(kg/m^2)") : QStringLiteral("Biomass(tons/A)");
    results_->setHeaderLabels({QStringLiteral("Run"), biomass, QStringLiteral("Average Cover(%)"),
                               QStringLiteral("Biomass Energy Ratio")});
    showValues();
}

void CFSCalDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The list has its real width only once the dialog is laid out, so the columns are sized here
    // and again at each resize.
    sizeColumns();
    // Once, over the dialog: without a crop record there is nothing to calibrate.
    if (!warned_ && !calibration_.plantRecord()) {
        // Set before the box opens, so a show event arriving while it is up, or a later showing,
        // brings no second box.
        warned_ = true;
        trov::showInfoBox("Cover Calibration", kNoPlantText);
    }
}

void CFSCalDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    sizeColumns();
}

// Fractions of a pixel are dropped: a list 605 pixels wide gets columns of 60, 181, 181 and 181,
// with 2 pixels left over. Rounding down keeps the sum within the width.
void CFSCalDlg::sizeColumns() {
    const int width = results_->viewport()->width();
    for (int c = 0; c < 4; ++c) results_->header()->resizeSection(c, static_cast<int>(width * kColumnShares[c]));
}

void CFSCalDlg::showValues() {
    coverEdit_->setText(ValueDialog::formatFloat(desiredCover_));
    energyRatioEdit_->setText(ValueDialog::formatFloat(settings_.energyRatio));
    remainingEdit_->setText(ValueDialog::formatFloat(settings_.remainingPercent));
    decompositionEdit_->setText(ValueDialog::formatFloat(settings_.decompositionRate));
}

// Each value is stored as soon as its box is accepted, so a refusal at the third box leaves the
// new cover and energy ratio in the members. OnCalibrate() stops on false, before any of them
// reaches the calibration.
bool CFSCalDlg::readValues() {
    const auto cover = readFloatBox(coverEdit_, QStringLiteral("Desired cover"), 0, 100);
    if (!cover) return false;
    desiredCover_ = *cover;
    const auto ratio = readFloatBox(energyRatioEdit_, QStringLiteral("Biomass energy ratio"), 0, 1000);
    if (!ratio) return false;
    settings_.energyRatio = *ratio;
    const auto remaining = readFloatBox(remainingEdit_, QStringLiteral("Biomass remaining after senescence"), 0, 100);
    if (!remaining) return false;
    settings_.remainingPercent = *remaining;
    const auto rate = readFloatBox(decompositionEdit_, QStringLiteral("Decomposition rate"), 0, 1000);
    if (!rate) return false;
    settings_.decompositionRate = *rate;
    return true;
}

void CFSCalDlg::OnCalibrate() {
    // A value refused by its range is no value to calibrate with: nothing is copied, saved or run.
    if (!readValues()) return;
    // Only Calibrated goes on to the run. On the other outcomes the project still has the
    // management it had before this click, which may be the copy from an earlier Calibrate.
    switch (calibration_.prepare(desiredCover_, settings_)) {
        case CoverCalibration::Outcome::NoPlantRecord: trov::showInfoBox("Cover Calibration", kNoPlantText); return;
        case CoverCalibration::Outcome::NotLoaded:
        case CoverCalibration::Outcome::NotSaved: return;
        case CoverCalibration::Outcome::Calibrated: break;
    }
    if (!run_) return;
    // Set before the run, so a run that fails or is declined counts too. After a cancel,
    // openCoverCalibration() uses this to decide whether to call calibrationUndone().
    ranProject_ = true;
    // A run that did not take place leaves only an earlier run's graphics
    // file behind: its averages are not this calibration's. The run told why.
    if (!run_()) return;
    // Without averages no row is added and the run number does not advance; readAverages() has
    // already shown a box.
    if (const auto averages = calibration_.readAverages()) addRow(*averages);
}

// Rows are numbered from 1 by runCount_, which counts listed rows rather than clicks. The energy
// ratio comes from settings_, as readValues() stored it for this run, and the list takes ownership
// of the item.
void CFSCalDlg::addRow(const CoverAverages& averages) {
    auto* item = new QTreeWidgetItem;
    item->setText(RunColumn, QString::number(runCount_ + 1));
    item->setText(BiomassColumn, QString::fromStdString(trov::strprintf("%.4f", double(averages.biomass))));
    item->setText(CoverColumn, QString::fromStdString(trov::strprintf("%.4f", double(averages.coverPercent))));
    item->setText(EnergyRatioColumn, QString::fromStdString(trov::strprintf("%.4f", double(settings_.energyRatio))));
    results_->addTopLevelItem(item);
    ++runCount_;
}

void CFSCalDlg::OnHelp() { appServices().openHelpTopic(res::dialogHelpTopic(kResource)); }

// Cancel goes through the virtual reject(), as Escape and the window's close button do in QDialog,
// so the restore is written once.
void CFSCalDlg::OnCancel() { reject(); }

void CFSCalDlg::reject() {
    // Every way out but Accept returns to the management the project had.
    calibration_.restore();
    // Comes after the restore, so the management is already back when exec() returns and the
    // caller looks at the project.
    QDialog::reject();
}
