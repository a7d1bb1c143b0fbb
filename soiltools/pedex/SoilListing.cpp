/*
 * Turns archiver output into listing lines and listing lines into the soil names a user can pick.
 * listingLinesFromArchiver reduces each output line to its name, readListing filters such lines by
 * kind through parseListingLine, and archiveSpellings leads from a lower-cased name back to the
 * archive's spelling. They share lastWord, which takes the name to be the last blank-separated
 * word.
 */
#include "soiltools/pedex/SoilListing.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "platform/core/Files.h"

namespace pedex {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative char values other
// than EOF.
std::string lowerCase(std::string_view text) {
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Blanks at the end are skipped first: in "a bc " the word ends at 3, the blank before it is at 1,
// and "bc" is returned.
std::string lastWord(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    if (end == std::string_view::npos) return {};
    const auto begin = text.find_last_of(' ', end);
    return std::string(text.substr(begin == std::string_view::npos ? 0 : begin + 1,
                                   end - (begin == std::string_view::npos ? 0 : begin + 1) + 1));
}

}  // namespace

bool staysInFolder(std::string_view name) {
    const std::string normal = trov::normalizeSeparators(name);
    if (normal.empty() || normal.front() == '/') return false;
    // Whole path parts are compared, so "a..b.sol" passes while "x/../y.sol" is refused.
    for (const auto& part : std::filesystem::path(normal))
        if (part == "..") return false;
    return true;
}

std::optional<std::string> parseListingLine(std::string_view line, FileKind kind) {
    const std::string lower = lowerCase(line);
    const char* mark = kind == CropLandFiles ? "c.sol" : kind == RangeLandFiles ? "r.sol" : ".sol";
    const auto found = lower.find(mark);
    if (found == std::string::npos) return std::nullopt;
    // p is the position of the dot, so a kind letter stays in the entry: for cropland,
    // "clarionc.sol" matches "c.sol" at 7, p is 8 and the entry is "clarionc".
    const std::size_t p = kind == AllFiles ? found : found + 1;
    if (p < 1 || p > 14) return std::nullopt;
    std::string entry = lastWord(std::string_view(lower).substr(0, p));
    // The entry becomes a file name in the work and destination folders.
    if (entry.empty() || entry.find_first_of("/\\") != std::string::npos || entry == "." || entry == "..")
        return std::nullopt;
    return entry;
}

std::optional<std::vector<std::string>> readListing(const std::string& path, FileKind kind) {
    trov::LineReader reader(path);
    if (!reader.isOpen()) return std::nullopt;
    std::vector<std::string> entries;
    std::string line;
    while (reader.next(line))
        if (auto entry = parseListingLine(line.substr(0, 255), kind)) entries.push_back(std::move(*entry));
    return entries;
}

std::map<std::string, std::string> archiveSpellings(const std::string& listingPath) {
    std::map<std::string, std::string> spellings;
    trov::LineReader reader(listingPath);
    for (std::string line; reader.next(line);) {
        const std::string name = lastWord(line);
        // The first spelling wins when two names differ in case alone. Keys keep ".sol", which the
        // entries of parseListingLine lack.
        if (!name.empty()) spellings.emplace(lowerCase(name), name);
    }
    return spellings;
}

std::string listingLinesFromArchiver(std::string_view output) {
    std::istringstream in{std::string(output)};
    std::string line, lines;
    while (std::getline(in, line)) {
        // lastWord trims blanks alone, so a carriage return left here would become part of the
        // name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string name = lastWord(line);
        if (!name.empty()) lines += name + "\n";
    }
    return lines;
}

}  // namespace pedex
