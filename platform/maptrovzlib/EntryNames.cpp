#include "platform/maptrovzlib/EntryNames.h"

#include <cctype>

#include "platform/core/Files.h"

namespace trov::zip {

namespace {

// A normal relative path naming something below its base.
bool staysBelow(const fs::path& rel) {
    return !rel.empty() && rel != "." && *rel.begin() != "..";
}

}  // namespace

std::string entryNameFor(std::string_view givenPath, const fs::path& currentDir) {
    fs::path path(normalizeSeparators(givenPath));
    if (path.is_relative()) {
        fs::path rel = path.lexically_normal();
        if (staysBelow(rel)) return rel.generic_string();
        if (currentDir.empty()) return path.filename().string();
        path = currentDir / path;
    }
    const fs::path full = path.lexically_normal();
    // A file of the data folder is named from it, whatever folder is current: the
    // import unpacks into the data folder, so the file comes back where it was.
    for (fs::path dir = full.parent_path(); dir.has_relative_path(); dir = dir.parent_path()) {
        if (dir.filename() == "data") return full.lexically_relative(dir).generic_string();
    }
    if (!currentDir.empty()) {
        fs::path rel = full.lexically_relative(currentDir.lexically_normal());
        if (staysBelow(rel)) return rel.generic_string();
    }
    return full.filename().string();
}

std::optional<fs::path> safeRelativePath(std::string_view entryName) {
    const std::string name = normalizeSeparators(entryName);
    if (name.empty() || name.front() == '/') return std::nullopt;
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
        return std::nullopt;
    fs::path rel;
    int depth = 0;
    for (const fs::path& part : fs::path(name)) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (--depth < 0) return std::nullopt;
        } else {
            ++depth;
        }
        rel /= part;
    }
    return rel.lexically_normal();
}

bool isFolderEntry(std::string_view entryName) {
    return !entryName.empty() && (entryName.back() == '/' || entryName.back() == '\\');
}

}  // namespace trov::zip
