/*
 * Runs the last wizard page, which sums up the earlier choices and takes the simulation years and
 * the project file name. The constructor builds empty summary labels, and initializePage fills
 * them from the wizard sheet. Browse and Next both go through readFields, which copies the two
 * edit fields into the members the later checks use. Next then settles the file name and either
 * creates an empty project file or asks before an existing one is replaced.
 */
#include "desktop/hillslope/wizard/CProjWizPrjDlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <fstream>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/wizard/CProjWizard.h"
#include "desktop/hillslope/wizard/ProjectWizardFiles.h"
#include "desktop/hillslope/wizard/ProjectWizardSaveName.h"
#include "desktop/hillslope/wizard/ProjectWizardSlope.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

CProjWizPrjDlg::CProjWizPrjDlg(QWidget* parent)
    : QWizardPage(parent), years_edit_(new QLineEdit(this)), project_(new QLineEdit(this)) {
    setObjectName(res::dialogName(kDialog));
    setTitle(QStringLiteral("Project Options - step 5 of 5"));
    auto* intro = new QLabel(QStringLiteral("Please specify the number of years to simulate and a name for the project "
                                            "file. The simulation years  input number will be used both for "
                                            "generating climate data and running the TROV model."),
                             this);
    intro->setObjectName(res::controlName(IntroText));
    intro->setWordWrap(true);
    years_edit_->setObjectName(res::controlName(YearsEdit));
    project_->setObjectName(res::controlName(ProjectEdit));
    auto* browse = new QPushButton(QStringLiteral("Browse"), this);
    browse->setObjectName(res::controlName(BrowseButton));

    auto* summary = new QGroupBox(QStringLiteral("Summary"), this);
    auto* grid = new QGridLayout(summary);
    // Makes an empty label whose object name comes from its control number; text() finds it again
    // by that name.
    const auto addText = [this, grid](int row, int column, int control) {
        auto* label = new QLabel(this);
        label->setObjectName(res::controlName(control));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(label, row, column);
    };
    grid->addWidget(new QLabel(QStringLiteral("Climate :"), this), 0, 0);
    addText(0, 1, StationText);
    addText(1, 1, ClimateText);
    grid->addWidget(new QLabel(QStringLiteral("Slope :"), this), 2, 0);
    addText(2, 1, SlopeSummaryText);
    addText(3, 1, SlopeFileText);
    grid->addWidget(new QLabel(QStringLiteral("Management :"), this), 4, 0);
    addText(4, 1, ManagementText);
    grid->addWidget(new QLabel(QStringLiteral("Soil :"), this), 5, 0);
    addText(5, 1, SoilText);
    grid->setColumnStretch(1, 1);

    auto* projectRow = new QHBoxLayout;
    projectRow->addWidget(project_, 1);
    projectRow->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Simulation Years :"), years_edit_);
    form->addRow(QStringLiteral("Project File :"), projectRow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addLayout(form);
    layout->addWidget(intro);
    layout->addStretch();
    // Shows a starting value until initializePage puts in the rotation's years.
    years_edit_->setText(QString::number(years_));
    connect(browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
}

// The search goes through nested children, so it still finds labels that the layout has moved into
// the summary box. It gives null for a control that has no label.
QLabel* CProjWizPrjDlg::text(int control) const { return findChild<QLabel*>(res::controlName(control)); }

// Runs again when the user goes back and returns with Next, so the summary follows changed
// choices.
void CProjWizPrjDlg::initializePage() {
    auto* sheet = qobject_cast<CProjWizard*>(wizard());
    if (!sheet) return;
    // The years are taken from the rotation on the first visit only, so a number the user typed
    // survives going back. A rotation of 0 years, or fewer, starts at 1.
    if (!yearsTaken_) {
        yearsTaken_ = true;
        const int rotationYears = sheet->getManagementYears();
        years_ = rotationYears > 0 ? static_cast<unsigned>(rotationYears) : 1u;
        years_edit_->setText(QString::number(years_));
    }
    project_wizard::SlopeInput slope;
    slope.length = sheet->getLength();
    slope.width = sheet->getWidth();
    slope.steepness = sheet->getSteepness();
    slope.shape = sheet->getShape();
    slope.english = !sheet->isMetric();
    const std::pair<int, std::string> texts[] = {
        {StationText, sheet->getStationName()},     {ClimateText, sheet->getNewClimateFile()},
        {SlopeSummaryText, project_wizard::slopeSummary(slope)}, {SlopeFileText, sheet->getSlopeFile()},
        {ManagementText, sheet->getManagementName()}, {SoilText, sheet->getChosenSoil()}};
    // The label is used without a null check, so each control listed above needs its addText call
    // in the constructor.
    for (const auto& [control, value] : texts) text(control)->setText(QString::fromStdString(value));
}

// Changes the members only when the years can be read; on failure both keep their old values and
// the cursor goes to the years field.
bool CProjWizPrjDlg::readFields() {
    bool ok = false;
    // Empty text, "2.5" and "-3" fail here. "0" passes and is turned down later by validatePage.
    const unsigned years = years_edit_->text().trimmed().toUInt(&ok);
    if (!ok) {
        trov::showErrorBox("", "Please enter an unsigned integer.");
        years_edit_->setFocus();
        return false;
    }
    years_ = years;
    projectName_ = project_->text().trimmed().toStdString();
    return true;
}

void CProjWizPrjDlg::OnBrowse() {
    // The years must be readable even to browse, since both fields are read together.
    if (!readFields()) return;
    if (projectName_.empty()) projectName_ = "example.prj";
    const auto name = project_wizard::chooseSaveName({gDirectories.getProjectsDir(), projectName_, "prj",
                                                      "Project Files (*.prj)|*.prj||",
                                                      "Select a name for the project file", ".prj"},
                                                     this);
    // When no name comes back, the one from the field stays, or "example.prj" if the field was
    // empty.
    if (name) projectName_ = *name;
    project_->setText(QString::fromStdString(projectName_));
}

// Returning false keeps the wizard on this page. The checks run from the fields to the disk, so no
// file is created before the years and the name have passed.
bool CProjWizPrjDlg::validatePage() {
    if (!readFields()) return false;
    if (years_ == 0) {
        trov::showErrorBox("Error", "Invalid years input!");
        return false;
    }
    if (projectName_.empty()) {
        trov::showErrorBox("Error", "Please give a name to the project!");
        return false;
    }
    // The extension has to be settled before the path is built, so that the checks below look at
    // the final file; the field then shows that name too.
    projectName_ = project_wizard::withProjectExtension(projectName_);
    project_->setText(QString::fromStdString(projectName_));
    const fs::path path = trov::joinPath(gDirectories.getProjectsDir(), projectName_);
    std::error_code ec;
    // With an error code exists() does not throw. A path that cannot be examined counts as absent,
    // and creating the file then shows whether it can be used.
    if (!fs::exists(path, ec)) {
        // Opening the stream creates the empty file, which proves that the folder exists and takes
        // new files.
        std::ofstream created(path);
        if (!created) {
            trov::showErrorBox("Error", "The path specified doesn't exist, please give an existed path?");
            return false;
        }
        // Records that the empty file was made by this page and was not there before.
        createdEmpty_ = true;
        return true;
    }
    if (trov::isReadOnlyFile(path)) {
        trov::showErrorBox("Error", "The specified file is read only, please give another name!");
        return false;
    }
    // The user's answer becomes the page's result: a no stays here for another name. The existing
    // file is not changed at this point.
    return trov::askYesNo("Warning", "The specified file has already existed, do you want to replace it?");
}
