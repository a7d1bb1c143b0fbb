#pragma once
// "Breakpoint Climate Importer": merges an event file of observed rain records
// and a daily climate file into a day table, lists and charts it, and on
// "Create TROV Climate File" completes missing daily values with PLUVEX and
// writes the breakpoint climate file. The settings are read from the controls
// at each load; header lines with known keywords set them by themselves.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/inputs/BreakpointWriterRules.h"
#include "engine/inputs/ObservedBreakDay.h"
#include "engine/inputs/ObservedBreakHeaders.h"
#include "engine/inputs/ObservedBreakSettings.h"
#include "desktop/common/ValueDialog.h"

class GraphWindow;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

class CBreakPointViewDlg : public ValueDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 389;
    enum Control {
        EventSource = 1555,
        DailySource = 1556,
        DailySpaces = 1546,
        DailyBars = 1547,
        DailyCommas = 1548,
        DailySlashes = 1489,
        DailySemicolons = 1490,
        TemperatureUnitBox = 1479,
        MaxTempColumn = 1480,
        MinTempColumn = 1482,
        DailyYearColumn = 1557,
        DailyMonthColumn = 1558,
        DailyDayColumn = 1559,
        SolarSwitch = 1057,
        SolarColumn = 1484,
        WindVelocitySwitch = 1549,
        WindVelocityColumn = 1486,
        WindUnitBox = 1551,
        WindDirectionSwitch = 1550,
        WindDirectionColumn = 1488,
        DewPointSwitch = 1553,
        DewPointColumn = 1502,
        EventSpaces = 1491,
        EventBars = 1494,
        EventCommas = 1544,
        EventSlashes = 1495,
        EventSemicolons = 1496,
        PrecipUnitBox = 1476,
        AmountColumn = 1497,
        TimeColumn = 1498,
        EndColumn = 1503,
        EventYearColumn = 1499,
        EventMonthColumn = 1500,
        EventDayColumn = 1501,
        StormGap = 1586,
        OneRatePerStorm = 1587,
        MinimumAmount = 1089,
        TriggerTime = 1588,
        SampleInterval = 1589,
        DayList = 1148,
        ChartChoice = 1432,
        DisplayButton = 1072,
        RefreshButton = 1007,
        CreateButton = 1540,
        CancelButton = 1538,
        HelpButton = 1412,
    };

    // What doModal gives when the daily file cannot be read.
    static constexpr int kCannotLoad = -1;

    // Relative station and output paths lie in the climate-generator data folder.
    CBreakPointViewDlg(std::string eventPath, std::string dailyPath, std::string stationParPath, std::string outputPath,
                       QWidget* parent);
    ~CBreakPointViewDlg() override;

    // Accepted after the climate file was written, Rejected on Cancel, kCannotLoad.
    int doModal();
    // Opens the dialog's contents without running it; false when the daily file cannot be read.
    bool OnInitDialog();

    void reload();
    void OnCreateClimateFile();
    void OnDisplayGraph();
    void OnHelp();
    void OnIncludeSolar();
    void OnIncludeWindVelocity();
    void OnIncludeWindDirection();
    void OnIncludeDewPoint();

    const observed_break::ObservedBreakSettings& settings() const { return settings_; }
    const ObservedDayTable& days() const { return days_; }
    const std::vector<std::unique_ptr<GraphWindow>>& charts() const { return charts_; }
    // The storm settings as the controls give them now.
    breakpoint_writer::StormSettings stormSettings() const;

    QComboBox* combo(int id) const;
    QCheckBox* check(int id) const;
    QLineEdit* minimumAmount() const { return minimumAmount_; }
    QTreeWidget* dayList() const { return dayList_; }
    QLabel* sourceLabel(int id) const;

private:
    void buildControls();
    QComboBox* addCombo(int id, const std::vector<const char*>& items);
    QComboBox* addColumnCombo(int id);
    QCheckBox* addCheck(int id, const char* text);
    void readHeaders();
    // Controls to settings and back.
    void readSettings();
    void showSettings();
    void applyHeaderControls(const observed_break::HeaderControls& controls);
    void enableIncludes();
    void toggleInclude(bool& flag);
    bool loadDailyFile();
    void loadEventFile();
    void fillDayList();
    // False, after saying why, when the generator gave no values (or was stopped).
    bool fillFromGenerator();
    void endWithCannotLoad();

    std::string eventPath_, dailyPath_, stationParPath_, outputPath_;
    observed_break::ObservedBreakSettings settings_;
    ObservedDayTable days_;
    std::vector<std::unique_ptr<GraphWindow>> charts_;
    bool initialised_ = false;
    bool cannotLoad_ = false;

    std::map<int, QComboBox*> combos_;
    std::map<int, QCheckBox*> checks_;
    std::array<QLabel*, 2> sources_{};
    QLineEdit* minimumAmount_ = nullptr;
    QTreeWidget* dayList_ = nullptr;
};
