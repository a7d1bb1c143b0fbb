#pragma once
// The replacement of a file a project names that does not exist: the
// substitution table of the project being read answers first, otherwise the
// user is asked whether to choose another file and picks one in the start
// folder or its subfolders (the reporter's data-file chooser).

#include <string>
#include <string_view>

// Patterns known: "*.slp", "*.cli", "*.sol", "*.rot", "*.prj", "*.jpg". True
// when path now names the replacement; false, with path unchanged, when the
// user declined or cancelled the chooser.
bool chooseMissingFile(const std::string& startFolder, std::string_view pattern, std::string& path);
