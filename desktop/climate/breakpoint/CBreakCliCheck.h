#pragma once
// "Break Point Climate Data": asks what to do with a climate file that neither
// PLUVEX nor the desktop made: edit it as text, or make a new one with the
// breakpoint generator TEMPRA.

#include <QDialog>

class QRadioButton;

class CBreakCliCheck : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 267;
    enum Control { EditTextChoice = 1027, GeneratorChoice = 1028, WindowsChoice = 1097 };

    explicit CBreakCliCheck(QWidget* parent);

    // Continue was pressed with "Use WordPad to Edit the file".
    bool viewAsText() const { return viewAsText_; }
    void accept() override;  // Continue

    QRadioButton* textButton() const { return text_; }
    QRadioButton* generatorButton() const { return generator_; }
    QRadioButton* windowsButton() const { return windows_; }

private:
    bool viewAsText_ = false;
    QRadioButton* text_ = nullptr;
    QRadioButton* generator_ = nullptr;
    QRadioButton* windows_ = nullptr;
};
