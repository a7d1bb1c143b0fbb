/*
 * Reads a text file of daily observations into one row per line. loadDailyFile passes each line to
 * parseDailyLine, which splits it into tokens and gives those in the configured columns to the
 * converters. A value that cannot be read, equals the missing code or fails its range check
 * becomes a missing marker, so one bad value does not cost the line. Only lines without any part
 * of a date are dropped.
 */
#include "engine/inputs/ObservedBreakDaily.h"

#include "engine/inputs/InputText.h"
#include "engine/inputs/ObservedBreakText.h"

namespace observed_break {

namespace {

bool isMissingCode(float value, int code) { return value == static_cast<float>(code); }

float temperature(std::string_view token, const ObservedBreakSettings& s) {
    const auto v = readNumber(token);
    // The code is tested before the division. With a divisor of 10, a code of -999 would become
    // -99.9 and pass the range check as a real temperature.
    if (!v || isMissingCode(*v, s.missingValueCode)) return kObservedMissing;
    const float t = *v / temperatureDivisor(s.temperatureUnit);
    return t < -100 || t > 150 ? kObservedMissing : t;
}

// Whatever code the settings use, a missing whole number leaves here as -999, the value
// hasDatePart is tested against.
int whole(std::string_view token, int code) {
    const auto v = readWhole(token);
    return !v || *v == code ? -999 : *v;
}

void readCombinedDate(std::string_view token, ObservedDay& row) {
    if (token.find_first_of("./-") == std::string_view::npos) {
        const std::string t = trimBlanks(token);
        // Without separators the date is read by position: "20240315" gives 2024, 3 and 15, and
        // characters after the eighth are ignored. A shorter token leaves the row's date
        // untouched.
        if (t.size() < 8) return;
        const auto year = readWhole(t.substr(0, 4)), month = readWhole(t.substr(4, 2)), day = readWhole(t.substr(6, 2));
        row.year = year.value_or(-999);
        row.month = month.value_or(-999);
        row.day = day.value_or(-999);
        return;
    }
    const DateParts parts = splitDate(token);
    row.day = parts.day.value_or(-999);
    row.month = parts.month.value_or(-999);
    row.year = parts.year.value_or(-999);
}

float solar(std::string_view token, int code) {
    const auto v = readNumber(token);
    // Slightly negative readings are kept as they are, not raised to zero: -0.05 passes and -0.2
    // is missing.
    if (!v || isMissingCode(*v, code) || *v > 2000 || *v < -0.1f) return kObservedMissing;
    return *v;
}

// A number is converted first and then checked in metres per second. Other text is tried as a wind
// class, whose value is returned without conversion or range check. classRead is only ever set, so
// the caller must start it as false.
float windVelocity(std::string_view token, const ObservedBreakSettings& s, bool& classRead) {
    if (const auto v = readNumber(token)) {
        if (isMissingCode(*v, s.missingValueCode)) return kObservedMissing;
        const float speed = *v * windToMetersPerSecond(s.windUnit);
        return speed > 1000 || speed < 0 ? kObservedMissing : speed;
    }
    const auto c = windClass(token);
    if (!c) return kObservedMissing;
    classRead = true;
    return *c;
}

float windDirection(std::string_view token, int code) {
    auto v = readNumber(token);
    if (v && isMissingCode(*v, code)) return kObservedMissing;
    if (!v) v = compassDirection(token);
    // The limits apply to compass names and numbers alike, and nothing is brought into one turn:
    // 370 stays 370.
    if (!v || *v > 1000 || *v < -1000) return kObservedMissing;
    return *v;
}

}  // namespace

DailyLineResult parseDailyLine(std::string_view line, const ObservedBreakSettings& s, ObservedDay& row) {
    // Only the date and the two temperatures are reset. The optional fields keep what the row
    // held, so the caller should pass a fresh row for each line.
    row.month = row.day = row.year = -999;
    row.tmax = row.tmin = kObservedMissing;
    DailyLineResult result;
    const DailyColumns& c = s.daily;
    // One column set for year, month and day means that it holds the whole date.
    const bool combinedDate = c.year == c.month && c.year == c.day;
    const auto tokens = dailyTokens(line, s.dailyDelimiters.characters());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // Configured columns count from 1. The tests are independent, so one column may feed
        // several fields.
        const int column = static_cast<int>(i) + 1;
        const std::string& token = tokens[i];
        if (column == c.tmax) row.tmax = temperature(token, s);
        if (column == c.tmin) row.tmin = temperature(token, s);
        if (combinedDate) {
            if (column == c.year) readCombinedDate(token, row);
        } else {
            if (column == c.year) row.year = whole(token, s.missingValueCode);
            if (column == c.month) row.month = whole(token, s.missingValueCode);
            if (column == c.day) row.day = whole(token, s.missingValueCode);
        }
        if (s.includeDewPoint && column == c.dewPoint) row.dewPoint = temperature(token, s);
        if (s.includeSolar && column == c.solar) row.solar = solar(token, s.missingValueCode);
        if (s.includeWindVelocity && column == c.windVelocity)
            row.windVelocity = windVelocity(token, s, result.windClassRead);
        if (s.includeWindDirection && column == c.windDirection)
            row.windDirection = windDirection(token, s.missingValueCode);
    }
    result.hasDatePart = row.month != -999 || row.day != -999 || row.year != -999;
    return result;
}

// No value means the file could not be opened; an empty file gives a load without days.
std::optional<DailyLoad> loadDailyFile(const std::string& path, const ObservedBreakSettings& settings) {
    input_text::BoundedLineReader in(path, kDailyLineLimit, input_text::BoundedLineReader::LongLines::Cut);
    if (!in.isOpen()) return std::nullopt;
    DailyLoad load;
    std::string line;
    while (in.next(line) != input_text::BoundedLineReader::Status::End) {
        ObservedDay row;
        const DailyLineResult r = parseDailyLine(line, settings, row);
        // Noted before the date test, so a wind class on a line that is then dropped still counts.
        load.windClassRead = load.windClassRead || r.windClassRead;
        if (r.hasDatePart) load.days.push_back(std::move(row));
    }
    return load;
}

}  // namespace observed_break
