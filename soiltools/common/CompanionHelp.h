#pragma once
// The help of a soil tool: the contents page of the help folder named after
// the program or library file, beside it.

#include <string>

namespace soiltools {

// Opens the contents page; a missing help is reported ("Error: Help not
// found") and asked for all the same, so a viewer may say more.
void openCompanionHelp(const std::string& programFile);

// The file of the running code: the program, or the shared library that holds this function.
std::string thisModuleFile();

}  // namespace soiltools
