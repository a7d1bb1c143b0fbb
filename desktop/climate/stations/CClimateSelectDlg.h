#pragma once
// "Climate Selection": sets a watershed's climate file from the prebuilt files
// of the climates folder. A choice is applied to the watershed at once; the
// picture button opens the dialog that makes a climate file (BreakClimate for
// a file neither PLUVEX nor the desktop made, else CClidlg) and applies the
// file it returns.

#include <QDialog>
#include <string>
#include <vector>

#include "desktop/climate/stations/ClimateSelectList.h"

class ProjectNet;
class QComboBox;
class QLabel;
class QToolButton;

class CClimateSelectDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 265;

    // The watershed is not owned and may be null (then nothing is applied);
    // the flag goes on unchanged to the climate dialog the button opens.
    CClimateSelectDlg(ProjectNet* watershed, bool flag, QWidget* parent);

    void fillList();
    void OnSelchangeClimate();
    void OnEditClimate();

    QComboBox* climateList() const { return list_; }
    QLabel* stationLabel() const { return station_; }
    QToolButton* editButton() const { return edit_; }

private:
    ProjectNet* watershed_;
    bool flag_;
    std::vector<climate_select::Entry> entries_;
    QComboBox* list_ = nullptr;
    QLabel* station_ = nullptr;
    QToolButton* edit_ = nullptr;
};
