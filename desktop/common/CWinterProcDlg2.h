#pragma once
// "Winter Processes": shows the settings of "frost.txt" in the runs folder,
// writes them on OK, or removes the file to return to full winter processing.

#include "desktop/common/ValueDialog.h"
#include "engine/projects/hillslope/FrostSettings.h"

class QCheckBox;
class QComboBox;
class QPushButton;

class CWinterProcDlg2 : public ValueDialog {
    Q_OBJECT
public:
    // Reads the session's "frost.txt" (defaults when there is none).
    explicit CWinterProcDlg2(QWidget* parent = nullptr);

    const FrostSettings& settings() const { return settings_; }

    void accept() override;
    void onReset();

    QLineEdit* snowEdit() const { return snow_; }
    QLineEdit* residueEdit() const { return residue_; }
    QLineEdit* soilEdit() const { return soil_; }
    QLineEdit* cropEdit() const { return crop_; }
    QLineEdit* pastureEdit() const { return pasture_; }
    QLineEdit* forestEdit() const { return forest_; }
    QComboBox* topLayersList() const { return topLayers_; }
    QComboBox* bottomLayersList() const { return bottomLayers_; }
    QCheckBox* redistributionBox() const { return redistribution_; }
    QPushButton* resetButton() const { return reset_; }

protected:
    void initDialog() override;

private:
    QComboBox* addLayerList(const QString& label);
    void showSettings();
    // The controls' values, checked against their ranges; nothing after a message.
    std::optional<FrostSettings> collect();

    std::string path_;
    FrostSettings settings_;
    QCheckBox* redistribution_;
    QComboBox* topLayers_;
    QComboBox* bottomLayers_;
    QLineEdit* snow_;
    QLineEdit* residue_;
    QLineEdit* soil_;
    QLineEdit* crop_;
    QLineEdit* pasture_;
    QLineEdit* forest_;
    QPushButton* reset_;
};
