#pragma once
// "Climate Web Service": fetches a climate file from the web climate-generator
// service in place of a run of PLUVEX. The user picks a county of a state or a
// latitude and longitude, the years and GRIDNORM; OK stores the file under a
// name made from the location in the climate-generator data folder, Save As
// under a chosen name there. The file carries the choices (its source note), so
// the dialog reopens on them. The caller reads fileName() after Accepted.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "desktop/climate/web/ClimateWebChoice.h"
#include "desktop/common/ValueDialog.h"

class climate;
class CliStationCatalog;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class CliWebServDlg : public ValueDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 451;

    // The hillslope and watershed views: the current climate and its file name.
    CliWebServDlg(const climate* header, const std::string& fileName, QWidget* parent);
    // The file importer: no climate yet.
    explicit CliWebServDlg(QWidget* parent);
    ~CliWebServDlg() override;

    // After Accepted: the bare name of the new file in the climate-generator data
    // folder, or the full path chosen with Save As.
    const std::string& fileName() const { return fileName_; }
    // The new file wherever it lies.
    std::filesystem::path filePath() const;

    void accept() override;  // OK
    void OnSaveAs();
    void OnHelp();
    void OnSelchangeState();
    void OnSelchangeCounty();
    void OnSelchangeLocationMode();

    bool createClimateFile(const std::optional<std::string>& path = std::nullopt);
    bool requestClimateFile(const std::string& fileName, bool askBeforeReplacing = true);
    std::string makeSourceNote() const;

    // The controls, by their resource numbers.
    QComboBox* modeList() const { return modeList_; }
    QComboBox* stateList() const { return stateList_; }
    QComboBox* countyList() const { return countyList_; }
    QLineEdit* latitudeEdit() const { return latitude_; }
    QLineEdit* longitudeEdit() const { return longitude_; }
    QLineEdit* yearsEdit() const { return years_; }
    QCheckBox* gridnormCheck() const { return gridnorm_; }
    QPushButton* saveAsButton() const { return saveAs_; }

private:
    void buildControls();
    void OnInitDialog();
    void applySourceNote();
    void selectHeaderState();
    void refillCounties(const std::string& state);
    void takeCountyPoint();
    void showValues();
    // Years, latitude and longitude from the controls; false after the message
    // of a field that is no number.
    bool readValues();
    ClimateWebChoice choice() const;

    const climate* header_;
    std::unique_ptr<CliStationCatalog> catalogue_;
    std::string stateName_;
    std::string fileName_;
    int yearCount_ = 100;
    double longitudeValue_ = 0;
    double latitudeValue_ = 0;

    QComboBox* modeList_ = nullptr;
    QComboBox* stateList_ = nullptr;
    QComboBox* countyList_ = nullptr;
    QLineEdit* latitude_ = nullptr;
    QLineEdit* longitude_ = nullptr;
    QLineEdit* years_ = nullptr;
    QCheckBox* gridnorm_ = nullptr;
    QPushButton* saveAs_ = nullptr;
};
