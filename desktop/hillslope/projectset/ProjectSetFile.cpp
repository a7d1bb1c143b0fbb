/*
 * Translates between a set file's lines and full project paths, keeping the comments in place.
 * Reading replaces the root prefix by the data folder and writing puts it back, so both must be
 * given the same folder. The file also offers a check that a file is a set at all, and reads the
 * name and description of a single project.
 */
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

// The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The closing '/' makes the folder match whole names only: "C:/data/" does not match
// "C:/database/a.prj".
std::string dataFolderWithSeparator(const std::string& dataDir) {
    std::string folder = trov::normalizeSeparators(dataDir);
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// One line of the file as a project path: the data folder for the prefix, '/' for '\'.
std::string projectPathOf(std::string_view line, const std::string& dataDir) {
    // A blank line has no first character to find, so the count is held to the line's length and
    // an empty path results. Blanks at the end of a line are kept.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    const std::string_view prefix(kRootPrefix);
    if (startsWithIgnoringCase(line, prefix))
        return dataFolderWithSeparator(dataDir) + trov::normalizeSeparators(line.substr(prefix.size()));
    return trov::normalizeSeparators(line);
}

}  // namespace

std::optional<SetFileContent> readSetFileContent(const std::string& path, const std::string& dataDir) {
    // Whole lines: a long path is one project, however long.
    trov::LineReader reader(path);
    if (!reader.isOpen()) return std::nullopt;
    SetFileContent set;
    for (std::string line; reader.next(line);) {
        // Only a '#' in the very first column makes a comment; after a blank it is read as part of
        // a path.
        if (line.starts_with('#')) {
            set.commentsBefore.back() += line + "\n";
            continue;
        }
        set.projects.push_back(projectPathOf(line, dataDir));
        // Each project opens a new block for the comments after it, so there is one block more
        // than there are projects.
        set.commentsBefore.emplace_back();
    }
    return set;
}

int firstLineNotAProject(const std::string& path) {
    trov::LineReader reader(path);
    if (!reader.isOpen()) return 0;
    constexpr std::string_view kProjectExtension = ".prj";
    int number = 0;
    for (std::string line; reader.next(line);) {
        ++number;
        const std::string_view text = trimmed(line);
        if (line.starts_with('#') || text.empty()) continue;
        // A name must stand before the extension, so a line of just ".prj" is reported too.
        if (text.size() <= kProjectExtension.size() ||
            !equalsIgnoringCase(text.substr(text.size() - kProjectExtension.size()), kProjectExtension))
            return number;
    }
    return 0;
}

std::optional<std::vector<std::string>> readSetFile(const std::string& path, const std::string& dataDir) {
    std::optional<SetFileContent> set = readSetFileContent(path, dataDir);
    if (!set) return std::nullopt;
    return std::move(set->projects);
}

std::string setFileLine(const std::string& projectPath, const std::string& dataDir) {
    const std::string folder = dataFolderWithSeparator(dataDir);
    const std::string path = trov::normalizeSeparators(projectPath);
    // A path outside the data folder goes back as it was given, with its own separators. Inside
    // "C:/data", the path "C:/data/a/b.prj" becomes "$(ROOT)\a\b.prj".
    if (path.size() <= folder.size() || !startsWithIgnoringCase(path, folder)) return projectPath;
    // The rest keeps the file's own separator, so a set reads the same on either system.
    std::string rest = path.substr(folder.size());
    std::replace(rest.begin(), rest.end(), '/', '\\');
    return kRootPrefix + rest;
}

bool writeSetFile(const std::string& path, const SetFileContent& set, const std::string& dataDir, std::string* why) {
    // Entry i of the comments stands before project i; the one after the last project ends the file.
    const auto commentsBefore = [&set](size_t i) {
        // Missing entries count as empty, so a set without comments can be written as well.
        return i < set.commentsBefore.size() ? std::string_view(set.commentsBefore[i]) : std::string_view();
    };
    std::string text;
    for (size_t i = 0; i < set.projects.size(); ++i) {
        text += commentsBefore(i);
        // An empty path writes no line, but the comments before it have already been added and
        // stay. Reading the file again then gives fewer projects.
        if (!set.projects[i].empty()) text += setFileLine(set.projects[i], dataDir) + "\n";
    }
    text += commentsBefore(set.projects.size());
    // The text is complete before the file is touched, so it is replaced in one step.
    return trov::writeFileSafely(path, text, why);
}

std::string projectDescription(const std::string& projectPath) {
    trov::LineReader reader(projectPath);
    if (!reader.isOpen()) return {};
    std::string line;
    while (reader.next(line) && !line.starts_with("Comments")) {
    }
    // The loop above also stops at the end of the file, so the line is tested again to tell the
    // two cases apart.
    if (!line.starts_with("Comments")) return {};
    // The heading line is left out; the text runs to the line that begins with '}', or to the end
    // of the file.
    std::string text;
    while (reader.next(line) && !trimmed(line).starts_with('}')) text += line + "\n";
    return std::string(trimmed(text));
}

std::string projectName(const std::string& projectPath) {
    return fs::path(trov::normalizeSeparators(projectPath)).stem().string();
}

}  // namespace project_set
