#pragma once
// The small dialogs of one scheduled operation's amounts: burning (residue
// lost), cutting (percentage of the crop height) and grazing (percentage of
// live biomass removed). The caller presets the members and reads them after OK.

#include <string>

#include "desktop/common/ValueDialog.h"

class QLabel;

class CBurnDlg : public ValueDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 159;
    enum Control { StandingEdit = 1077, FlatEdit = 1078 };

    explicit CBurnDlg(QWidget* parent = nullptr);
    float standingLost = 0;  // percent
    float flatLost = 0;      // percent
    void accept() override;
    QLineEdit* standingEdit() const { return standingEdit_; }
    QLineEdit* flatEdit() const { return flatEdit_; }

protected:
    void initDialog() override;

private:
    QLineEdit* standingEdit_;
    QLineEdit* flatEdit_;
};

class CAnnualCutDlg : public ValueDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 453;
    enum Control { CutEdit = 1640, NoteLabel = 1655 };

    explicit CAnnualCutDlg(QWidget* parent = nullptr);
    float cutPercent = 0;
    // A non-empty title replaces the caption; a non-empty note is shown above the value.
    void setTitle(const std::string& title) { title_ = title.substr(0, 255); }
    void setNote(const std::string& note) { note_ = note.substr(0, 255); }
    void accept() override;
    QLineEdit* cutEdit() const { return cutEdit_; }
    QLabel* noteLabel() const { return noteLabel_; }

protected:
    void initDialog() override;

private:
    std::string title_;
    std::string note_;
    QLabel* noteLabel_;
    QLineEdit* cutEdit_;
};

class CGrazeOnDlg : public ValueDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 455;
    enum Control { RemovedEdit = 1000 };

    explicit CGrazeOnDlg(QWidget* parent = nullptr);
    float removedPercent = 0;
    void accept() override;
    QLineEdit* removedEdit() const { return removedEdit_; }

protected:
    void initDialog() override;

private:
    QLineEdit* removedEdit_;
};
