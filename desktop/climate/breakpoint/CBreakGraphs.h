#pragma once
// "Breakpoint Climate Graphs": a checked breakpoint climate file day by day:
// the daily precipitation of the whole file, the chosen day's rate minute by
// minute and the list of that day's breakpoint intervals, in mm or inches.

#include <QDialog>
#include <memory>
#include <string>

class breakpointClimate;
class ChartFrame;
class GraphPlot;
class QCheckBox;
class QLineEdit;
class QToolButton;
class QTreeWidget;

class CBreakGraphs : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 400;
    enum Control {
        DailyChart = 1580,
        RateChart = 1581,
        DayList = 1148,
        DaySpin = 1583,
        DayEdit = 1584,
        RefreshButton = 1585,
        OkButton = 1590,
        UnitsBox = 1088,
    };

    // The climate object is not owned.
    CBreakGraphs(const breakpointClimate& climateData, QWidget* parent);
    ~CBreakGraphs() override;

    void OnRefresh();
    // The up-down notification's delta: the up arrow gives -1.
    void OnDaySpin(int delta);
    void OnEnglishUnits();
    void OnOk();

    int dayIndex() const { return dayIndex_; }
    int dayNumber() const { return dayNumber_; }
    GraphPlot& dailyChart() const { return *dailyChart_; }
    GraphPlot& rateChart() const { return *rateChart_; }
    QLineEdit* dayEdit() const { return dayEdit_; }
    QTreeWidget* intervalList() const { return list_; }
    QCheckBox* englishUnits() const { return english_; }
    QToolButton* spinUp() const { return up_; }
    QToolButton* spinDown() const { return down_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void showCheckResult();
    void fillIntervalList(int dayIndex);
    void showDay(bool afterSpin);
    void makeDailyChart();
    void makeRateChart(const std::string& title);

    const breakpointClimate& climateData_;
    bool english_on_ = false;
    int dayNumber_ = 1;
    int dayIndex_ = 0;
    bool checkShown_ = false;
    std::unique_ptr<GraphPlot> dailyChart_, rateChart_;
    ChartFrame* dailyFrame_ = nullptr;
    ChartFrame* rateFrame_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLineEdit* dayEdit_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QCheckBox* english_ = nullptr;
};
