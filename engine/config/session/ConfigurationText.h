#pragma once
// Small scanners for the line-oriented texts of the configuration: the profile,
// "trovdesk.cfg" and "urls.txt". They work on views of one line and never read
// past its end. Numbers and letter case are read with engine/config/TextScanner.h.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config/text/TextScanner.h"

namespace config_text {

// Lines of these files are read up to this many characters; the rest of a
// longer line is dropped, so it cannot turn into a line of its own.
inline constexpr std::size_t kLineCapacity = 511;
// Keys and values of "key = value" lines hold at most this many characters.
inline constexpr std::size_t kFieldCapacity = 254;

std::string_view boundedLine(std::string_view line);

bool isBlank(char c);
std::string_view skipBlanks(std::string_view s);
std::string_view trimTrailingBlanks(std::string_view s);
// The next blank-separated word (blanks before it skipped); the view moves past it.
std::string_view nextWord(std::string_view& s);

// Stores the text when it fits the capacity; a longer one is refused (false).
bool assignBounded(std::string& to, std::string_view text, std::size_t capacity);

// A "key = value" line: the key runs to a blank, "=" or the line end; then "="
// must follow, blanks around it allowed. The rest starts after the blanks behind "=".
struct Assignment {
    std::string_view key;
    std::string_view rest;
};
std::optional<Assignment> splitAssignment(std::string_view line);

// The text after an opening double quote up to the closing one (or the line end);
// the view must start with the quote.
std::string_view quotedText(std::string_view s);
// The position just past the closing quote of a quoted text; npos when not closed.
std::size_t closingQuoteEnd(std::string_view s);

// Truncates towards zero; nothing when the value is not finite or beyond int.
std::optional<int> truncateToInt(double value);

// <install>/trovdesk/<name>, and the file found there by that name (exact name
// first, then ignoring letter case).
std::string programFolderFile(std::string_view installDir, std::string_view name);
std::optional<std::filesystem::path> findProgramFolderFile(std::string_view installDir, std::string_view name);

}  // namespace config_text
