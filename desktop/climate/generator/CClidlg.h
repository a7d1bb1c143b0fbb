#pragma once
// "Climate Dialog": makes a new climate file in place of a project's current
// one. The user picks a state or country and a station, the climate type, the
// PLUVEX version with its options and the storm values; OK or Save As asks for
// the new file's name, prepares "temp.par", runs PLUVEX and copies its
// "tmpout.cli" to that name. The caller reads climateFilePath() after Accepted.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "desktop/climate/generator/ClimateFields.h"
#include "desktop/common/ValueDialog.h"

class climate;
class CliStationCatalog;
class CliStationPicker;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CClidlg : public ValueDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 146;
    enum Control {
        StateList = 1010,
        StationList = 1096,
        UsMapButton = 1072,
        WorldMapButton = 1572,
        UnitsBox = 1160,
        VersionList = 1423,
        InterpolationLabel = 1427,
        InterpolationList = 1424,
        SeedSwitch = 1425,
        SeedEdit = 1426,
        DataVersionText = 1664,
        SaveAsButton = 1170,
        HelpButton = 1292,
    };

    CClidlg(const climate* header, const std::string& climateFilePath, bool showConsole, QWidget* parent,
            bool metric);
    ~CClidlg() override;

    // In: the current climate file; after Accepted, the file the caller is to use.
    const std::string& climateFilePath() const { return climateFilePath_; }
    ClimateType climateType() const { return fields_.type; }
    const ClimateFields& fields() const { return fields_; }

    bool generateClimateFile();
    void accept() override;  // OK
    void reject() override;  // Cancel and the close box
    void OnSaveAs();
    void OnSelchangeState();
    void OnSelchangeVersion();
    void OnSeedCheck();
    void OnUseEnglishUnits();
    void OnMapUs();
    void OnMapIntl();
    void OnHelp();
    void selectType(ClimateType type);
    // "Actual Daily Data": the daily file chosen and prepared in the climate wizard; false when cancelled.
    bool importObservedDaily();
    // "Breakpoint Data": the event and daily files chosen and turned into "tmpout.cli" by the
    // breakpoint importer; false when any step is cancelled.
    bool importBreakpointData();
    // The generated file's years made those of the daily data.
    void setObservedYears(const std::string& climateFile, const std::string& dailyFile);

    // The controls, by their resource numbers.
    QComboBox* stateList() const { return stateList_; }
    QComboBox* stationList() const { return stationList_; }
    QLineEdit* edit(int id) const;
    QLabel* label(int id) const;
    QRadioButton* typeButton(ClimateType type) const;
    QComboBox* versionList() const { return versionList_; }
    QComboBox* interpolationList() const { return interpolationList_; }
    QLabel* interpolationLabel() const { return interpolationLabel_; }
    QCheckBox* seedCheck() const { return seedCheck_; }
    QLineEdit* seedEdit() const { return seedEdit_; }
    QCheckBox* englishUnits() const { return englishUnits_; }
    QPushButton* mapUsButton() const { return mapUs_; }
    QPushButton* mapIntlButton() const { return mapIntl_; }
    QPushButton* saveAsButton() const { return saveAs_; }
    QLabel* dataVersion() const { return dataVersion_; }

private:
    void buildControls();
    void OnInitDialog();
    void readFieldsFromHeader();
    void selectState(const std::string& stateText);
    void refillStations();
    void updateMapButtons(bool onStateChange);
    bool mapUsAvailable() const;
    bool internationalMapsExist() const;
    // Fields from the controls; false after the standard message of a field out of its limits.
    bool readFields();
    void showFields();
    void showUnitLabels();
    void enableForType(ClimateType type);
    bool prepareStationFile(const std::string& parFile);
    void writeAnswers(const std::string& command);
    std::optional<std::string> generatedFileFault(const std::string& generated) const;
    [[nodiscard]] bool copyGeneratedFile(const std::string& incomingPath);
    void closePicker();
    // After a box about the running picker: the box took the front from the
    // picker, which may be behind the main window by now.
    void bringPickerToFront();
    // A station chosen on a map: its state or country entry, then the first station beginning with its name.
    void takeStation(const std::string& stateEntry, const std::string& stationName);
    // The state list's entry for a map's country ("mexico", "south_africa"); empty when not listed.
    std::string stateEntryForCountry(const std::string& country) const;
    std::optional<std::string> chooseDataFile(const char* title, const char* filter, const char* suffix);

    const climate* header_;
    std::unique_ptr<CliStationCatalog> catalogue_;
    std::unique_ptr<CliStationPicker> picker_;
    QWidget* parent_;
    ClimateFields fields_;
    std::string stateText_, stationText_;
    std::array<std::string, 2> savedContinuous_{"1", "1"}, savedStorm_{"6/1/1", "6.0"};
    std::string climateFilePath_;
    bool showConsole_;

    QComboBox* stateList_ = nullptr;
    QComboBox* stationList_ = nullptr;
    std::array<QLabel*, 5> labels_{};
    std::array<QLineEdit*, 5> edits_{};
    std::array<QRadioButton*, 5> types_{};
    QComboBox* versionList_ = nullptr;
    QLabel* interpolationLabel_ = nullptr;
    QComboBox* interpolationList_ = nullptr;
    QCheckBox* seedCheck_ = nullptr;
    QLineEdit* seedEdit_ = nullptr;
    QCheckBox* englishUnits_ = nullptr;
    QPushButton* mapUs_ = nullptr;
    QPushButton* mapIntl_ = nullptr;
    QPushButton* saveAs_ = nullptr;
    QLabel* dataVersion_ = nullptr;
};
