// The fixed-column layouts: GDS, the US-station layout and GHCN-Daily.

#include <array>
#include <cctype>
#include <string>

#include "engine/config/text/TextScanner.h"
#include "engine/config/text/UnitFactors.h"
#include "engine/inputs/ObservedWeatherFields.h"
#include "engine/inputs/ObservedWeatherReaders.h"
#include "platform/core/Files.h"

namespace observed_weather {

namespace {

using fields::column;

// An unreadable month or day becomes 99, which isValidDate then rejects.
int intOr99(std::string_view text) {
    const auto v = fields::integer(text);
    return v ? *v : 99;
}

// 0 precipitation, 1 Tmax, 2 Tmin, -1 another element.
int elementIndex(std::string_view element) {
    if (equalsIgnoringCase(element, "PRCP")) return 0;
    if (equalsIgnoringCase(element, "TMAX")) return 1;
    if (equalsIgnoringCase(element, "TMIN")) return 2;
    return -1;
}

// Whatever is not 0 or 1 selects tmin, so callers must filter out the -1 of elementIndex first.
float& valueOf(DailyRecord& r, int element) { return element == 0 ? r.precip : element == 1 ? r.tmax : r.tmin; }

// Which of the three elements a block has seen.
struct Seen {
    std::array<bool, 3> flags{};
    bool all() const { return flags[0] && flags[1] && flags[2]; }
    bool any() const { return flags[0] || flags[1] || flags[2]; }
    void clear() { flags = {}; }
};

}  // namespace

// Each record has two characters each for year, month and day, then three five-character values in
// tenths at columns 6, 13 and 20 (from 0), the positions gdsFileText writes. The first line is
// always taken as the header.
WeatherData readGds(const std::filesystem::path& path) {
    WeatherData data;
    data.layout = Layout::Gds;
    data.precipUnit = PrecipUnit::Mm;
    data.tmaxCelsius = data.tminCelsius = true;
    trov::LineReader in(path);
    std::string line;
    if (!in.isOpen() || !in.next(line)) return data;
    // The length test also keeps the substr at 52 within the line.
    if (line.size() > 63) {
        float lat = 0, lon = 0, elevation = 0;
        if (scanFormat(std::string_view(line).substr(52), "%f %f %f", {&lat, &lon, &elevation}) == 3) {
            data.hasGdsHeader = true;
            // The elevation is divided by metres per foot, which turns metres into feet.
            data.gdsHeader = {lat, lon, elevation / static_cast<float>(unit_factor::kMetresPerFoot)};
        }
    }
    while (in.next(line)) {
        if (fields::isBlankLine(line)) continue;
        DailyRecord r;
        // The two digits are kept as they are: 95 stays 95, and displayYear adds the century for
        // the list.
        r.year = intOr99(column(line, 0, 2));
        r.month = intOr99(column(line, 2, 2));
        r.day = intOr99(column(line, 4, 2));
        auto tenths = [&](std::size_t from, float lowest) {
            const auto v = fields::number(column(line, from, 5));
            // The limit applies to the tenths as written. A -999 has to be caught before the
            // division, as -99.9 would no longer count as missing.
            return v && *v >= lowest ? *v / 10.0f : kMissing;
        };
        r.tmax = tenths(6, -900.0f);
        r.tmin = tenths(13, -900.0f);
        r.precip = tenths(20, -1.0f);
        if (!isValidDate(r.month, r.day, r.year)) {
            data.leftOutLines.push_back(in.lineNumber());
            continue;
        }
        // The day is kept with its precipitation set missing, and the copy is taken after that
        // change. With several such days the last one remains.
        if (r.precip >= 1000.0f) {
            r.precip = kMissing;
            data.tooLargePrecip = r;
        }
        data.records.push_back(r);
    }
    return data;
}

// One line holds a whole year of one element, so the lines for precipitation, maximum and minimum
// fill the same records in turn. offset is the first record of the current block; it moves on only
// once all three elements have been seen, so the three lines of a year must come together.
WeatherData readUsStation(const std::filesystem::path& path) {
    WeatherData data;
    data.layout = Layout::UsStation;
    data.precipUnit = PrecipUnit::Hundredths;
    trov::LineReader in(path);
    if (!in.isOpen()) return data;
    std::size_t offset = 0;
    int blockYear = 0;
    Seen seen;
    std::string line;
    while (in.next(line)) {
        // The move waits for the next line and uses blockYear, so it must come before that line's
        // year replaces it.
        if (seen.all()) {
            offset += static_cast<std::size_t>(daysInYear(blockYear));
            seen.clear();
        }
        const int element = elementIndex(fields::trimmed(column(line, 12, 4)));
        if (element < 0) continue;
        const int year = intOr99(column(line, 8, 4));
        if (year == kMissingInt) {
            data.leftOutLines.push_back(in.lineNumber());
            continue;
        }
        blockYear = year;
        const int days = daysInYear(blockYear);
        // The first element's line creates the year's records; later lines find them there and
        // must not clear them.
        if (data.records.size() < offset + static_cast<std::size_t>(days))
            data.records.resize(offset + static_cast<std::size_t>(days));
        for (int d = 0; d < days; ++d) {
            DailyRecord& r = data.records[offset + static_cast<std::size_t>(d)];
            // Four characters a day: day 1 is at column 16, day 2 at 20. A line that ends early
            // leaves its remaining days missing.
            const auto v = fields::number(column(line, 16 + 4 * static_cast<std::size_t>(d), 4));
            valueOf(r, element) = v && *v != 9999.0f ? *v : kMissing;
            // Each line writes the dates again, so they are present whichever element comes first.
            monthDayOfYear(d + 1, blockYear, r.month, r.day);
            r.year = blockYear;
        }
        seen.flags[static_cast<std::size_t>(element)] = true;
    }
    // A block that was complete has moved on already: lines after it add no undated year.
    data.records.resize(seen.any() ? offset + static_cast<std::size_t>(daysInYear(blockYear)) : offset);
    return data;
}

// One line holds a month of one element, and up to three lines fill the same records. Every month
// is given 31 slots at first, and moveOn cuts them to its real length once the month is complete
// or the file ends.
WeatherData readGhcn(const std::filesystem::path& path) {
    WeatherData data;
    data.layout = Layout::Ghcn;
    data.precipUnit = PrecipUnit::Mm;
    data.tmaxCelsius = data.tminCelsius = true;
    trov::LineReader in(path);
    if (!in.isOpen()) return data;
    std::size_t offset = 0;
    int lastMonth = 0, lastYear = 0;
    Seen seen;
    std::string line;
    // Slots past a month's last day hold no day; the next month starts over them.
    auto moveOn = [&] {
        // lastMonth and lastYear come from the last accepted line. After April the offset grows by
        // 30, and the resize drops the slot for the 31st.
        offset += static_cast<std::size_t>(daysInMonth(lastMonth, lastYear));
        data.records.resize(offset);
        seen.clear();
    };
    while (in.next(line)) {
        // Runs before the element is looked at, so a line for some other element can also close a
        // finished month; clearing the flags keeps it from being closed twice.
        if (seen.all()) moveOn();
        const int element = elementIndex(column(line, 17, 4));
        if (element < 0) continue;
        const int year = intOr99(column(line, 11, 4));
        const int month = intOr99(column(line, 15, 2));
        // Day 1 exists in every valid month, so this tests only the month and the year.
        if (!isValidDate(month, 1, year)) {
            data.leftOutLines.push_back(in.lineNumber());
            continue;
        }
        // Room for 31 days whatever the month, as each line has 31 value fields. Records already
        // there are kept, with the elements read before.
        if (data.records.size() < offset + 31) data.records.resize(offset + 31);
        for (int d = 0; d < 31; ++d) {
            DailyRecord& r = data.records[offset + static_cast<std::size_t>(d)];
            // Each day takes eight characters, of which the first five are the value: day 1 is at
            // column 21, day 2 at 29. The other three are not read.
            const auto v = fields::number(column(line, 21 + 8 * static_cast<std::size_t>(d), 5));
            // Values are in tenths, so 125 becomes 12.5, while -9999 becomes missing.
            valueOf(r, element) = v && *v != -9999.0f ? *v / 10.0f : kMissing;
            r.month = month;
            r.day = d + 1;
            r.year = year;
        }
        lastMonth = month;
        lastYear = year;
        seen.flags[static_cast<std::size_t>(element)] = true;
    }
    // A month that was complete has moved on already: lines after it add no undated month.
    if (seen.any()) moveOn();
    return data;
}

// Tries the file name first and looks at the content only when the name settles nothing. In the
// first two cases the file is not opened and firstLine is not set.
Detection detectLayout(const std::filesystem::path& path) {
    std::string name = path.filename().string();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Detection found;
    // The text may stand anywhere in the lowercased name, so "a.dly.txt" matches too.
    if (name.find(".dly") != std::string::npos) {
        found.kind = Detected::Ghcn;
        return found;
    }
    if (name.find(".gds") != std::string::npos) {
        found.kind = Detected::Gds;
        return found;
    }
    trov::LineReader in(path);
    std::array<std::string, 3> lines;
    // A file with fewer than three lines leaves the rest empty; an empty line names no element, so
    // such a file can't be taken for the US-station layout.
    for (auto& l : lines)
        if (!in.next(l)) break;
    found.firstLine = lines[0];
    auto upper = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    auto names = [&](const std::string& l, const char* what) { return upper(l).find(what) != std::string::npos; };
    auto namesOne = [&](const std::string& l) { return names(l, "PRCP") || names(l, "TMAX") || names(l, "TMIN"); };
    // All three names in the first line mark a heading. This is tested first because such a line
    // would also pass the first part of the US-station test, which wants an element name in each
    // of three lines.
    if (names(lines[0], "TMAX") && names(lines[0], "TMIN") && names(lines[0], "PRCP"))
        found.kind = Detected::CustomWithHeader;
    else if (namesOne(lines[0]) && namesOne(lines[1]) && namesOne(lines[2]))
        found.kind = Detected::UsStation;
    // When neither test matches, kind keeps the value Detection starts with.
    return found;
}

}  // namespace observed_weather
