#pragma once
// How project files name their input files: relative to the data folder of
// the file's kind when the file lies in it, else by its full path.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/config/session/EngineForms.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"

// The text after "<folder>/" when the path lies in the folder (letter case
// ignored); otherwise the whole path, which reads back as it is.
inline std::string pathRelativeTo(std::string_view path, std::string_view folder) {
    if (!folder.empty() && path.size() > folder.size() + 1 && startsWithIgnoringCase(path, folder) &&
        (path[folder.size()] == '/' || path[folder.size()] == '\\'))
        return std::string(path.substr(folder.size() + 1));
    return std::string(path);
}

// A watershed file's name of a file of a data folder: relative to the folder,
// or as held where the forms name files so.
inline std::string watershedFileName(std::string_view path, std::string_view folder) {
    return pathRelativeTo(path, forms().watersheds.namesFilesAsHeld ? "" : folder);
}

// The path joined to the folder unless it already lies in it.
inline std::string pathAbsoluteIn(std::string_view path, std::string_view folder) {
    if (startsWithIgnoringCase(path, folder)) return std::string(path);
    return trov::joinPath(folder, path);
}

// True for an existing regular file; false for an empty path.
inline bool fileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The file's name without folder and extension ('\\' read as a separator).
inline std::string pathBaseName(std::string_view path) {
    return std::filesystem::path(trov::normalizeSeparators(path)).stem().string();
}
