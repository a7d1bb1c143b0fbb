#pragma once
// Project wizard, step 1: the climate station whose parameters PLUVEX turns
// into the project's climate, and the name of that climate file.

#include <QWizardPage>

#include <memory>
#include <string>

class CliStationCatalog;
class QComboBox;
class QLineEdit;
class QPushButton;

class CProjWizCliDlg : public QWizardPage {
    Q_OBJECT
public:
    static constexpr int kDialog = 313;
    enum Control { IntroText = 1369, StateList = 1370, StationList = 1407, ClimateFileEdit = 1374, ChangeButton = 1346 };

    explicit CProjWizCliDlg(QWidget* parent = nullptr);
    ~CProjWizCliDlg() override;

    const std::string& state() const { return state_; }
    const std::string& stationFile() const { return stationFile_; }
    const std::string& keptStationName() const { return keptStation_; }
    const std::string& climateFile() const { return climateFile_; }

    QComboBox* stateList() const { return stateList_; }
    QComboBox* stationList() const { return stationList_; }
    QLineEdit* climateFileEdit() const { return climateEdit_; }
    QPushButton* changeButton() const { return change_; }

    // Next: refuses a state without stations, keeps the station and asks before an
    // existing climate file is replaced.
    bool validatePage() override;

    void OnStateChange();
    void OnStationChange();
    void OnChange();

private:
    void takeStation(int index);
    std::string climatePath() const;

    std::unique_ptr<CliStationCatalog> catalogue_;
    QComboBox* stateList_;
    QComboBox* stationList_;
    QLineEdit* climateEdit_;
    QPushButton* change_;
    std::string state_, stationName_, stationFile_, keptStation_, climateFile_;
    std::string confirmedPath_;  // replacing it was agreed in the save dialog
};
