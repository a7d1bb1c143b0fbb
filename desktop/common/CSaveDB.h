/*
 * Declares a dialog whose public strings are both its input and its result, with the line edits
 * reachable through accessors.
 */
#pragma once
// "Create a new database record": name, description, source and comments of
// the record to save.

#include <string>

#include "desktop/common/ValueDialog.h"

class CSaveDB : public ValueDialog {
    Q_OBJECT
public:
    explicit CSaveDB(QWidget* parent = nullptr);

    std::string name;
    std::string description;
    std::string source;
    std::string comments;

    void accept() override;
    QLineEdit* nameEdit() const { return nameEdit_; }
    QLineEdit* descriptionEdit() const { return descriptionEdit_; }
    QLineEdit* sourceEdit() const { return sourceEdit_; }
    QLineEdit* commentsEdit() const { return commentsEdit_; }

protected:
    // For derived dialogs that need another title; initDialog() is virtual too, so they can load
    // further controls after calling this one.
    CSaveDB(const QString& title, QWidget* parent);
    void initDialog() override;

private:
    QLineEdit* nameEdit_;
    QLineEdit* descriptionEdit_;
    QLineEdit* sourceEdit_;
    QLineEdit* commentsEdit_;
};
