/*
 * Cuts one line of text into keys, values, words and quoted parts for the configuration readers.
 * The string_view results point into the caller's line and hold only as long as that string does,
 * so they must be copied before the next line is read into it. A reader bounds the line with
 * boundedLine first, splits it with splitAssignment and then takes the value from the rest.
 */
#include "engine/config/session/ConfigurationText.h"

#include <cmath>
#include <limits>

#include "platform/core/Files.h"

namespace config_text {

std::string_view boundedLine(std::string_view line) { return line.substr(0, kLineCapacity); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view skipBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view trimTrailingBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view nextWord(std::string_view& s) {
    s = skipBlanks(s);
    std::size_t end = 0;
    while (end < s.size() && !isBlank(s[end])) ++end;
    std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    return word;
}

bool assignBounded(std::string& to, std::string_view text, std::size_t capacity) {
    if (text.size() > capacity) return false;
    to = text;
    return true;
}

// "units = metric" gives key "units" and rest "metric"; "a b = c" gives nothing, since "b" stands
// where "=" must. A line starting with "=" gives an empty key, which the caller has to expect.
std::optional<Assignment> splitAssignment(std::string_view line) {
    std::string_view s = skipBlanks(line);
    std::size_t end = 0;
    while (end < s.size() && !isBlank(s[end]) && s[end] != '=') ++end;
    Assignment a;
    a.key = s.substr(0, end);
    s = skipBlanks(s.substr(end));
    if (s.empty() || s.front() != '=') return std::nullopt;
    a.rest = skipBlanks(s.substr(1));
    return a;
}

std::string_view quotedText(std::string_view s) {
    if (s.empty() || s.front() != '"') return {};
    s.remove_prefix(1);
    return s.substr(0, s.find('"'));
}

std::size_t closingQuoteEnd(std::string_view s) {
    if (s.empty() || s.front() != '"') return std::string_view::npos;
    std::size_t close = s.find('"', 1);
    return close == std::string_view::npos ? close : close + 1;
}

std::optional<int> truncateToInt(double value) {
    // The bounds lie one beyond int because the fraction is cut off: 2147483647.9 still becomes
    // 2147483647, while 2147483648.0 is refused. Casting a value out of range would be undefined.
    if (!std::isfinite(value) || value <= static_cast<double>(std::numeric_limits<int>::min()) - 1.0 ||
        value >= static_cast<double>(std::numeric_limits<int>::max()) + 1.0)
        return std::nullopt;
    return static_cast<int>(value);
}

std::string programFolderFile(std::string_view installDir, std::string_view name) {
    return trov::joinPath(trov::joinPath(trov::normalizeSeparators(installDir), "trovdesk"), name);
}

std::optional<std::filesystem::path> findProgramFolderFile(std::string_view installDir, std::string_view name) {
    return trov::findFileIgnoringCase(programFolderFile(installDir, name));
}

}  // namespace config_text
