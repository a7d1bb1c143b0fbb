#pragma once
// "OPSBANK Operation Details": the raw record texts of an operation and of the
// crop and residue of its row, one after the other.

#include <QDialog>

#include <string>

class QTextEdit;

class COpDetailsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 460;
    enum Control { RecordText = 1646 };

    COpDetailsDlg(const std::string& operation, const std::string& crop, const std::string& residue,
                  QWidget* parent = nullptr);

    QTextEdit* textBox() const { return text_; }

private:
    std::string operation_;
    std::string crop_;
    std::string residue_;
    QTextEdit* text_;
};
