/*
 * Lets the user choose the start-up files, version tags and calibration values held in
 * gConfiguration. The constructor makes the controls through addList and addEdit, which tie the
 * user's input to markChanged. OnInitDialog fills them from the configuration, and OnOK checks and
 * stores them. CPageProfile asks changed() to decide whether a profile save has to call OnOK
 * first.
 */
#include "desktop/shell/CPageProject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "desktop/common/NumberBox.h"
#include "desktop/common/ResourceIds.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

// The "*.prj" files of the folder, by name and extension.
QStringList projectFiles(const std::string& folder) {
    QStringList names;
    // With an error code, opening a missing or unreadable folder does not throw: the iterator is
    // then at its end and the list comes back empty.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string ext = entry.path().extension().string();
        // "A.PRJ" and "a.prj" both pass, "a.prjx" does not. A folder that happens to be named like
        // a project is left out by is_regular_file.
        if (entry.is_regular_file(ec) && ext.size() == 4 && QString::fromStdString(ext).compare(".prj", Qt::CaseInsensitive) == 0)
            names << QString::fromStdString(entry.path().filename().string());
    }
    // A directory iterator promises no order, so OnInitDialog sorts the names before they are
    // shown.
    return names;
}

// The first item that begins with the text, whatever the letter case; none when no item does.
void selectStartingWith(QComboBox* list, const std::string& text) {
    // findText gives -1 when nothing matches, and index -1 clears the selection. selected() then
    // returns nothing, and OnOK leaves that setting alone.
    list->setCurrentIndex(list->findText(QString::fromStdString(text), Qt::MatchStartsWith));
}

// The selected item's text; nothing when none is selected.
std::optional<std::string> selected(const QComboBox* list) {
    if (list->currentIndex() < 0) return std::nullopt;
    return list->currentText().toStdString();
}

}  // namespace

CPageProject::CPageProject()
    : PreferencesPage(res::PreferencesProjectsPage, "Projects", res::dialogHelpTopic(res::PreferencesProfilesPage)) {
    // The two file lists start empty; OnInitDialog fills them from the projects folder.
    project_ = addList(StartupProject, {}, true);
    template_ = addList(DefaultTemplate, {}, true);
    soilVersion_ = addEdit(SoilVersion);
    // The item texts are more than labels: OnInitDialog finds the current one by comparing its
    // beginning with getModelLabel, and OnOK hands the chosen text to setModelByLabel. Changing a
    // text here means checking both.
    model_ = addList(ModelVersion, {"TROV 2012", "TROV 2024"}, false);
    management_ = addList(ManagementVersion, {"98.4", "2017.1"}, false);
    calYears_ = addEdit(CalibrationYears);
    calTol_ = addEdit(CalibrationTolerance);
    climate_ = addList(ClimateVersion, {"1995", "2015"}, false);

    auto* layout = new QVBoxLayout(this);
    auto* files = new QFormLayout;
    auto* projectRow = new QHBoxLayout;
    projectRow->addWidget(project_, 1);
    projectRow->addWidget(named(new QPushButton("Browse", this), BrowseProject));
    files->addRow("Startup Project", projectRow);
    files->addRow("Default Template", template_);
    files->addRow("Soil File Version:", soilVersion_);
    layout->addLayout(files);

    auto* tags = new QGroupBox("TROV Model Version Tags", this);
    auto* tagForm = new QFormLayout(tags);
    tagForm->addRow("TROV Version", model_);
    tagForm->addRow("Management File Version:", management_);
    auto* calibration = new QGroupBox("OPSBANK Calibration", this);
    auto* calForm = new QFormLayout(calibration);
    calForm->addRow("Calibration Years", calYears_);
    calForm->addRow("Calibration Tolerance(%)", calTol_);
    auto* pluvex = new QGroupBox("Pluvex Data Version", this);
    (new QVBoxLayout(pluvex))->addWidget(climate_);
    auto* groups = new QHBoxLayout;
    for (QGroupBox* g : {tags, calibration, pluvex}) groups->addWidget(g);
    layout->addLayout(groups);

    // The project-set start is offered but not yet in use.
    auto* set = named(new QCheckBox("Startup using a set of projects", this), UseProjectSet);
    auto* setRow = new QHBoxLayout;
    auto* setLabel = new QLabel("Default Set:", this);
    auto* browseSet = named(new QPushButton("Browse", this), BrowseSet);
    auto* setList = named(new QListWidget(this), SetList);
    setList->setMaximumHeight(60);
    setRow->addWidget(setLabel);
    setRow->addWidget(setList, 1);
    setRow->addWidget(browseSet);
    layout->addWidget(set);
    layout->addLayout(setRow);
    layout->addStretch();
    // No pointer to the first Browse button was kept, so it is looked up by its control name.
    for (QWidget* w : std::initializer_list<QWidget*>{findChild<QWidget*>(res::controlName(BrowseProject)), set,
                                                      setLabel, browseSet, setList})
        w->setEnabled(false);
}

QComboBox* CPageProject::addList(int control, const QStringList& items, bool sorted) {
    auto* list = named(new QComboBox(this), control);
    QStringList shown = items;
    if (sorted) std::sort(shown.begin(), shown.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    list->addItems(shown);
    list->setMinimumContentsLength(16);
    // activated is emitted for the user's choice and not for setCurrentIndex, just as textEdited
    // in addEdit ignores setText. OnInitDialog can therefore fill the controls without marking the
    // page changed.
    connect(list, QOverload<int>::of(&QComboBox::activated), this, &CPageProject::markChanged);
    return list;
}

QLineEdit* CPageProject::addEdit(int control) {
    auto* edit = named(new QLineEdit(this), control);
    edit->setMinimumWidth(60);
    edit->setMaximumWidth(120);
    // Typed values are stored by a profile save too.
    connect(edit, &QLineEdit::textEdited, this, &CPageProject::markChanged);
    return edit;
}

void CPageProject::markChanged() {
    // Nothing on this page sets the flag back, so after one edit each later profile save runs OnOK
    // again.
    changed_ = true;
    SetModified();
}

void CPageProject::OnInitDialog() {
    const Configuration& c = *gConfiguration;
    QStringList files = projectFiles(gDirectories.getProjectsDir());
    // Ignoring case puts "alpha.prj" before "Beta.prj"; a plain comparison of character codes
    // would turn them round.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // Both lists offer the same files. Clearing first keeps a repeated fill from doubling the
    // entries.
    for (QComboBox* list : {project_, template_}) {
        list->clear();
        list->addItems(files);
    }
    // The search covers only items already in the list, so it has to follow the fill. A configured
    // project that is not in the folder leaves the list without a selection, and its name survives
    // OnOK.
    selectStartingWith(project_, c.getDefaultProject());
    selectStartingWith(template_, c.getTemplate());
    selectStartingWith(model_, c.getModelLabel());
    selectStartingWith(management_, c.getManagementVersion());
    selectStartingWith(climate_, c.climateDataVersion());
    soilVersion_->setText(QString::fromStdString(c.soilVersion()));
    calYears_->setText(QString::number(c.getCalYears()));
    calTol_->setText(QString::number(c.getCalTol()));
}

bool CPageProject::OnOK() {
    // Ten characters pass and eleven are refused. The text is then selected, so that typing
    // replaces it.
    if (soilVersion_->text().size() > kSoilVersionLength) {
        trov::showErrorBox(window()->windowTitle().toStdString(),
                           "Enter no more than " + std::to_string(kSoilVersionLength) + " characters.");
        soilVersion_->setFocus();
        soilVersion_->selectAll();
        return false;
    }
    // Both numbers are read before the first setter runs, so a refused tolerance does not leave a
    // new number of years behind in the configuration.
    const auto years = readIntBox(calYears_, "Calibration Years");
    if (!years) return false;
    const auto tolerance = readIntBox(calTol_, "Calibration Tolerance(%)");
    if (!tolerance) return false;

    Configuration& c = *gConfiguration;
    // A list without a selection keeps the configured value.
    if (auto p = selected(project_)) c.setDefaultProject(*p);
    if (auto t = selected(template_)) c.setTemplate(*t);
    c.setSoilVersion(soilVersion_->text().toStdString());
    if (auto m = selected(management_)) c.setManagementVersion(*m);
    if (auto v = selected(climate_)) c.setClimateDataVersion(*v);
    if (auto l = selected(model_)) c.setModelByLabel(*l);
    c.setCalYears(*years);
    c.setCalTol(static_cast<float>(*tolerance));
    c.markProfileChanged();
    return true;
}
