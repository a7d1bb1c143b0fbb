#pragma once
// "Weather Data Importer", the climate wizard's page that reads a file of
// observed daily precipitation and temperatures in one of four layouts, lists
// and charts the records, and hands them on by the wizard's kind: station
// statistics for a new location (kind 1), the climate generator's daily input
// (kind 99), or a GDS file (kind 3, on OK of its tabbed sheet).

#include <QWizardPage>

#include <array>
#include <optional>

#include "desktop/climate/wizard/ClimateWizardState.h"
#include "engine/inputs/ObservedWeatherOutputs.h"
#include "engine/inputs/ObservedWeatherReaders.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class CClimPortDlg : public QWizardPage {
    Q_OBJECT
public:
    enum Control {
        CustomGroup = 1491,
        MissingPrecipChoice = 1503,
        MissingTempChoice = 1504,
        MissingValueEdit = 1505,
        IgnoreMissingSwitch = 1531,
        ChooseFileButton = 1072,
        RefreshButton = 1431,
        GraphTemperatureButton = 1007,
        GraphPrecipButton = 1009,
        DataList = 1482,
    };

    CClimPortDlg(ClimateWizardState& wizard, QWidget* parent = nullptr);

    // Page steps of the wizard.
    void initializePage() override;  // the start-up of the page: layout, load, monthly means
    bool validatePage() override;    // Next: false keeps the page
    int nextId() const override;
    // The page Back leads to: the actual-data page.
    int OnWizardBack() const;
    // Finish: the daily input for kinds other than 3.
    bool OnWizardFinish();
    // OK of the kind-3 sheet: writes the GDS file; true when it was written.
    bool OnOK();

    // Reads the file again with the reader of the checked layout.
    void loadData();
    void OnGraphPrecip();
    void OnGraphTemperature();

    // The outputs.
    [[nodiscard]] bool writeDailyInput();
    void computeStationParameters();
    [[nodiscard]] bool writeGdsFile(const observed_weather::GdsStation& station);

    const observed_weather::WeatherData& data() const { return data_; }
    int recordCount() const { return data_.recordCount(); }
    const observed_weather::MonthlyMeans& monthlyMeans() const { return means_; }
    float gdsElevation() const { return gdsElevation_; }

    // Controls, for the wizard's tests.
    QRadioButton* layoutButton(observed_weather::Layout layout) const;
    QTreeWidget* recordList() const { return list_; }
    QGroupBox* customGroup() const { return customGroup_; }
    QComboBox* missingPrecipChoice() const { return missingPrecip_; }
    QComboBox* missingTempChoice() const { return missingTemp_; }
    QLineEdit* missingValueEdit() const { return missingValue_; }
    QComboBox* unitCombo(int column) const { return units_[static_cast<std::size_t>(column)]; }  // 0 P, 1 Tmax, 2 Tmin
    // Columns: 0 P, 1 Tmax, 2 Tmin, 3 year, 4 month, 5 day.
    QComboBox* columnCombo(int which) const { return columns_[static_cast<std::size_t>(which)]; }
    QCheckBox* delimiterBox(int which) const { return delimiters_[static_cast<std::size_t>(which)]; }
    QPushButton* refreshButton() const { return refresh_; }
    QPushButton* graphPrecipButton() const { return graphPrecip_; }
    QPushButton* graphTemperatureButton() const { return graphTemperature_; }

private:
    void buildControls();
    void resetControls();
    void chooseLayoutForFile();
    void setLayoutButtons(observed_weather::Layout checked, bool othersEnabled);
    void onLayoutChosen(observed_weather::Layout layout);
    void enableCustomControls(bool enable);
    observed_weather::CustomLayout customLayout() const;
    void showCustomLayout(const observed_weather::CustomLayout& layout);
    void afterLoad();
    void showRecords();
    // What to do when no record was read: the Part's text before a file is
    // chosen, else what about the file or its layout kept the records out.
    std::string noRecordsAdvice(const char* beforeAFile) const;
    // True, after its box, when there is no record to chart.
    bool reportNoData() const;
    void readMonthlyMeans();
    observed_weather::DailyInputOptions dailyInputOptions() const;
    bool assumeZero() const;
    bool fillTemperatures() const;

    ClimateWizardState& wizard_;
    observed_weather::WeatherData data_;
    observed_weather::MonthlyMeans means_;
    std::string dataFile_;
    float gdsElevation_ = -1000;
    bool settingUp_ = false;

    std::array<QRadioButton*, 4> layoutButtons_{};
    QButtonGroup* layoutGroup_ = nullptr;
    QGroupBox* customGroup_ = nullptr;
    std::array<QCheckBox*, 5> delimiters_{};
    std::array<QComboBox*, 3> units_{};
    std::array<QComboBox*, 6> columns_{};
    QComboBox* missingPrecip_ = nullptr;
    QComboBox* missingTemp_ = nullptr;
    QLineEdit* missingValue_ = nullptr;
    QCheckBox* ignoreMissing_ = nullptr;
    QPushButton* chooseFile_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* graphTemperature_ = nullptr;
    QPushButton* graphPrecip_ = nullptr;
    QTreeWidget* list_ = nullptr;
};
