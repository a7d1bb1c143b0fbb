#pragma once
// "Station Name": one line of text under a prompt; OK needs a non-empty entry.

#include <optional>
#include <string>

#include "desktop/common/ValueDialog.h"

class QLabel;

class CAskInput : public ValueDialog {
    Q_OBJECT
public:
    CAskInput(const std::string& prompt, const std::optional<std::string>& initial, QWidget* parent = nullptr);

    // The entry taken by OK.
    const std::string& text() const { return text_; }

    void accept() override;
    QLineEdit* entry() const { return entry_; }
    QLabel* prompt() const { return prompt_; }

protected:
    void initDialog() override;

private:
    QLabel* prompt_;
    QLineEdit* entry_;
    std::string text_;
};
