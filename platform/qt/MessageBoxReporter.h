#pragma once
// The desktop's reporter: every error, information and question of the engine
// becomes a message box without an owner window.

#include <QString>

#include "platform/core/Reporter.h"

namespace trov::qt {

class MessageBoxReporter : public Reporter {
public:
    int errorBox(const std::string& caption, const std::string& text) override;
    void infoBox(const std::string& caption, const std::string& text) override;
    bool askYesNo(const std::string& caption, const std::string& text) override;
    std::optional<std::string> chooseFile(const std::string& caption, const std::string& missingPath) override;
};

// A Yes/No/Cancel question (question icon, no owner).
enum class Answer { Yes, No, Cancel };
Answer askYesNoCancel(const QString& caption, const QString& text);

}  // namespace trov::qt
