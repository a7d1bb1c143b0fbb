#pragma once
// Help of a program is a folder of HTML pages beside it, named after the program
// with "_help" added (the program "trovdesk" has "trovdesk_help"). A topic's page
// is "<topic>.html" (the number in decimal); "index.html" is the contents.
// A dialog's topic is 0x20000 plus its resource number.

#include <optional>
#include <string>

namespace trov::qt {

constexpr int kDialogHelpBase = 0x20000;

// The running program's file.
std::string programPath();
// The help folder of a program file.
std::string helpFolder(const std::string& program = programPath());
// The page that shows the topic: its own page when it exists, else the index page;
// nothing when the help folder has neither.
std::optional<std::string> helpPageFor(int topic, const std::string& program = programPath());

// Opens the page of the topic when it exists, otherwise the help's index page.
// False when the help has neither page.
bool openHelpTopic(int topic);
bool openHelpTopic(int topic, const std::string& program);
// Opens the index page; false when there is none.
bool openHelpContents(const std::string& program = programPath());

}  // namespace trov::qt
