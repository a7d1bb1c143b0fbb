/*
 * Reads numbers in the editor's own format and finds the first fault in the grid's rows.
 * numberCheck has to pass before rowCheck is called: rowCheck reads through numberIn, which turns
 * an unreadable text into 0 instead of reporting it. Both give a message with a row number counted
 * from 1.
 */
#include "desktop/hillslope/slope/SlopeGridChecks.h"

#include <cctype>
#include <charconv>

#include "engine/inputs/Slope.h"
#include "platform/core/Format.h"

namespace slope_edit {

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

double numberIn(const std::string& text) { return readNumber(text).value_or(0); }

}  // namespace

std::optional<double> readNumber(std::string_view text) {
    const std::string_view body = trimmed(text);
    int digits = 0, dots = 0;
    for (const char c : body) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if (c == '.')
            ++dots;
        else
            return std::nullopt;
    }
    // An empty or blank text ends here as well, which is what allows body.front() below.
    if (digits == 0 || dots > 1) return std::nullopt;
    // from_chars takes no leading '.', so a bare fraction gets its zero.
    const std::string digitsText = body.front() == '.' ? "0" + std::string(body) : std::string(body);
    double value = 0;
    const auto [end, error] = std::from_chars(digitsText.data(), digitsText.data() + digitsText.size(), value);
    // The whole text must be consumed, and a number outside the range of double is refused too.
    if (error != std::errc() || end != digitsText.data() + digitsText.size()) return std::nullopt;
    return value;
}

std::optional<std::string> numberCheck(const GridRows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GridRow& row = rows[i];
        const int number = static_cast<int>(i) + 1;
        // A steepness without a distance is let through here; rowCheck reports the missing
        // distance if a later row is in use.
        if (isBlank(row.distance)) continue;
        if (!readNumber(row.distance))
            return trov::strprintf("Invalid number \"%s\" on row %d", row.distance.c_str(), number);
        if (isBlank(row.steepness)) return trov::strprintf("Missing number on row %d", number);
        if (!readNumber(row.steepness))
            return trov::strprintf("Invalid number \"%s\" on row %d", row.steepness.c_str(), number);
    }
    return std::nullopt;
}

int rowsInUse(const GridRows& rows) {
    // Searching from the end makes gaps count: distances on rows 1 and 3 alone give 3, and
    // rowCheck then names row 2.
    for (std::size_t i = rows.size(); i > 0; --i)
        if (!isBlank(rows[i - 1].distance)) return static_cast<int>(i);
    return 0;
}

std::optional<std::string> rowCheck(const GridRows& rows, GridMode mode, bool metric) {
    const int m = rowsInUse(rows);
    const bool points = mode == GridMode::Points;
    if (points && m < 2) return "You need at least TWO points for a slope profile.";
    if (!points && m > slope::kMaxSegments) return "Maximum of 50 slope segment entries.";
    if (m < 1) return "Need at least 1 slope segment.";

    const double shortest = metric ? 0.1 : 0.328;
    // Lets a first point at distance 0 pass. From then on distances must rise strictly, so 0, 10,
    // 10 fails on row 3.
    double previous = -1;
    for (int r = 1; r <= m; ++r) {
        const GridRow& row = rows[static_cast<std::size_t>(r - 1)];
        if (isBlank(row.distance)) return trov::strprintf("Missing distance on row %d", r);
        const double value = numberIn(row.distance);
        if (points) {
            if (value <= previous) return trov::strprintf("Bad distance on row %d (must be > %f)", r, previous);
            previous = value;
        } else if (value < shortest) {
            return trov::strprintf("Segment length must be at least 0.1 meter (.328 ft) (row %d)", r);
        }
    }
    // A second pass, so a bad distance on row 5 is reported before a bad steepness on row 1.
    // Steepnesses of exactly 0 and 500 pass.
    for (int r = 1; r <= m; ++r) {
        const GridRow& row = rows[static_cast<std::size_t>(r - 1)];
        if (isBlank(row.steepness)) return trov::strprintf("Missing steepness on row %d", r);
        const double value = numberIn(row.steepness);
        if (value < 0 || value > 500) return trov::strprintf("Bad steepness at row %d", r);
    }
    return std::nullopt;
}

}  // namespace slope_edit
