// The custom delimited layout: its header line and its records.

#include <string>
#include <vector>

#include "engine/config/text/TextScanner.h"
#include "engine/inputs/ObservedWeatherFields.h"
#include "engine/inputs/ObservedWeatherReaders.h"
#include "platform/core/Files.h"

namespace observed_weather {

namespace {

constexpr std::size_t kHeaderTokenLimit = 255;

bool endsHeaderToken(char c) { return c == ',' || c == ';' || c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string delimiterSet(const CustomLayout& layout) {
    // Line ends are always delimiters, whatever the layout selects.
    std::string set = "\n\r";
    if (layout.spacesOrTabs) set += " \t";
    if (layout.semicolon) set += ';';
    if (layout.bar) set += '|';
    if (layout.slash) set += '/';
    if (layout.comma) set += ',';
    return set;
}

// The line's columns: runs of characters between delimiters, empty ones not counted.
std::vector<std::string_view> splitColumns(std::string_view line, const std::string& delimiters) {
    std::vector<std::string_view> out;
    // Leading blanks are skipped even when blanks are not delimiters. A blank line gives npos here
    // and so no columns.
    std::size_t at = line.find_first_not_of(" \t");
    while (at != std::string_view::npos && at < line.size()) {
        const std::size_t end = line.find_first_of(delimiters, at);
        const std::size_t stop = end == std::string_view::npos ? line.size() : end;
        // Because empty runs are dropped, "1,,3" has two columns and the 3 is column 2; column
        // numbers in the layout have to be counted the same way.
        if (stop > at) out.push_back(line.substr(at, stop - at));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return out;
}

// Turns one text line into a record by the layout's column numbers and units. It keeps a reference
// to the layout, which must outlive the parser, and builds the delimiter set once for all lines.
class LineParser {
public:
    explicit LineParser(const CustomLayout& layout) : layout_(layout), delimiters_(delimiterSet(layout)) {}

    // The record of one line; false when its date is wholly missing (no record).
    bool parse(std::string_view line, DailyRecord& r) const {
        // Starting from an all-missing record keeps values of an earlier line from leaking into
        // this one.
        r = DailyRecord{};
        const auto columns = splitColumns(line, delimiters_);
        // Columns count from 1. A column number of 0, or one past the end of a short line, gives
        // nothing and leaves its field missing.
        auto token = [&](int column) -> std::optional<std::string_view> {
            if (column < 1 || column > static_cast<int>(columns.size())) return std::nullopt;
            return columns[static_cast<std::size_t>(column - 1)];
        };
        if (auto t = token(layout_.precipColumn)) r.precip = precipitation(*t);
        if (auto t = token(layout_.tmaxColumn)) r.tmax = temperature(*t, layout_.tmaxUnit);
        if (auto t = token(layout_.tminColumn)) r.tmin = temperature(*t, layout_.tminUnit);
        // The same column for year, month and day means one combined date, which is what a DATE
        // heading sets up in readHeaderLine.
        if (layout_.yearColumn == layout_.monthColumn && layout_.yearColumn == layout_.dayColumn) {
            if (auto t = token(layout_.yearColumn)) readDate(fields::trimmed(*t), r);
        } else {
            if (auto t = token(layout_.yearColumn)) r.year = whole(*t);
            if (auto t = token(layout_.monthColumn)) r.month = whole(*t);
            if (auto t = token(layout_.dayColumn)) r.day = whole(*t);
        }
        // A partly missing date still returns true, so that readCustom can report the line as left
        // out.
        return !(r.month == kMissingInt && r.day == kMissingInt && r.year == kMissingInt);
    }

private:
    bool isMissingValue(float v) const { return v == static_cast<float>(layout_.missingValue); }

    float precipitation(std::string_view t) const {
        const auto v = fields::number(t);
        // Text that is no number is missing, unless it starts with a capital T.
        if (!v) return fields::trimmed(t).starts_with('T') ? 0.0f : kMissing;  // a trace
        // The limits are tested in inches so that they mean the same in every unit: 100 inches is
        // 2540 mm. The value returned stays in the layout's unit.
        const float inches = *v / divisorToInches(layout_.precipUnit);
        if (inches < -0.1f || inches > 100.0f || isMissingValue(*v)) return kMissing;
        // Reached only where -1 passes the lower limit: -1 mm is about -0.04 inches and becomes 0,
        // but -1 inch has already been turned into missing.
        if (*v == -1.0f) return 0.0f;
        return *v;
    }

    float temperature(std::string_view t, TempUnit unit) const {
        const auto v = fields::number(t);
        // The missing marker is compared with the number as written, before tenths are divided by
        // ten.
        if (!v || isMissingValue(*v)) return kMissing;
        const float degrees = unit == TempUnit::TenthsC ? *v / 10.0f : *v;
        // The range is tested after scaling, so 250 in tenths is checked and returned as 25.0. The
        // same limits serve Celsius and Fahrenheit.
        return degrees >= -100.0f && degrees <= 150.0f ? degrees : kMissing;
    }

    int whole(std::string_view t) const {
        const auto v = fields::integer(t);
        return !v || *v == layout_.missingValue ? kMissingInt : *v;
    }

    // One column of eight digits: year, month, day.
    static void readDate(std::string_view t, DailyRecord& r) {
        // Shorter text leaves the whole date missing; of longer text only the first eight
        // characters are read. "20230415" gives 2023, 4 and 15.
        if (t.size() < 8) return;
        const auto y = fields::integer(t.substr(0, 4));
        const auto m = fields::integer(t.substr(4, 2));
        const auto d = fields::integer(t.substr(6, 2));
        r.year = y ? *y : kMissingInt;
        r.month = m ? *m : kMissingInt;
        r.day = d ? *d : kMissingInt;
    }

    const CustomLayout& layout_;
    std::string delimiters_;
};

}  // namespace

// Works out delimiters and column numbers from the heading names. Comma and semicolon are only
// switched on here, never off, while spacesOrTabs is decided afresh.
void readHeaderLine(std::string_view line, CustomLayout& layout) {
    layout.spacesOrTabs = false;
    int count = 0;
    std::size_t at = 0;
    // Blanks before a token are skipped first, so in "PRCP, TMAX" the comma ends the first token
    // and the blank after it does not set spacesOrTabs.
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        if (at >= line.size()) break;
        const std::size_t start = at;
        while (at < line.size() && !endsHeaderToken(line[at])) ++at;
        const std::string_view token = line.substr(start, std::min(at - start, kHeaderTokenLimit));
        if (at < line.size()) {
            const char end = line[at];
            if (end == ',') layout.comma = true;
            else if (end == ';') layout.semicolon = true;
            else if (end == ' ' || end == '\t') layout.spacesOrTabs = true;
            ++at;
        }
        // Empty tokens are not counted, in step with splitColumns, so heading and data columns get
        // the same numbers.
        if (token.empty()) continue;
        const int column = count + 1;
        ++count;
        // Later headings are still counted but can't be assigned to a field.
        if (column > CustomLayout::kColumnChoices) continue;
        if (equalsIgnoringCase(token, "PRCP")) layout.precipColumn = column;
        else if (equalsIgnoringCase(token, "TMAX")) layout.tmaxColumn = column;
        else if (equalsIgnoringCase(token, "TMIN")) layout.tminColumn = column;
        else if (equalsIgnoringCase(token, "YEAR")) layout.yearColumn = column;
        else if (equalsIgnoringCase(token, "MONTH")) layout.monthColumn = column;
        else if (equalsIgnoringCase(token, "DAY")) layout.dayColumn = column;
        else if (equalsIgnoringCase(token, "DATE")) layout.yearColumn = layout.monthColumn = layout.dayColumn = column;
    }
    layout.missingValue = 99999;
}

WeatherData readCustom(const std::filesystem::path& path, const CustomLayout& layout) {
    WeatherData data;
    data.layout = Layout::Custom;
    data.precipUnit = layout.precipUnit;
    // Tenths of a degree count as Celsius too, because the parser has already divided them by ten.
    data.tmaxCelsius = layout.tmaxUnit != TempUnit::F;
    data.tminCelsius = layout.tminUnit != TempUnit::F;
    trov::LineReader in(path);
    // A file that can't be opened gives the same result as one without records.
    if (!in.isOpen()) return data;
    const LineParser parser(layout);
    std::string line;
    while (in.next(line)) {
        DailyRecord r;
        // Blank lines, and a heading line whose date columns hold no numbers, are dropped here
        // without being listed in leftOutLines.
        if (!parser.parse(line, r)) continue;
        if (isValidDate(r.month, r.day, r.year)) data.records.push_back(r);
        else data.leftOutLines.push_back(in.lineNumber());
    }
    return data;
}

}  // namespace observed_weather
