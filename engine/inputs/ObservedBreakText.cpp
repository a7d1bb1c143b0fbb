/*
 * Cuts lines of the observed breakpoint files into columns and turns column texts into numbers,
 * dates, clock times, wind speeds and directions. Daily and event lines are split by different
 * rules: dailyTokens drops empty columns, while columnText counts them, so a column number suits
 * only the splitter it was meant for. The value readers answer with nothing instead of a default
 * when a text cannot be read, and the caller decides what becomes of the line.
 */
#include "engine/inputs/ObservedBreakText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/config/text/TextScanner.h"

namespace observed_break {

namespace {

constexpr int kMinutesOfDay = 24 * 60;

bool observedBreakTextIsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view skipLeadingBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && observedBreakTextIsBlank(text[i])) ++i;
    return text.substr(i);
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The order matters, because compassDirection takes the first name that begins the text. "nne"
// also begins with "n", so the single letters have to stay last.
constexpr std::array<std::pair<const char*, float>, 16> kCompass{{{"nne", 22.5f},
                                                                 {"ene", 67.5f},
                                                                 {"ese", 112.5f},
                                                                 {"sse", 157.5f},
                                                                 {"ssw", 202.5f},
                                                                 {"wsw", 247.5f},
                                                                 {"wnw", 292.5f},
                                                                 {"nnw", 337.5f},
                                                                 {"ne", 45.0f},
                                                                 {"se", 135.0f},
                                                                 {"sw", 225.0f},
                                                                 {"nw", 315.0f},
                                                                 {"n", 0.0f},
                                                                 {"e", 90.0f},
                                                                 {"s", 180.0f},
                                                                 {"w", 270.0f}}};

constexpr std::array<std::pair<char, float>, 5> kWindClasses{
    {{'n', 0.0f}, {'w', 1.5f}, {'m', 3.0f}, {'s', 6.5f}, {'v', 8.0f}}};

}  // namespace

// A carriage return is dropped at the end only, so the last column of a line with a CR LF ending
// reads like the others.
std::string trimBlanks(std::string_view text) {
    text = skipLeadingBlanks(text);
    while (!text.empty() && (observedBreakTextIsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
    return std::string(text);
}

std::optional<float> readNumber(std::string_view text) { return scanFloat(text); }
std::optional<int> readWhole(std::string_view text) { return scanInt(text); }

// With a comma as delimiter, "1,,3" gives the two tokens "1" and "3", so the value after a gap
// moves one place to the left.
std::vector<std::string> dailyTokens(std::string_view line, std::string_view delimiters) {
    std::vector<std::string> tokens;
    std::string token;
    for (char c : skipLeadingBlanks(line)) {
        if (c == '\r' || c == '\n' || delimiters.find(c) != std::string_view::npos) {
            if (!token.empty()) tokens.push_back(std::move(token));
            // Moving from the string leaves its content unspecified, so it is emptied before the
            // next token.
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty()) tokens.push_back(std::move(token));  // the line end ends the last one
    return tokens;
}

std::optional<std::string> columnText(std::string_view line, int n, std::string_view delimiters) {
    if (n < 1) return std::nullopt;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    // Without this an indented line would count each leading blank as an empty column when blanks
    // are delimiters.
    line = skipLeadingBlanks(line);
    int column = 1;
    std::size_t begin = 0;
    // The index runs one past the last character so that the line end closes the last column. With
    // commas, "a,,c" gives "" for column 2, "c" for column 3 and nothing for column 4.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && delimiters.find(line[i]) == std::string_view::npos) continue;
        if (column == n) return std::string(line.substr(begin, i - begin));
        ++column;
        begin = i + 1;
    }
    return std::nullopt;
}

// The order is fixed as day, month, year: "5/6/1998" gives day 5 and month 6. A text with fewer
// parts, such as "5/6", leaves the year unset.
DateParts splitDate(std::string_view text) {
    DateParts parts;
    std::array<std::optional<int>*, 3> targets{&parts.day, &parts.month, &parts.year};
    std::size_t begin = 0;
    for (std::size_t k = 0; k < targets.size() && begin <= text.size(); ++k) {
        // The year takes all the remaining text, so a further separator does not cut it.
        std::size_t end = k < 2 ? text.find_first_of("./-", begin) : std::string_view::npos;
        const std::string_view part = text.substr(begin, end == std::string_view::npos ? text.size() - begin : end - begin);
        *targets[k] = readWhole(part);
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return parts;
}

// The separator picks the form, a colon being looked for before a point. "2:05" gives 125 minutes,
// "2.05" also 125, and "0930" gives 570.
std::optional<int> readClockTime(std::string_view raw) {
    const std::string text = trimBlanks(raw);
    int hour = 0;
    int minute = 0;
    if (const auto colon = text.find(':'); colon != std::string::npos) {
        const auto h = readWhole(std::string_view(text).substr(0, colon));
        const auto m = readWhole(std::string_view(text).substr(colon + 1));
        if (!h || !m) return std::nullopt;
        hour = *h;
        minute = *m;
    } else if (const auto point = text.find('.'); point != std::string::npos) {
        const auto h = readWhole(std::string_view(text).substr(0, point));
        if (!h) return std::nullopt;
        hour = *h;
        const std::string after = text.substr(point + 1);
        std::size_t digits = 0;
        while (digits < after.size() && std::isdigit(static_cast<unsigned char>(after[digits]))) ++digits;
        if (digits > 0) {
            // At least one digit is known to be there, so the number can be taken without a test.
            // "2.5" gives 50 minutes, 170 in all.
            minute = *readWhole(after);
            if (digits == 1) minute *= 10;  // 2.5 is 2:50
        }
    } else {
        // Refuses signs, letters and an empty text, which also makes the unchecked reads below
        // possible.
        if (!allDigits(text)) return std::nullopt;
        // Up to three digits are all hour, so "930" fails the hour limit below instead of meaning
        // 9:30. From four digits on, the first four count.
        if (text.size() < 4) {
            hour = *readWhole(text);
        } else {
            hour = *readWhole(text.substr(0, 2));
            minute = *readWhole(text.substr(2, 2));
        }
    }
    // Hour 24 is allowed so that "24:00" gives 1440, the end of the day. Minutes may exceed 59:
    // "0:90" gives 90.
    if (hour > 24 || hour < 0 || minute < 0 || minute > kMinutesOfDay) return std::nullopt;
    return hour * 60 + minute;
}

// Letters that name no class are passed over: in "light wind" the first match is the "w", which
// gives 1.5.
std::optional<float> windClass(std::string_view text) {
    for (char c : text) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& [letter, value] : kWindClasses)
            if (lower == letter) return value;
    }
    return std::nullopt;
}

std::optional<float> compassDirection(std::string_view text) {
    const std::string word = trimBlanks(text);
    for (const auto& [name, degrees] : kCompass)
        if (startsWithIgnoringCase(word, name)) return degrees;
    return std::nullopt;
}

}  // namespace observed_break
