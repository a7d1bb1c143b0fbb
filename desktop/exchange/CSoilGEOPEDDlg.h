#pragma once
// "GEOPED Soils Web Service": the user narrows state, county, survey area, map
// unit and soil component, and the soil input service's soil file for the
// component is saved under the soils folder, in a folder per state and survey
// area. Accepted after "Get TROV Soil" (whatever its outcome), else cancelled.

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

#include "desktop/exchange/CountyCatalog.h"
#include "desktop/exchange/SoilWebService.h"

class QComboBox;
class QPushButton;

class CSoilGEOPEDDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 449;

    explicit CSoilGEOPEDDlg(QWidget* parent = nullptr);

    // One query each, filling one list; false with the error text set (or left
    // as it was after a missing address or a refused question).
    bool getSurveyAreas();
    bool getMapUnits();
    bool getComponents();
    void requestSoilFile(const std::filesystem::path& fileName, std::uint32_t cokey);

    void OnGetSurveyAreas();
    void OnGetMapUnits();
    void OnGetComponents();
    void OnFetchSoilFile();
    void fillCounties();

    QComboBox* stateList() const { return state_; }
    QComboBox* countyList() const { return county_; }
    QComboBox* surveyAreaList() const { return surveyArea_; }
    QComboBox* mapUnitList() const { return mapUnit_; }
    QComboBox* componentList() const { return component_; }
    QPushButton* surveyAreasButton() const { return surveyAreasButton_; }
    QPushButton* mapUnitsButton() const { return mapUnitsButton_; }
    QPushButton* componentsButton() const { return componentsButton_; }
    QPushButton* fetchButton() const { return fetchButton_; }
    QPushButton* helpButton() const { return helpButton_; }

private:
    // Empties the list and posts the query; the list keeps the entries sorted by their text.
    bool runQuery(soil_web::SoilQuery kind, QComboBox* list, const std::optional<std::string>& url,
                  const std::string& request);
    void showQueryError(bool ok, const char* caption) const;
    std::optional<std::string> chosenStateCode() const;

    CountyCatalog catalog_;
    SoilWebService service_;
    QComboBox* state_;
    QComboBox* county_;
    QComboBox* surveyArea_;
    QComboBox* mapUnit_;
    QComboBox* component_;
    QPushButton* surveyAreasButton_;
    QPushButton* mapUnitsButton_;
    QPushButton* componentsButton_;
    QPushButton* fetchButton_;
    QPushButton* helpButton_;
};
