#pragma once
// The frame of the small modal dialogs that ask for a few values: a content
// area above the buttons, the controls filled from the fields when the dialog
// first shows, and number fields checked as the dialog framework checked them
// (the message names the field and the dialog stays open).

#include <QDialog>
#include <QString>

#include <optional>

class QDialogButtonBox;
class QFormLayout;
class QLineEdit;
class QVBoxLayout;

class ValueDialog : public QDialog {
    Q_OBJECT
public:
    ValueDialog(const QString& title, QWidget* parent);

    QDialogButtonBox* buttons() const { return buttons_; }

    // A float as the framework shows it ("%.6g": 1 for 1.0, 30.48).
    static QString formatFloat(double value);

protected:
    // Fills the controls from the fields; runs once, when the dialog is first shown.
    virtual void initDialog() {}
    void showEvent(QShowEvent* event) override;

    QVBoxLayout* content() const { return content_; }
    QFormLayout* form() const { return form_; }
    QLineEdit* addLineEdit(const QString& label);

    // The number in the edit; nothing after a message when it is not a number
    // or lies outside the range (the edit then takes the focus).
    std::optional<float> readFloat(QLineEdit* edit, const QString& field, std::optional<double> low = {},
                                   std::optional<double> high = {});
    std::optional<int> readInt(QLineEdit* edit, const QString& field, std::optional<int> low = {},
                               std::optional<int> high = {});

private:
    QVBoxLayout* content_;
    QFormLayout* form_;
    QDialogButtonBox* buttons_;
    bool initialised_ = false;
};
