#pragma once
// The station dialog "Climate Station": the stations around the picked point
// with their miles and weights, marked on the map; OK writes the result file.

#include <QDialog>

#include <string>
#include <vector>

#include "stapick/StationCandidates.h"

class CStapickView;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class CPluvexDlg : public QDialog {
    Q_OBJECT
public:
    CPluvexDlg(float latitude, float longitude, const std::string& stateCode,
               const std::vector<CClimateStation*>& stations, bool interpolationAllowed, CStapickView* view);
    ~CPluvexDlg() override;

    // The result file; "TrovClimate.txt" of the current folder when empty.
    void setOutputFile(const std::string& path) { outFile_ = path; }
    const std::vector<CSelCliStation>& candidates() const { return candidates_; }
    QListWidget* stationListBox() const { return list_; }
    QRadioButton* nearestButton() const { return nearest_; }
    QRadioButton* interpolateButton() const { return interpolate_; }
    QPushButton* okButton() const { return ok_; }

    void OnSelchangeStationList();
    void accept() override;

private:
    void OnInitDialog();

    float latitude_, longitude_;
    std::string stateCode_;
    const std::vector<CClimateStation*>& stations_;
    bool interpolationAllowed_;
    CStapickView* view_;
    std::string outFile_;
    std::vector<CSelCliStation> candidates_;
    QLineEdit* latitudeEdit_ = nullptr;
    QLineEdit* longitudeEdit_ = nullptr;
    QListWidget* list_ = nullptr;
    QRadioButton* nearest_ = nullptr;
    QRadioButton* interpolate_ = nullptr;
    QPushButton* ok_ = nullptr;
};
