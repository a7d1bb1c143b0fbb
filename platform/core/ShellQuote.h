#pragma once
// Quoting for the one command line of a batch file, which runs with /bin/sh:
// every argument is quoted so that no text of a project can add a command.

#include <string>
#include <string_view>

namespace trov {

// The argument in single quotes, each single quote written as '\''.
std::string shellQuote(std::string_view argument);

}  // namespace trov
