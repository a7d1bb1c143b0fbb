#pragma once
// "Change Section Length": one length, shown in feet or metres, limited to a
// largest length given in metres.

#include <string>

#include "desktop/common/ValueDialog.h"

class QComboBox;
class QLineEdit;

class CSectLenDlg : public ValueDialog {
    Q_OBJECT
public:
    // unitFlag 1 shows the length in feet, 0 in metres.
    explicit CSectLenDlg(int unitFlag, QWidget* parent = nullptr);

    // The length in the unit shown, the largest length in metres and the caption
    // of the limit message ("Management section", "Soil section").
    void setLength(float length, float largest, const std::string& caption);
    // Replaces the window title when not empty.
    void setTitle(const std::string& title);
    // What the value is, for its label and messages ("Width"); "Length" until set.
    void setQuantity(const QString& name);
    // The accepted length in metres.
    float getLength() const { return length_; }

    void accept() override;
    // The unit list's drop-down closed: converts the length shown to the unit chosen.
    void unitListClosed();

    QLineEdit* lengthEdit() const { return lengthEdit_; }
    QComboBox* unitList() const { return unitList_; }

protected:
    void initDialog() override;

private:
    bool feetSelected() const;

    QLineEdit* lengthEdit_;
    QComboBox* unitList_;
    int unitFlag_;
    float length_ = 0.0f;
    float largest_ = 10000.0f;
    std::string caption_;
    std::string title_;
    QString quantity_ = QStringLiteral("Length");
};
