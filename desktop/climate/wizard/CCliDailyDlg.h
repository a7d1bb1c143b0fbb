#pragma once
// "Daily Climate Data": the second page of the actual-daily-data wizard. It
// shows the observed days that the importer left in "type6data.txt", marks
// missing and estimated values, and refuses to finish while values are missing.

#include <QWizardPage>

#include "desktop/climate/importer/ClimateDailyData.h"
#include "desktop/climate/wizard/ClimateWizardState.h"

class QLabel;

namespace trov::qt {
class GridCtrl;
}

class CCliDailyDlg : public QWizardPage {
    Q_OBJECT
public:
    enum Control { DayGrid = 1210, NoteText = 1491 };

    explicit CCliDailyDlg(ClimateWizardState& wizard, QWidget* parent = nullptr);

    void initializePage() override;  // OnSetActive: the file read anew
    bool validatePage() override;    // OnWizardFinish
    int nextId() const override { return -1; }

    void readDailyData();
    void fillGrid();

    const climate_daily::DailyData& data() const { return data_; }
    trov::qt::GridCtrl* grid() const { return grid_; }
    QLabel* note() const { return note_; }

private:
    ClimateWizardState& wizard_;
    climate_daily::DailyData data_;
    trov::qt::GridCtrl* grid_ = nullptr;
    QLabel* note_ = nullptr;
};
