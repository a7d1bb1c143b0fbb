/*
 * Assembles the five pages, exposes their choices and turns them into project files once the
 * dialog is accepted. The pages own the data; the getters read it from them on demand, so no
 * second copy can go stale. runProjectWizard shows the dialog first and calls generateFiles only
 * after Finish, when the pages have validated their values and the slope profile is built.
 * Generation itself is left to ProjectWizardGeneration, with cleanup of an empty project file here
 * if it fails.
 */
#include "desktop/hillslope/wizard/CProjWizard.h"

#include <QShortcut>

#include <filesystem>

#include "desktop/common/AppServices.h"
#include "desktop/hillslope/wizard/CProjWizCliDlg.h"
#include "desktop/hillslope/wizard/CProjWizManDlg.h"
#include "desktop/hillslope/wizard/CProjWizPrjDlg.h"
#include "desktop/hillslope/wizard/CProjWizSlpDlg.h"
#include "desktop/hillslope/wizard/CProjWizSolDlg.h"
#include "desktop/hillslope/wizard/ProjectWizardGeneration.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"

namespace fs = std::filesystem;

CProjWizard::CProjWizard(const QString& caption, QWidget* parent, int firstPage)
    : QWizard(parent),
      climate_(new CProjWizCliDlg(this)),
      slope_(new CProjWizSlpDlg(this)),
      management_(new CProjWizManDlg(this)),
      soil_(new CProjWizSolDlg(this)),
      project_(new CProjWizPrjDlg(this)) {
    setObjectName(QStringLiteral("CProjWizard"));
    setWindowTitle(caption);
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::HaveHelpButton, true);
    setOption(QWizard::NoBackButtonOnStartPage, false);
    // The order of this list is the order of the steps, as addPage gives each page a higher id
    // than the one before. The wizard is the pages' parent and deletes them.
    for (QWizardPage* page : std::initializer_list<QWizardPage*>{climate_, slope_, management_, soil_, project_})
        addPage(page);
    // firstPage is a position in that order, so 1 opens the slope page; a position outside the
    // list falls back to id 0, the climate page.
    setStartId(pageIds().value(firstPage, 0));
    const auto help = [] { appServices().openHelpTopic(kHelpTopic); };
    connect(this, &QWizard::helpRequested, this, help);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, help);
    resize(640, 460);
}

CProjWizard::~CProjWizard() = default;

std::string CProjWizard::getState() const { return climate_->state(); }
std::string CProjWizard::getStationFile() const { return climate_->stationFile(); }
std::string CProjWizard::getStationName() const { return climate_->keptStationName(); }
std::string CProjWizard::getNewClimateFile() const { return climate_->climateFile(); }
std::string CProjWizard::getSlopeFile() const { return slope_->slopeFile(); }
bool CProjWizard::isMetric() const { return !slope_->input().english; }
float CProjWizard::getLength() const { return slope_->input().length; }
float CProjWizard::getWidth() const { return slope_->input().width; }
float CProjWizard::getSteepness() const { return slope_->input().steepness; }
std::string CProjWizard::getShape() const { return slope_->input().shape; }
std::string CProjWizard::getManagementName() const { return management_->chosenName(); }
int CProjWizard::getManagementYears() const { return management_->rotationYears(); }
std::string CProjWizard::getChosenSoil() const { return soil_->chosenName(); }
std::string CProjWizard::getProjectPath() const { return project_->projectName(); }
unsigned CProjWizard::getYears() const { return project_->years(); }

// Filled by position, so the order must match the members of ProjectChoices. The length goes out
// in the unit the user chose, with isMetric telling which; projectFileText converts it.
project_wizard::ProjectChoices CProjWizard::choices() const {
    return {getNewClimateFile(), getSlopeFile(), management_->chosenFile(), soil_->chosenFile(), getProjectPath(),
            isMetric(),          getLength(),    getYears()};
}

bool CProjWizard::generateFiles() {
    // The profile handed over is the one the slope page built in validatePage, not one rebuilt
    // from choices().
    project_wizard::ProjectWizardGeneration generation(choices(), {getState(), getStationFile()}, slope_->profile());
    if (generation.generateFiles()) return true;
    // The empty file that the name check made is no project.
    if (project_->createdEmptyProject()) {
        const fs::path path = trov::joinPath(gDirectories.getProjectsDir(), getProjectPath());
        std::error_code ec;
        // Only a regular file of size 0 is removed, so one that has gained content stays. On an
        // error file_size gives its largest value, not 0, and the file is kept.
        if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0) fs::remove(path, ec);
    }
    return false;
}

// An empty result covers both a cancelled dialog and a failed generation; the condition stops at
// the first, so cancelling generates nothing.
std::string runProjectWizard(QWidget* parent) {
    CProjWizard wizard(QStringLiteral("Project Wizard"), parent, 0);
    if (wizard.exec() != QDialog::Accepted || !wizard.generateFiles()) return {};
    return trov::joinPath(gDirectories.getProjectsDir(), wizard.getProjectPath());
}
