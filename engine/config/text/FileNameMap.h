#pragma once
// Replacements chosen for missing files while one watershed project is read:
// every later reference to the same missing name gets the same replacement.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FileNameMap {
public:
    static constexpr std::size_t kMaxPairs = 499;

    // Keeps the first replacement of a name; nothing is stored once the table is full.
    void add(std::string_view oldName, std::string_view newPath);
    // The replacement of a name, letter case ignored.
    std::optional<std::string> lookup(std::string_view oldName) const;
    void clear() { pairs_.clear(); }
    std::size_t size() const { return pairs_.size(); }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

// The table of the watershed project being read; null outside such a read.
extern std::unique_ptr<FileNameMap> gFileNameMap;
