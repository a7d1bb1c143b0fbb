#pragma once
// "Soil Loss Graph": a modeless, resizable window charting the profile of a
// hillslope run with its soil loss and deposition, and the largest detachment
// and deposition with where they lie. It tells its owner when it ends; the
// owner then deletes it (and deletes it itself when it goes first).

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "desktop/hillslope/results/SoilLossGraphData.h"

class ChartFrame;
class GraphPlot;
class QLineEdit;
class QTimer;
class project;

class CSoilLossDlg : public QDialog {
    Q_OBJECT
public:
    enum Control {
        ChartArea = 1023,
        DetachmentEdit = 1024,
        DepositionEdit = 1026,
        DepositionLabel = 1028,
        DetachmentLabel = 1029,
        HelpButton = 1669,
    };
    using EndedCallback = std::function<void(CSoilLossDlg*)>;

    // The caption text is not used; metric chooses the display units.
    CSoilLossDlg(const std::string& caption, project& p, bool metric, QWidget* owner);
    ~CSoilLossDlg() override;

    void setEndedCallback(EndedCallback ended) { ended_ = std::move(ended); }
    // Shows the window.
    bool Create();

    void OnInitDialog();
    void loadData();
    // Ends the window: the chart goes, the owner is told.
    void OnOK();
    void OnHelp();
    // A drag of the frame: the chart is stretched while it lasts and drawn anew at its end.
    void OnEnterSizeMove();
    void OnExitSizeMove();

    const GraphPlot* chart() const { return chart_.get(); }
    const SoilLossGraphData& data() const { return data_; }
    bool sizing() const { return sizing_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void createControls();
    void paintChart(QWidget* target, QPainter& painter);

    project& project_;
    bool metric_;
    EndedCallback ended_;
    std::unique_ptr<GraphPlot> chart_;
    SoilLossGraphData data_;
    bool initialised_ = false;
    bool sizing_ = false;
    bool told_ = false;  // the owner hears of the end once
    ChartFrame* chartFrame_ = nullptr;
    QLineEdit* detachment_ = nullptr;
    QLineEdit* deposition_ = nullptr;
    QTimer* sizeMoveEnd_ = nullptr;
};
