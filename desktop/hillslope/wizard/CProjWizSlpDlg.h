#pragma once
// Project wizard, step 2: a uniform-width slope by length, width, steepness
// and shape, with a live profile preview and the slope file's name.

#include <QWizardPage>

#include <memory>
#include <string>

#include "desktop/hillslope/wizard/ProjectWizardSlope.h"

class ChartFrame;
class GraphPlot;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class slope;

class CProjWizSlpDlg : public QWizardPage {
    Q_OBJECT
public:
    static constexpr int kDialog = 314;
    static constexpr int kChartFontSize = 6;
    enum Control {
        IntroText = 1375, LengthLabel = 1376, LengthEdit = 1377, WidthLabel = 1378, WidthEdit = 1379,
        SteepnessEdit = 1383, ShapeList = 1384, EnglishBox = 1408, SlopeFileEdit = 1409, ChangeButton = 1406,
        PreviewButton = 1211, PreviewArea = 1410,
    };

    explicit CProjWizSlpDlg(QWidget* parent = nullptr);
    ~CProjWizSlpDlg() override;

    const project_wizard::SlopeInput& input() const { return input_; }
    const std::string& slopeFile() const { return slopeFile_; }
    // The profile Finish writes as the slope file.
    slope& profile() { return *profile_; }
    const GraphPlot* chart() const { return chart_.get(); }

    // Next: the values must be numbers and in range.
    bool validatePage() override;

    void OnPreview();
    void OnEnglishUnit();
    void OnChange();

private:
    // The fields into the input; false (reported, focus on the field) for a non-number.
    bool readFields();
    void showFields();
    void nameSlopeFile();
    void showSlopeFile();
    void updatePreview();
    void paintPreview(QWidget* target, QPainter& painter);
    QLineEdit* edit(project_wizard::SlopeField field) const;

    project_wizard::SlopeInput input_;
    std::string slopeFile_;
    std::unique_ptr<slope> profile_;
    QLineEdit* length_;
    QLineEdit* width_;
    QLineEdit* steepness_;
    QLabel* lengthLabel_;
    QLabel* widthLabel_;
    QComboBox* shapes_;
    QCheckBox* english_;
    QLineEdit* slopeFileEdit_;
    ChartFrame* previewFrame_;
    std::unique_ptr<GraphPlot> chart_;
};
