#pragma once
// Help of a program is a folder of HTML pages beside it, named after the program.
// A dialog's topic is 0x20000 plus its resource number.

namespace trov::qt {

constexpr int kDialogHelpBase = 0x20000;

// Opens the page of the topic when it exists, otherwise the help's index page.
void openHelpTopic(int topic);

}  // namespace trov::qt
