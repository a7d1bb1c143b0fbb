/*
 * Replaces a leading macro by the folder that gDirectories gives for it.
 */
#include "engine/config/session/PathMacro.h"

#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"

std::string expandPathMacroCopy(std::string_view path) {
    if (path.empty() || path.front() != '$') return std::string(path);
    size_t close = path.find(')');
    // "$(ROOTDATA)\x" has its ')' at 10, so "\x" is kept and becomes "/x"; without a ')' the
    // folder stands alone.
    std::string_view rest = close == std::string_view::npos ? std::string_view{} : path.substr(close + 1);
    bool rootData = path.find("ROOTDATA") != std::string_view::npos;
    return gDirectories.macroFolder(rootData) + trov::normalizeSeparators(rest);
}

void expandPathMacro(std::string& path) { path = expandPathMacroCopy(path); }
