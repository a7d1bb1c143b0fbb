#pragma once
// The desktop's reporter: every error, information and question of the engine
// becomes a message box without an owner window; a data file is chosen in the
// window the program installed for it.

#include <QString>

#include <functional>

#include "platform/core/Reporter.h"

namespace trov::qt {

class MessageBoxReporter : public Reporter {
public:
    int errorBox(const std::string& caption, const std::string& text) override;
    void infoBox(const std::string& caption, const std::string& text) override;
    bool askYesNo(const std::string& caption, const std::string& text) override;
    std::optional<std::string> chooseDataFile(const DataFileRequest& request) override;
};

// The window that chooses a data file lives above this layer, so the program
// installs it; without one nothing is chosen.
using DataFileChooser = std::function<std::optional<std::string>(const DataFileRequest&)>;
// Installs the chooser and returns the one it replaces.
DataFileChooser setDataFileChooser(DataFileChooser chooser);
// Asks the installed chooser.
std::optional<std::string> chooseWithInstalledChooser(const DataFileRequest& request);

// A Yes/No/Cancel question (question icon, no owner).
enum class Answer { Yes, No, Cancel };
Answer askYesNoCancel(const QString& caption, const QString& text);

}  // namespace trov::qt
