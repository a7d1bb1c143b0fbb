/*
 * Cuts fields out of text lines and reads them as numbers under one strict rule. Both number
 * readers pass through whole, which trims the text, reads one value and rejects the field if
 * anything is left over, so "12x" gives no value rather than 12. Blank text gives no value either.
 */
#include "engine/inputs/ObservedWeatherFields.h"

#include "engine/config/text/TextScanner.h"

namespace observed_weather::fields {

namespace {

template <class T, class Read>
std::optional<T> whole(std::string_view text, Read read) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    TextScanner scan(text);
    const auto value = read(scan);
    if (!value) return std::nullopt;
    scan.skipBlanks();
    return scan.atEnd() ? value : std::nullopt;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool isBlankLine(std::string_view line) { return trimmed(line).empty(); }

std::optional<float> number(std::string_view text) {
    return whole<float>(text, [](TextScanner& s) { return s.readFloat(); });
}

std::optional<int> integer(std::string_view text) {
    return whole<int>(text, [](TextScanner& s) { return s.readInt(); });
}

std::string_view column(std::string_view line, std::size_t from, std::size_t width) {
    // substr throws when the start lies past the end, so short lines are caught first; it cuts an
    // overlong width by itself.
    if (from >= line.size()) return {};
    return line.substr(from, width);
}

}  // namespace observed_weather::fields
