#pragma once
// The listing file "filelist.tmp" of a state's LZH archives: one line per
// archive entry, whose soil files become list entries by the kind chosen
// (all, cropland "...c.sol", rangeland "...r.sol").

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pedex {

enum FileKind { AllFiles = 0, CropLandFiles = 1, RangeLandFiles = 2 };

// The entry of a listing line (lower-cased): the last blank-separated word
// before ".sol" ("c.sol", "r.sol" keep their letter), when ".sol" stands at
// positions 1 to 14. A name that is not a plain file name is never an entry.
std::optional<std::string> parseListingLine(std::string_view line, FileKind kind);

// Every entry of the listing file; nothing when it cannot be opened.
std::optional<std::vector<std::string>> readListing(const std::string& path, FileKind kind);

// The archive's own spelling of each listed name, by its lower-cased form
// ("clarion01.sol" -> "Clarion01.sol"): entries are shown lower-cased, but the
// archiver and the file system take the name as the archive spells it.
std::map<std::string, std::string> archiveSpellings(const std::string& listingPath);

// The archiver's listing (one line per entry, the name last) as listing lines
// that hold the entry names.
std::string listingLinesFromArchiver(std::string_view archiverOutput);

// True for a name that stays inside its folder: relative, without "..".
bool staysInFolder(std::string_view name);

}  // namespace pedex
