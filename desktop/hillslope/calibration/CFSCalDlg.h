#pragma once
// "Cover Calibration": tunes the plant parameters of a hillslope project's
// first management until the simulated ground cover reaches the cover the
// user wants. Each Calibrate makes a calibrated copy of the management, runs
// the project with it and lists the run's average biomass and cover; Accept
// keeps the last copy, Cancel returns to the management the project had.

#include <QDialog>

#include <functional>
#include <memory>

#include "desktop/hillslope/calibration/CoverCalibration.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class project;

class CFSCalDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 396;
    enum Control {
        ResultsList = 1565,
        DesiredCoverEdit = 1566,
        EnergyRatioEdit = 1567,
        RemainingEdit = 1568,
        DecompositionEdit = 1569,
        CalibrateButton = 1564,
        AcceptButton = 1007,
        CancelButton = 2,
        HelpButton = 1008,
        ManagementText = 1215,
        SoilText = 1179,
        LocationText = 1177,
    };
    enum Column { RunColumn, BiomassColumn, CoverColumn, EnergyRatioColumn };

    // run: runs the project as the hillslope window's Run command does and
    // returns when the run has ended: true when it ran and left its results,
    // false when it was declined, could not be prepared or failed.
    using RunProject = std::function<bool()>;
    CFSCalDlg(RunProject run, project* p, QWidget* parent = nullptr);
    ~CFSCalDlg() override;

    int DoModal() { return exec(); }

    void OnCalibrate();
    void OnHelp();
    void OnCancel();
    void reject() override;

    int runCount() const { return runCount_; }
    // True once Calibrate ran the project, whatever the run gave.
    bool ranProject() const { return ranProject_; }
    const CoverCalibration& calibration() const { return calibration_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnInitDialog();
    void createControls();
    // The four values from their boxes; false at the first refused one (its
    // box told why), the values after it unread.
    bool readValues();
    void showValues();
    void sizeColumns();
    void addRow(const CoverAverages& averages);

    RunProject run_;
    project* project_;
    CoverCalibration calibration_;
    float desiredCover_ = 75;
    CoverPlantSettings settings_;
    int runCount_ = 0;
    bool ranProject_ = false;
    bool warned_ = false;

    QTreeWidget* results_ = nullptr;
    QLineEdit* coverEdit_ = nullptr;
    QLineEdit* energyRatioEdit_ = nullptr;
    QLineEdit* remainingEdit_ = nullptr;
    QLineEdit* decompositionEdit_ = nullptr;
    QLabel* managementText_ = nullptr;
    QLabel* soilText_ = nullptr;
    QLabel* locationText_ = nullptr;
    QPushButton* calibrateButton_ = nullptr;
};
