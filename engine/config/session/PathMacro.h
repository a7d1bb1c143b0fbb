#pragma once
// Catalogue path macros: "$(ROOTDATA)\x" stands for <install>/data/x, any other
// "$(...)" for the install directory. Stored paths may use '\\'; it is read as '/'.
// In the runner's forms every "$(...)" stands for the runner's working directory.

#include <string>
#include <string_view>

// Expands a leading macro in place; a path without one is left as it is.
void expandPathMacro(std::string& path);
// The same expansion into a new text; the path itself is not changed.
std::string expandPathMacroCopy(std::string_view path);
