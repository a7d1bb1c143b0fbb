#pragma once
// "TROV Run Options": the run options of a hillslope project. Options that a
// single-storm climate has no use for are unticked and disabled; OK writes
// the options into the project and tells the caller whether any changed.

#include <map>

#include "desktop/hillslope/run/HillslopeRunOptions.h"
#include "desktop/hillslope/run/RunOptionsDialogBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class project;

class CRslpdlg : public RunOptionsDialogBase {
    Q_OBJECT
public:
    enum Control {
        MainOutputList = 1010,
        SpinControl = 1076,
        YearsEdit = 1080,
        SingleStormNote = 1429,
        ReturnPeriodBox = 1437,
    };
    static constexpr int kMaxYears = 10000;
    static constexpr int kMaxSpinYears = 1000;

    CRslpdlg(project& hillslope, QWidget* parent = nullptr);

    int DoModal() { return exec(); }
    // Read by the caller after OK.
    bool optionsChanged() const { return changed_; }

    void accept() override;

protected:
    void initDialog() override;

private:
    void createControls();

    project& project_;
    HillslopeRunOptions values_;
    bool changed_ = false;
    std::map<int, QCheckBox*> boxes_;
    QComboBox* mainOutput_ = nullptr;
    QLineEdit* years_ = nullptr;
    QLabel* note_ = nullptr;
};
