#pragma once
// The monthly table of the parameter verification page: which station
// parameter row fills each table row, its name and conversion in English and
// metric units, the monthly precipitation and wet days derived from the
// probabilities, and the way edited values go back into the station file,
// which always holds English units.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/inputs/StationPar.h"

namespace par_verify {

inline constexpr int kTableRows = 11;  // grid rows 1 to 11; row 0 holds the month names
inline constexpr int kDerivedRows = 2;  // grid rows 1 and 2 are computed, not edited

enum class Conversion { None, Temperature, Length };

struct RowSpec {
    const char* english;
    const char* metric;
    int parRow;  // -1: derived
    Conversion conversion;
    int decimals;
};

// Grid row 1 to 11.
const RowSpec& row(int gridRow);
const std::array<const char*, 12>& monthNames();

// A value of the file shown in the units asked, and back.
float toShown(float fileValue, Conversion conversion, bool english);
float toFile(float shownValue, Conversion conversion, bool english);

struct Derived {
    stationPar::Row wetDays{};
    stationPar::Row precip{};  // in the units shown
    float yearlyPrecip = 0;
};
// Wet days from P(W/W) and P(W/D) and the month's days; precipitation from the mean per wet day.
Derived derive(const stationPar& station, bool english);

// The text of one cell of grid rows 1 to 11, month 0 to 11.
std::string cellText(const stationPar& station, const Derived& derived, int gridRow, int month, bool english);
// Stores an edited cell of rows 3 to 11 into the station; false for a derived
// row or a text that is not a number.
bool storeCell(stationPar& station, int gridRow, int month, std::string_view text, bool english);

// An edited cell of rows 3 to 11 that holds no number, which storeCell would
// pass over: "Row %d (<row name>), <month>: Please enter a number.".
std::optional<std::string> cellRefusal(int gridRow, int month, std::string_view text, bool english);

// The values of the page's boxes, and their conversion between unit systems.
struct Edits {
    float latitude = 0;
    float longitude = 0;
    float elevation = 0;     // ft or m
    float maxRate30Min = 0;  // in or mm
    float maxRate6Hour = 0;
    float predictedYearlyPrecip = 0;
};
Edits convertEdits(const Edits& shown, bool toEnglish);

}  // namespace par_verify
