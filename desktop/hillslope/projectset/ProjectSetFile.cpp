#include "desktop/hillslope/projectset/ProjectSetFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"

namespace project_set {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBlanks = " \t\r\n\f\v";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string dataFolderWithSeparator(const std::string& dataDir) {
    std::string folder = trov::normalizeSeparators(dataDir);
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// One line of the file as a project path: the data folder for the prefix, '/' for '\'.
std::string projectPathOf(std::string_view line, const std::string& dataDir) {
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    const std::string_view prefix(kRootPrefix);
    if (startsWithIgnoringCase(line, prefix))
        return dataFolderWithSeparator(dataDir) + trov::normalizeSeparators(line.substr(prefix.size()));
    return trov::normalizeSeparators(line);
}

}  // namespace

std::optional<std::vector<std::string>> readSetFile(const std::string& path, const std::string& dataDir) {
    // Whole lines: a long path is one project, however long.
    trov::LineReader reader(path);
    if (!reader.isOpen()) return std::nullopt;
    std::vector<std::string> projects;
    for (std::string line; reader.next(line);) {
        if (line.starts_with('#')) continue;
        projects.push_back(projectPathOf(line, dataDir));
    }
    return projects;
}

std::string setFileLine(const std::string& projectPath, const std::string& dataDir) {
    const std::string folder = dataFolderWithSeparator(dataDir);
    const std::string path = trov::normalizeSeparators(projectPath);
    if (path.size() <= folder.size() || !startsWithIgnoringCase(path, folder)) return projectPath;
    // The rest keeps the file's own separator, so a set reads the same on either system.
    std::string rest = path.substr(folder.size());
    std::replace(rest.begin(), rest.end(), '/', '\\');
    return kRootPrefix + rest;
}

bool writeSetFile(const std::string& path, const std::vector<std::string>& projects, const std::string& dataDir) {
    std::string text;
    for (const std::string& project : projects)
        if (!project.empty()) text += setFileLine(project, dataDir) + "\n";
    return trov::writeFileSafely(path, text);
}

std::string projectDescription(const std::string& projectPath) {
    trov::LineReader reader(projectPath);
    if (!reader.isOpen()) return {};
    std::string line;
    while (reader.next(line) && !line.starts_with("Comments")) {
    }
    if (!line.starts_with("Comments")) return {};
    std::string text;
    while (reader.next(line) && !trimmed(line).starts_with('}')) text += line + "\n";
    return std::string(trimmed(text));
}

std::string projectName(const std::string& projectPath) {
    return fs::path(trov::normalizeSeparators(projectPath)).stem().string();
}

}  // namespace project_set
