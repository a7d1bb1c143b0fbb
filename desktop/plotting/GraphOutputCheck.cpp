/*
 * Reads the graphics output a second time as plain text and holds it against the counts that the
 * engine's GraphDataFile reports. Checks on the counts and names come first, then one pass follows
 * the header's name lists to find where the data starts, and each data row is split into words
 * that are counted and parsed. The first mismatch ends the pass with a message for the user, and a
 * file that passes gives no value.
 */
#include "desktop/plotting/GraphOutputCheck.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/projects/hillslope/GraphDataFile.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace graph_output {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t p = 0;
    while (p < line.size()) {
        while (p < line.size() && isBlank(line[p])) ++p;
        const std::size_t start = p;
        while (p < line.size() && !isBlank(line[p])) ++p;
        if (p > start) words.push_back(line.substr(start, p - start));
    }
    return words;
}

// std::from_chars takes no leading plus, so one is dropped first. The whole word must be used up,
// so "1.5x" fails, and isfinite turns away "nan" and "inf", which from_chars itself accepts.
bool isNumber(std::string_view word) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(value);
}

// The count a name list declares: "OFEVarNames[80]" or "OFEVarNames 80"; -1 for another line.
int elementNamesDeclared(const std::vector<std::string_view>& words) {
    constexpr std::string_view key = "OFEVarNames";
    if (words.size() < 2 || !words[1].starts_with(key)) return -1;
    // For "OFEVarNames[80]" this leaves "[80]"; the bracket is dropped below and parsing stops at
    // "]", giving 80. A count that can't be read stays 0.
    std::string_view count = words[1].substr(key.size());
    if (count.empty() && words.size() > 2) count = words[2];
    if (!count.empty() && count.front() == '[') count.remove_prefix(1);
    int n = 0;
    std::from_chars(count.data(), count.data() + count.size(), n);
    return n;
}

bool hasEmptyName(const GraphDataFile& file) {
    for (int i = 0; i < file.hillVariableCount(); ++i)
        if (file.hillVariableName(i).value_or("").empty()) return true;
    for (int i = 0; i < file.ofeVariableCount(); ++i)
        if (file.ofeVariableName(i).value_or("").empty()) return true;
    return false;
}

}  // namespace

std::optional<std::string> problemWith(const std::string& path, const GraphDataFile& file) {
    const char* name = path.c_str();
    if (!file.isOpen()) return trov::strprintf("The graphics output %s could not be opened.", name);
    const int columns = file.hillVariableCount() + file.ofeVariableCount();
    // Widened before multiplying so that a large product can't overflow an int; 3 elements with
    // 365 values each promise 1095 rows.
    const long long expected = static_cast<long long>(file.ofeCount()) * file.valueCount();
    if (columns == 0 || expected == 0)
        return trov::strprintf("The graphics output %s names no variables, years or elements.", name);
    if (hasEmptyName(file))
        return trov::strprintf("The graphics output %s names fewer variables than its header counts.", name);

    trov::LineReader in(path);
    bool inHeader = true;
    int namesDeclared = -1;  // element names the header still lists, once their list began
    int namesSeen = 0;
    long long rows = 0;
    std::string line;
    // Stops once the promised rows are read, so lines after them are not looked at.
    while (rows < expected && in.next(line)) {
        const auto words = wordsOf(line);
        if (words.empty() || words.front().front() == '#') continue;
        if (inHeader) {
            if (words.front().front() == '{') {
                // Brace lines before the element list leave the header open, since namesDeclared
                // is still -1. With 2 declared, the first counted name gives 1 and the second ends
                // the header.
                inHeader = !(namesDeclared >= 0 && ++namesSeen >= namesDeclared);
            } else if (const int n = elementNamesDeclared(words); n >= 0) {
                namesDeclared = n;
                namesSeen = 0;
                inHeader = n > 0;
            }
            continue;
        }
        ++rows;
        if (static_cast<int>(words.size()) != columns)
            return trov::strprintf("Line %d of the graphics output %s holds %zu values where its header names %d "
                                   "variables.",
                                   in.lineNumber(), name, words.size(), columns);
        for (std::string_view word : words)
            if (!isNumber(word))
                return trov::strprintf("Line %d of the graphics output %s holds \"%.*s\" where a number should be.",
                                       in.lineNumber(), name, static_cast<int>(word.size()), word.data());
    }
    // Tested before the row count, because a file that ends inside its header has too few rows as
    // well.
    if (inHeader) return trov::strprintf("The graphics output %s ends before the names of its variables.", name);
    if (rows < expected)
        return trov::strprintf("The graphics output %s ends after %lld of its %lld data lines.", name, rows, expected);
    return std::nullopt;
}

}  // namespace graph_output
