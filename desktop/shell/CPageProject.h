#pragma once
// The "Projects" page of the preferences: the start-up project and template,
// the version tags written into model files and the OPSBANK calibration.

#include "desktop/shell/PreferencesPage.h"

class QComboBox;
class QLineEdit;

class CPageProject : public PreferencesPage {
    Q_OBJECT
public:
    enum Control {
        StartupProject = 1010, DefaultTemplate = 1130, SoilVersion = 1571, ModelVersion = 1248,
        ManagementVersion = 1249, CalibrationYears = 1656, CalibrationTolerance = 1657, ClimateVersion = 1245,
        BrowseProject = 1072, UseProjectSet = 1074, BrowseSet = 1007, SetList = 1096
    };
    static constexpr int kSoilVersionLength = 10;

    CPageProject();

    bool OnOK() override;
    bool changed() const { return changed_; }

protected:
    void OnInitDialog() override;

private:
    QComboBox* addList(int control, const QStringList& items, bool sorted);
    QLineEdit* addEdit(int control);
    void markChanged();

    QComboBox* project_;
    QComboBox* template_;
    QComboBox* model_;
    QComboBox* management_;
    QComboBox* climate_;
    QLineEdit* soilVersion_;
    QLineEdit* calYears_;
    QLineEdit* calTol_;
    bool changed_ = false;
};
