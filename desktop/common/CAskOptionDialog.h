#pragma once
// "Operation Option": a YES/NO question with a check box that stops the
// question from being asked again. Both the box and the answer are kept in the
// configuration's watershed option flags.

#include <string>

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class CAskOptionDialog : public QDialog {
    Q_OBJECT
public:
    // Option codes: 0 ask to keep the length, 2 warn on a shape change; the
    // answer always goes to option 1 (keep the length).
    CAskOptionDialog(int optionCode, const std::string& question, const std::string& checkText,
                     QWidget* parent = nullptr);

    bool dontAsk() const { return dontAsk_; }

    void accept() override;  // YES
    void reject() override;  // NO
    QCheckBox* checkBox() const { return checkBox_; }
    QLabel* question() const { return question_; }
    QPushButton* yesButton() const { return yes_; }
    QPushButton* noButton() const { return no_; }

private:
    void toggled(bool checked);

    QLabel* question_;
    bool dontAsk_ = false;
    int optionCode_;
    QCheckBox* checkBox_;
    QPushButton* yes_;
    QPushButton* no_;
};
