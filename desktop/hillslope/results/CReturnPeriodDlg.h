#pragma once
// "Return Periods": daily precipitation, runoff, sediment leaving and peak
// runoff rate at the bottom of the hillslope for chosen return periods, from
// the element summary output of the project's last run. The table converts
// between units, one quantity at a time is charted as bars in a graph window
// of its own, and the table can be copied to the clipboard.

#include <QDialog>
#include <QPointer>

#include <array>
#include <memory>

#include "desktop/hillslope/results/ReturnPeriodTable.h"
#include "desktop/plotting/gigaGraph1.h"

class GraphPlot;
class ProjectNet;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;
class ReturnPeriodModel;
class project;

class CReturnPeriodDlg : public QDialog {
    Q_OBJECT
public:
    enum Control {
        Grid = 1651,
        GraphList = 1432,
        PeriodsEdit = 1433,
        SetButton = 1434,
        DisplayButton = 1435,
        ExportButton = 1436,
        HelpButton = 1412,
        EnglishUnitsBox = 1088,
    };
    static constexpr int kGraphs = 4;

    // The watershed project is always none here.
    CReturnPeriodDlg(const project& hillslope, bool english, const ProjectNet* watershed, QWidget* parent = nullptr);
    ~CReturnPeriodDlg() override;

    int DoModal() { return exec(); }

    void OnInitDialog();
    void OnSet();
    void OnDisplay();
    void OnEnglishUnits();
    void OnExport();
    void OnHelp();
    void fillTable();

    const ReturnPeriodTable& table() const { return table_; }
    // The graph window of a quantity (0 runoff .. 3 precipitation); null when none is open.
    gigaGraph1* graphWindow(int quantity) const { return graphs_[static_cast<std::size_t>(quantity)].window; }
    const GraphPlot* graphChart(int quantity) const { return graphs_[static_cast<std::size_t>(quantity)].chart.get(); }

    void done(int result) override;

protected:
    // Enter in the periods field sets them and keeps the window open.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void applyUnits();
    void closeGraphs();

    // Each quantity's window has its own chart, so a repaint never shows another's bars.
    struct Graph {
        QPointer<gigaGraph1> window;
        std::unique_ptr<GraphPlot> chart;
    };

    ReturnPeriodTable table_;
    bool english_;
    std::array<Graph, kGraphs> graphs_;
    ReturnPeriodModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QComboBox* graphList_ = nullptr;
    QLineEdit* periodsEdit_ = nullptr;
    QCheckBox* englishBox_ = nullptr;
};
