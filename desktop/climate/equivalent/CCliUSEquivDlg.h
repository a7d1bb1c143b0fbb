#pragma once
// "Select Equivalent US Station": the page of the new-location wizard for
// places outside the US mainland. The user picks a US station whose parameters
// stand in where local data are missing; "Help me find a station" builds
// statistics from a GDS daily data file with the companion programs, offers the
// similar US stations they found, and Next merges the local statistics into the
// chosen station's parameters.

#include <QWizardPage>

#include <memory>
#include <string>

#include "desktop/climate/wizard/ClimateWizardState.h"

class CliStationCatalog;
class QComboBox;
class QPushButton;

class CCliUSEquivDlg : public QWizardPage {
    Q_OBJECT
public:
    enum Control { StateList = 1370, StationList = 1407, FindButton = 1560 };

    explicit CCliUSEquivDlg(ClimateWizardState& wizard, QWidget* parent = nullptr);
    ~CCliUSEquivDlg() override;

    void initializePage() override;  // OnInitDialog
    bool validatePage() override;    // OnWizardNext: false keeps the page
    int nextId() const override;
    int OnWizardBack() const;

    void OnSelchangeState();
    void OnSelchangeStation();
    void OnHelpFind();  // "Help me find a station"

    QComboBox* stateList() const { return stateList_; }
    QComboBox* stationList() const { return stationList_; }
    QPushButton* findButton() const { return find_; }
    const std::string& stationParFile() const { return stationParFile_; }
    int candidateIndex() const { return candidateIndex_; }

private:
    void readCandidates();
    bool selectState(const std::string& name);
    bool selectStation(const std::string& text, bool exact);
    // "temp.par" from the chosen station; false after its box.
    [[nodiscard]] bool copyStationToTemp();
    // "temp.par" as the new location's parameter file (when it has one); false after its box.
    [[nodiscard]] bool copyTempTo(const std::string& parFilePath) const;
    // The local data into "temp.par"; false, after a box, when they could not be.
    [[nodiscard]] bool mergeLocalData() const;
    std::string dataFile(const char* name) const;

    ClimateWizardState& wizard_;
    std::unique_ptr<CliStationCatalog> catalog_;
    std::string stateText_;
    std::string stationText_;
    std::string stationParFile_;
    int candidateIndex_ = -1;
    QComboBox* stateList_ = nullptr;
    QComboBox* stationList_ = nullptr;
    QPushButton* find_ = nullptr;
};
