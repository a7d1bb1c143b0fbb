#pragma once
// Tools > Cover Calibration from the hillslope window: the dialog runs the
// project as the Run button does, and what it keeps or takes back decides
// whether the project changed and whether its last run still stands.

class QWidget;
class project;

class CoverCalibrationWindow {
public:
    virtual ~CoverCalibrationWindow() = default;

    // Null before the project opened or when it could not be read.
    virtual project* formProject() const = 0;
    virtual QWidget& formWidget() = 0;
    // Runs the project as the Run button does; true when the run gave results.
    virtual bool runForCalibration() = 0;
    // The project now holds the calibration's management or years.
    virtual void calibrationKept() = 0;
    // The runs made with the calibrated management are not the project's.
    virtual void calibrationUndone() = 0;
    virtual void fillManagementNames() = 0;
};

namespace cover_calibration {

void openCoverCalibration(CoverCalibrationWindow& window);

}  // namespace cover_calibration
