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
