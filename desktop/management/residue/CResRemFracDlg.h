#pragma once
// The residue removal by percent editor: a residue scenario of kind 7 that
// removes a percentage of the flat and of the standing residue, optionally with
// an implement that disturbs the soil. The caller takes the two percentages
// after OK, whether or not the record was stored.

#include "desktop/management/residue/ResidueRecordDialog.h"

#include <string>
#include <vector>

class QLineEdit;

class CResRemFracDlg : public ResidueRecordDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 1551;
    enum Control { FlatEdit = 1641, StandingEdit = 1090 };

    CResRemFracDlg(std::string recordName, std::vector<std::string> residueNames,
                   std::vector<std::string> operationNames, const manEditOperation* operation,
                   QWidget* parent = nullptr);
    ~CResRemFracDlg() override;

    // The percentages shown when the dialog ended.
    float flatPercent() const { return flat_; }
    float standingPercent() const { return standing_; }

    QLineEdit* flatEdit() const { return flatEdit_; }
    QLineEdit* standingEdit() const { return standingEdit_; }

    void OnSave() { OnOK(); }
    void OnCloseupName() { OnRecordChosen(); }
    void OnHelp();

private:
    bool readBoxes() override;
    bool valuesDiffer() override;
    void storeValues() override;
    void showValues() override;
    int newRecordKind() const override { return 7; }

    float flat_ = 0;
    float standing_ = 0;
    QLineEdit* flatEdit_;
    QLineEdit* standingEdit_;
};
