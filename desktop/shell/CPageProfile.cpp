/*
 * Shows the path of the profile in use and writes the preferences into it on request. OnSave first
 * has the View and Projects pages put their edits into gConfiguration through their own OnOK, then
 * lets gConfiguration write the profile. A page that was not shown or not changed is passed over,
 * and a refusal by either one ends the save before the file is touched.
 */
#include "desktop/shell/CPageProfile.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/shell/CPageProject.h"
#include "desktop/shell/CPageView.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"

// Both pages are kept as plain pointers for OnSave, so they must still exist whenever the save
// button can be clicked.
CPageProfile::CPageProfile(CPageView* view, CPageProject* project)
    : PreferencesPage(res::PreferencesProfilesPage, "User Profiles", res::dialogHelpTopic(res::PreferencesProfilesPage)),
      view_(view),
      project_(project),
      path_(named(new QLineEdit(this), ProfilePath)) {
    path_->setReadOnly(true);
    path_->setMinimumWidth(360);
    auto* pick = named(new QCheckBox("Pick from profile list when program starts", this), PickAtStart);
    auto* saveNew = named(new QPushButton("Save Preferences to  new profile", this), SaveNew);
    auto* remove = named(new QPushButton("Remove a user profile", this), Remove);
    auto* save = named(new QPushButton("Save Preferences to current profile", this), SaveCurrent);
    // Several profiles are not offered yet.
    for (QWidget* w : std::initializer_list<QWidget*>{pick, saveNew, remove}) w->setEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(pick, 0, 0, 1, 2);
    layout->addWidget(saveNew, 1, 0);
    layout->addWidget(remove, 1, 1);
    layout->addWidget(new QLabel("Current User Profile:", this), 2, 0, 1, 2);
    layout->addWidget(path_, 3, 0, 1, 2);
    layout->addWidget(save, 4, 0, 1, 2);
    layout->setRowStretch(5, 1);
    connect(save, &QPushButton::clicked, this, &CPageProfile::OnSave);
}

void CPageProfile::OnInitDialog() { path_->setText(QString::fromStdString(gConfiguration->getProfilePath())); }

void CPageProfile::OnSave() {
    // A page whose value a control refuses keeps the profile as it is.
    if (view_->wasShown() && view_->changed() && !view_->OnOK()) return;
    // If this page refuses, values the View page has just stored stay in gConfiguration; only the
    // writing of the profile is skipped.
    if (project_->wasShown() && project_->changed() && !project_->OnOK()) return;
    const std::string caption = gConfiguration->getProfilePath();
    if (gConfiguration->saveProfile())
        trov::showInfoBox(caption, "User preferences saved.");
    else
        trov::showErrorBox(caption, "Could not save preferences, file is readonly");
}
