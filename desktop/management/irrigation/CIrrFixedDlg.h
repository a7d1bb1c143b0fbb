#pragma once
// The irrigation editor: irrigation schedules (depletion level or fixed date,
// stationary or furrow) or, in the daily mode, daily irrigation events. Each
// of the grid's layouts keeps its rows while another is shown, in SI units,
// so that switching layouts or units loses nothing typed.

#include <QDialog>

#include <array>
#include <string>
#include <vector>

#include "desktop/management/irrigation/IrrSheets.h"
#include "desktop/management/records/RecordButtons.h"
#include "desktop/management/records/RecordStore.h"

class DailyIrrDB;
class DailyIrrRecord;
class DatabaseRecord;
class IrrDB;
class IrrRecord;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class RecordHeaderBoxes;

namespace trov::qt {
class GridCtrl;
}

class CIrrFixedDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 154;
    enum Control {
        NameBox = 1032,
        ScheduleLabel = 1291,
        ScheduleBox = 1112,
        SystemBox = 1113,
        MinLabel = 1119,
        MaxLabel = 1120,
        MinEdit = 1121,
        MaxEdit = 1122,
        UnitsBox = 1187,
        Grid = 1651,
        SaveAsButton = 1093,
        HelpButton = 1111,
    };

    // scheduleMode true edits irrigation schedules, false daily irrigation events.
    CIrrFixedDlg(std::string recordName, std::vector<std::string> names, QWidget* parent, bool scheduleMode);
    ~CIrrFixedDlg() override;

    const std::string& recordName() const { return recordName_; }
    bool isChanged() const { return changed_; }
    RecordHeaderBoxes* header() const { return header_; }
    QComboBox* scheduleBox() const { return scheduleBox_; }
    QComboBox* systemBox() const { return systemBox_; }
    QLineEdit* minDepthEdit() const { return minEdit_; }
    QLineEdit* maxDepthEdit() const { return maxEdit_; }
    QLabel* minDepthLabel() const { return minLabel_; }
    QCheckBox* unitsBox() const { return unitsBox_; }
    trov::qt::GridCtrl* grid() const { return grid_; }
    const RecordButtons& buttons() const { return buttons_; }

    void OnOK();
    void OnCloseupName();
    void OnCloseupSchedule();
    void OnCloseupSystem();
    void OnSaveAs();
    void OnEnglishUnits();
    void OnHelp();

private:
    DatabaseRecord* currentRecord() const;
    irr_sheet::Layout layout(int system, int schedule) const;
    irr_sheet::Layout shownLayout() const;
    irr_sheet::KeptRows& buffer(int system, int schedule);

    void showRecord();
    void showScheduleRecord();
    void showDailyRecord();
    void setUpLayoutGrid();
    void setUnitTexts();
    void keepLayoutRows(int system, int schedule);
    void restoreLayoutRows(int system, int schedule);
    void switchLayout();
    void noteChanges();
    // Not mayLeave() when the record could not be saved (reported); the window stays.
    RecordStore storeRecord(bool ask);

    bool scheduleMode_;
    std::string recordName_;
    std::vector<std::string> names_;
    IrrDB* irrDb_ = nullptr;
    DailyIrrDB* dailyDb_ = nullptr;
    IrrRecord* irrRecord_ = nullptr;
    DailyIrrRecord* dailyRecord_ = nullptr;
    // One per layout: schedule index * 2 + system index.
    std::array<irr_sheet::KeptRows, 4> kept_{};
    int systemIndex_ = 0;
    int scheduleIndex_ = 0;
    bool english_ = false;
    bool changed_ = false;

    RecordHeaderBoxes* header_;
    QWidget* scheduleHolder_ = nullptr;
    QLabel* scheduleLabel_;
    QComboBox* scheduleBox_;
    QComboBox* systemBox_;
    QLabel* minLabel_;
    QLineEdit* minEdit_;
    QLabel* maxLabel_;
    QLineEdit* maxEdit_;
    QCheckBox* unitsBox_;
    trov::qt::GridCtrl* grid_;
    RecordButtons buttons_;
};
