#pragma once
// Replacements chosen for missing files while one watershed project is read:
// every later reference to the same missing name gets the same replacement,
// or, when the user declined to choose one, is not asked about again.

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
    // A name the user chose not to replace: later references ask no more.
    void decline(std::string_view oldName);
    bool declined(std::string_view oldName) const;
    void clear() {
        pairs_.clear();
        declined_.clear();
    }
    std::size_t size() const { return pairs_.size(); }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::vector<std::string> declined_;
};

// The table of the watershed project being read; null outside such a read.
extern std::unique_ptr<FileNameMap> gFileNameMap;
