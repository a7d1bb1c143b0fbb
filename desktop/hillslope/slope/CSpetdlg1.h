#pragma once
// "Slope Editor" (dialog 139): edits a copy of one slope profile in a grid, as
// segments (length, steepness) or as points (distance, steepness), charts it,
// and saves it over the caller's slope ("Save", which closes with OK) or under
// a new file name ("SaveAs", which leaves the caller's slope as it was).

#include <QDialog>
#include <QTimer>

#include <memory>
#include <string>

#include "desktop/hillslope/slope/CSlpDetails.h"
#include "desktop/hillslope/slope/SlopeEditGrid.h"
#include "desktop/hillslope/fields/ShownValues.h"
#include "engine/inputs/Slope.h"

class ChartFrame;
class GraphPlot;
class QPushButton;
class QRadioButton;

namespace trov::qt {
class GridCtrl;
}

class CSpetdlg1 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 139;
    enum Control {
        EnglishButton = 1027,
        MetricButton = 1028,
        GridControl = 1651,
        ChartControl = 1166,
        AdvancedButton = 1214,
        PreviewButton = 1211,
        SaveAsButton = 1093,
        SaveButton = 1081,
        CancelButton = 4,
        HelpButton = 1162,
    };

    // The caller's slope is changed only by Save; the text is not used.
    CSpetdlg1(slope& callerSlope, const std::string& unused, bool metric, QWidget* parent = nullptr);
    ~CSpetdlg1() override;

    void OnPreview();
    void OnSave();
    void OnSaveAs();
    void OnCancel();
    void OnEnglish();
    void OnMetric();
    void OnAdvanced();
    void OnHelp();
    // From the details panel's "Line" and "Curve".
    void switchMode(slope_edit::GridMode mode);

    trov::qt::GridCtrl* grid() const { return grid_; }
    QRadioButton* englishButton() const { return english_; }
    QRadioButton* metricButton() const { return metricButton_; }
    CSlpDetails* details() const { return details_; }
    const GraphPlot& chart() const { return *chart_; }
    const slope& editedSlope() const { return copy_; }
    slope_edit::GridMode mode() const { return mode_; }
    bool isMetric() const { return metric_; }
    bool pointsEntered() const { return pointsEntered_; }
    // The grid's data rows as typed.
    slope_edit::GridRows gridRows() const;

    // Esc and the window's close button cancel.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* addButton(const QString& caption, int control, void (CSpetdlg1::*handler)());
    void fillGrid();
    void writeRows(const slope_edit::GridRows& rows);
    void setColumnWidths();
    void showUnit();
    bool numberCheck();
    // The grid and the details into the copy; false after a refusal (the copy is unchanged).
    bool storeGrid();
    // Preview before a save, with the segments dropped after entered points; false after a refusal.
    bool previewForSaving();
    void drawChart();
    void paintChart(QWidget* target, QPainter& painter);
    void changeUnit(bool metric);
    void refuse(const std::string& text);
    void updateTitle();

    slope& caller_;
    slope copy_;
    slope_edit::GridMode mode_;
    bool metric_;
    bool pointsEntered_ = false;
    ShownValues shown_;  // the grid's texts as the editor showed them
    bool advanced_ = false;
    bool sizing_ = false;
    QTimer sizingEnd_;

    QRadioButton* english_;
    QRadioButton* metricButton_;
    trov::qt::GridCtrl* grid_;
    ChartFrame* chartFrame_;
    QPushButton* advancedButton_ = nullptr;
    CSlpDetails* details_;
    std::unique_ptr<GraphPlot> chart_;
};
