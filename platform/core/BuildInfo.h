#pragma once
// What the program knows of its own build.

#include <string>

namespace trov {

// The build date as "Mon D YYYY" ("Sep 25 2024", "Sep 5 2024").
std::string buildDateText();

}  // namespace trov
