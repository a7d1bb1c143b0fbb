/*
 * Fills the grid of monthly station values, turns edited cells back into file values and converts
 * the page's boxes between unit systems. The table of row specs drives it all: a grid row leads to
 * a station parameter row, a conversion and a number of decimals. derive computes the first two
 * grid rows, cellText formats them or a station value, and storeCell reverses that path for the
 * editable rows. The station itself stays in English units, so the unit flag passed to these
 * functions must match what the grid shows.
 */
#include "desktop/climate/wizard/ParVerifyTable.h"

#include "desktop/common/Units.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Format.h"

namespace par_verify {

namespace {

constexpr float kMmPerInch = 25.4f;
constexpr auto kMetresPerFoot = static_cast<float>(units::kMetresPerFoot);
constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Station parameter rows read for the derived values.
constexpr int kMeanP = 0, kPww = 3, kPwd = 4;

// The order is the grid's: entry 0 is grid row 1. The third member is the station row passed to
// getRow and setRow, so a wrong number there would show and overwrite another parameter.
constexpr std::array<RowSpec, kTableRows> kRows = {{
    {"Average Monthly Precip (in)", "Average Monthly Precip (mm)", -1, Conversion::Length, 2},
    {"Number of Wet Days", "Number of Wet Days", -1, Conversion::None, 2},
    {"Average Monthly Max Temp(F)", "Average Monthly Max Temp(C)", 5, Conversion::Temperature, 2},
    {"Average Monthly Min Temp(F)", "Average Monthly Min Temp(C)", 6, Conversion::Temperature, 2},
    {"Average Precip on Wet Days(in)", "Average Precip on Wet Days(mm)", 0, Conversion::Length, 2},
    {"Probability of wet day following wet day", "Probability of wet day following wet day", 3, Conversion::None, 2},
    {"Probability of wet day following dry day", "Probability of wet day following dry day", 4, Conversion::None, 2},
    {"Solar Radiation (Langley/Day)*", "Solar Radiation (Langley/Day)*", 9, Conversion::None, 2},
    {"Maximum 30 minute Rainfall(in)*", "Maximum 30 minute Rainfall(mm)*", 11, Conversion::Length, 2},
    {"Time to Peak Intensity*#", "Time to Peak Intensity*#", 13, Conversion::None, 3},
    {"Dew Point(F)*", "Dew Point(C)*", 12, Conversion::Temperature, 2},
}};

float monthValue(const stationPar& station, int parRow, int month) {
    stationPar::Row values{};
    station.getRow(parRow, values);
    return values[static_cast<std::size_t>(month)];
}

}  // namespace

// The at() call throws std::out_of_range for a grid row outside 1 to 11, including the heading row
// 0.
const RowSpec& row(int gridRow) { return kRows.at(static_cast<std::size_t>(gridRow - 1)); }

const std::array<const char*, 12>& monthNames() {
    static constexpr std::array<const char*, 12> k = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return k;
}

float toShown(float fileValue, Conversion conversion, bool english) {
    if (english) return fileValue;
    switch (conversion) {
    // 50 degrees in the file show as (50 - 32) / 1.8 = 10.
    case Conversion::Temperature: return (fileValue - 32.0f) / 1.8f;
    case Conversion::Length: return fileValue * kMmPerInch;
    case Conversion::None: break;
    }
    return fileValue;
}

float toFile(float shownValue, Conversion conversion, bool english) {
    if (english) return shownValue;
    switch (conversion) {
    case Conversion::Temperature: return shownValue * 1.8f + 32.0f;
    case Conversion::Length: return shownValue / kMmPerInch;
    case Conversion::None: break;
    }
    return shownValue;
}

Derived derive(const stationPar& station, bool english) {
    Derived d;
    for (int m = 0; m < 12; ++m) {
        const auto i = static_cast<std::size_t>(m);
        const float pww = monthValue(station, kPww, m), pwd = monthValue(station, kPwd, m);
        // Zero only when P(W/W) exceeds P(W/D) by exactly 1, as with 1 and 0; the month then gets
        // no wet days instead of a division by zero.
        const float divisor = 1.0f - pww + pwd;
        d.wetDays[i] = divisor != 0 ? pwd / divisor * static_cast<float>(kDaysInMonth[i]) : 0.0f;
        d.precip[i] = toShown(monthValue(station, kMeanP, m) * d.wetDays[i], Conversion::Length, english);
        // Sums values already converted, so the yearly total is in the shown units too.
        d.yearlyPrecip += d.precip[i];
    }
    return d;
}

// The derived precipitation is printed without conversion, so it must come from derive with the
// same unit flag.
std::string cellText(const stationPar& station, const Derived& derived, int gridRow, int month, bool english) {
    const RowSpec& spec = row(gridRow);
    const auto i = static_cast<std::size_t>(month);
    float value = 0;
    if (gridRow == 1)
        value = derived.precip[i];
    else if (gridRow == 2)
        value = derived.wetDays[i];
    else
        value = toShown(monthValue(station, spec.parRow, month), spec.conversion, english);
    return trov::strprintf("%.*f", spec.decimals, static_cast<double>(value));
}

bool storeCell(stationPar& station, int gridRow, int month, std::string_view text, bool english) {
    if (gridRow <= kDerivedRows || gridRow > kTableRows || month < 0 || month >= 12) return false;
    const auto value = scanFloat(text);
    if (!value) return false;
    // The empty Derived passed below is harmless, because rows 1 and 2 have already been turned
    // away. The comparison matters in metric: 0.33 in shows as 8.38 mm, and converting that back
    // would store about 0.3299.
    const RowSpec& spec = row(gridRow);
    // An untouched cell keeps the file's own digits.
    if (cellText(station, {}, gridRow, month, english) == trov::strprintf("%.*f", spec.decimals, *value)) return true;
    // Rows are read and written whole, so the other eleven months have to be fetched first to
    // survive setRow.
    stationPar::Row values{};
    station.getRow(spec.parRow, values);
    values[static_cast<std::size_t>(month)] = toFile(*value, spec.conversion, english);
    station.setRow(spec.parRow, values);
    return true;
}

// Gives nothing for derived rows, positions outside the table and readable numbers, so a message
// always names a cell the user can correct.
std::optional<std::string> cellRefusal(int gridRow, int month, std::string_view text, bool english) {
    if (gridRow <= kDerivedRows || gridRow > kTableRows || month < 0 || month >= 12 || scanFloat(text))
        return std::nullopt;
    const RowSpec& spec = row(gridRow);
    return trov::strprintf("Row %d (%s), %s: Please enter a number.", gridRow, english ? spec.english : spec.metric,
                           monthNames()[static_cast<std::size_t>(month)]);
}

// Expects values in the system opposite to toEnglish; converting twice in the same direction would
// scale them twice. Latitude and longitude pass through the copy unchanged.
Edits convertEdits(const Edits& shown, bool toEnglish) {
    Edits e = shown;
    const float length = toEnglish ? 1.0f / kMmPerInch : kMmPerInch;
    e.elevation = toEnglish ? shown.elevation / kMetresPerFoot : shown.elevation * kMetresPerFoot;
    e.maxRate30Min = shown.maxRate30Min * length;
    e.maxRate6Hour = shown.maxRate6Hour * length;
    e.predictedYearlyPrecip = shown.predictedYearlyPrecip * length;
    return e;
}

}  // namespace par_verify
