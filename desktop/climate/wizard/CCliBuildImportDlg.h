#pragma once
// "Build Climate Input": the last page of the new-location wizard. Finish puts
// the location's station parameter file in place as "temp.par", runs the
// climate generator on it and saves a 100-year climate file named after the
// new location; a build that fails says why and keeps the wizard open.

#include <QWizardPage>

#include <string>

#include "desktop/climate/generator/ClimateBatch.h"
#include "desktop/climate/wizard/ClimateWizardState.h"

class QComboBox;

class CCliBuildImportDlg : public QWizardPage {
    Q_OBJECT
public:
    enum Control { VersionList = 1423 };

    explicit CCliBuildImportDlg(ClimateWizardState& wizard, QWidget* parent = nullptr);

    void initializePage() override;  // OnInitDialog: version "5.3"
    bool validatePage() override;    // OnWizardFinish
    int nextId() const override { return -1; }
    int OnWizardBack() const;

    // True when the climate file was saved; otherwise a box said why.
    bool generate(int versionIndex);

    QComboBox* versionList() const { return versionList_; }

private:
    ClimateRunEnd runClimateBatch(const std::string& command);
    // False, after its box, when the answer file could not be written.
    bool writeOptionFile();
    bool writeOptionFileV5();
    bool writeAnswers(int versionIndex);

    ClimateWizardState& wizard_;
    QComboBox* versionList_ = nullptr;
};
