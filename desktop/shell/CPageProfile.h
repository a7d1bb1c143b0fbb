#pragma once
// The "User Profiles" page of the preferences: the profile file in use and the
// saving of the preferences into it.

#include "desktop/shell/PreferencesPage.h"

class CPageProject;
class CPageView;
class QLineEdit;

class CPageProfile : public PreferencesPage {
    Q_OBJECT
public:
    enum Control { PickAtStart = 1074, SaveNew = 1072, Remove = 1007, ProfilePath = 1000, SaveCurrent = 1008 };

    CPageProfile(CPageView* view, CPageProject* project);

    bool OnOK() override { return true; }
    // "Save Preferences to current profile": the View and Projects pages' changes, then the profile.
    void OnSave();

protected:
    void OnInitDialog() override;

private:
    CPageView* view_;
    CPageProject* project_;
    QLineEdit* path_;
};
