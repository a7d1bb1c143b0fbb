/*
 * Replaced and declined names are kept in two separate lists, each searched from the front and
 * each closed to new names at kMaxPairs entries.
 */
#include "engine/config/text/FileNameMap.h"

#include "engine/config/text/TextScanner.h"

std::unique_ptr<FileNameMap> gFileNameMap;

void FileNameMap::add(std::string_view oldName, std::string_view newPath) {
    // Without the lookup, a repeated name would take up a slot that lookup() never reaches, as it
    // stops at the first match.
    if (pairs_.size() >= kMaxPairs || lookup(oldName)) return;
    pairs_.emplace_back(oldName, newPath);
}

std::optional<std::string> FileNameMap::lookup(std::string_view oldName) const {
    for (const auto& [name, path] : pairs_)
        if (equalsIgnoringCase(name, oldName)) return path;
    return std::nullopt;
}

void FileNameMap::decline(std::string_view oldName) {
    if (declined_.size() < kMaxPairs && !declined(oldName)) declined_.emplace_back(oldName);
}

bool FileNameMap::declined(std::string_view oldName) const {
    for (const std::string& name : declined_)
        if (equalsIgnoringCase(name, oldName)) return true;
    return false;
}
