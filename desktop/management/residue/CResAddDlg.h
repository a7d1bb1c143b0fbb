#pragma once
// The residue addition and removal editor: a residue scenario that adds an
// amount of a plant's residue (kg/m2, or lb/sq.yd shown) or removes a
// percentage of the residue, optionally with an implement that disturbs the
// soil. Shipped records can be shown and copied, never changed.

#include "desktop/management/residue/ResidueRecordDialog.h"

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CResAddDlg : public ResidueRecordDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 150;
    enum Control {
        AmountLabel = 1081,
        AmountEdit = 1089,
        UnitLabel = 1088,
        UnitsBox = 1079,
        PlantLabel = 1082,
        PlantBox = 1083,
        PlantDetailsButton = 1084,
    };

    // lb/sq.yd for kg/m2.
    static const float kEnglishFactor;

    CResAddDlg(std::string recordName, bool addition, std::vector<std::string> residueNames,
               std::vector<std::string> operationNames, std::vector<std::string> plantNames,
               const manEditOperation* operation, QWidget* parent = nullptr);
    ~CResAddDlg() override;

    QLineEdit* amountEdit() const { return amountEdit_; }
    QLabel* unitLabel() const { return unitLabel_; }
    QCheckBox* unitsBox() const { return unitsBox_; }
    QComboBox* plantBox() const { return plantBox_; }

    void OnUnits();
    void OnPlantDetails();
    void OnHelp();

private:
    bool readBoxes() override;
    bool valuesDiffer() override;
    void storeValues() override;
    void showValues() override;
    int newRecordKind() const override { return addition_ ? 1 : 2; }
    // The amount shown, in the record's unit (kg/m2 or a fraction).
    float storedAmount() const;

    std::vector<std::string> plantNames_;
    float amount_ = 0;
    bool addition_;
    bool english_ = false;

    QLabel* amountLabel_;
    QLineEdit* amountEdit_;
    QLabel* unitLabel_;
    QCheckBox* unitsBox_;
    QLabel* plantLabel_;
    QComboBox* plantBox_;
    QPushButton* plantDetails_;
};
