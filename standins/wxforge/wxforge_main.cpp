// wxforge: a stand-in of the program that builds climate-generator station
// parameters from observed daily weather. It reads the name of a GDS daily
// data file on standard input and writes "temp.top" beside it in the current
// folder: the station's name line, its location line with "TYPE", its
// elevation line and the nine monthly rows " MEAN P" to " SD TMIN", computed
// from the days it read (inches and degrees Fahrenheit, as the generator keeps them).

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "standins/common/StandinSupport.h"

namespace {

constexpr const char* kUsage =
    "usage: wxforge < answers\n"
    "\n"
    "A STAND-IN for the program that builds station parameters from daily data, not the program itself.\n"
    "Answers, one a line: the GDS daily data file, then three empty answers.\n"
    "Writes \"temp.top\" in the current folder.\n"
    "The environment variable WXFORGE_STANDIN_FAIL makes it fail:\n"
    "  nooutput  an ERROR line and no \"temp.top\"\n"
    "  hang      no end (for Cancel)\n"
    "  crash     an abort before anything is written\n";

// Compared with the raw field, which is in tenths: -999 and -9999 both count as missing.
constexpr int kMissing = -900;  // values at or below it are missing
constexpr double kInchMm = 25.4;

// The counters describe pairs of days and belong to the month of the later day. The two "Before"
// counts are the denominators of P(W/W) and P(W/D), the "After" counts their numerators.
struct Month {
    std::vector<double> wet;  // amounts of the wet days, inches
    std::vector<double> tmax, tmin;  // degrees F
    int wetAfterWet = 0, wetDaysBefore = 0, wetAfterDry = 0, dryDaysBefore = 0;
};

struct Station {
    std::string name;
    double latitude = 0, longitude = 0, elevationM = 0;
    int years = 0;
    std::array<Month, 12> months;
};

// Reads one fixed-width column. ok is only cleared here, so a caller can share it among several
// calls and test it once. Leading blanks are skipped and reading stops at the first character that
// is no digit: "   12" gives 12, a blank column fails.
int field(const std::string& line, std::size_t at, std::size_t width, bool& ok) {
    if (line.size() < at + width) {
        ok = false;
        return 0;
    }
    char* end = nullptr;
    // Copied out so that strtol cannot run on into the next column.
    const std::string text = line.substr(at, width);
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str()) ok = false;
    return static_cast<int>(v);
}

bool readHeader(const std::string& line, Station& s) {
    // Leaves at least one character for the elevation, which starts at position 63 and takes the
    // rest of the line.
    if (line.size() < 64) return false;
    s.name = standin::trimmed(line.substr(5, 46));
    bool ok = true;
    const int latD = field(line, 51, 3, ok), latM = field(line, 54, 2, ok);
    const int lonD = field(line, 58, 3, ok), lonM = field(line, 61, 2, ok);
    s.elevationM = field(line, 63, line.size() - 63, ok);
    if (!ok) return false;
    // Degrees and minutes become decimal degrees: 40 and 30 give 40.5.
    s.latitude = latD + latM / 60.0;
    const double lon = lonD + lonM / 60.0;
    // The header counts degrees westward while the station keeps east as positive: 96.5 becomes
    // -96.5, and 270 becomes 90.
    s.longitude = lon <= 180 ? -lon : 360 - lon;
    return true;
}

// The first line must be a readable header. Day lines with an unreadable field or a month outside
// 1 to 12 are skipped, and a file without one usable day fails. The day of the month is not read:
// the order of the lines is taken as the order of days.
bool readDays(const std::string& path, Station& s) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line) || !readHeader(line, s)) return false;
    int firstYear = -1, lastYear = -1;
    bool wasWet = false, havePrevious = false;
    while (std::getline(in, line)) {
        bool ok = true;
        const int year = field(line, 0, 2, ok), month = field(line, 2, 2, ok);
        const int tmax = field(line, 6, 5, ok), tmin = field(line, 13, 5, ok), precip = field(line, 20, 5, ok);
        if (!ok || month < 1 || month > 12) continue;
        if (firstYear < 0) firstYear = year;
        lastYear = year;
        Month& m = s.months[static_cast<std::size_t>(month - 1)];
        // Tenths of a degree Celsius to Fahrenheit: 250 is 25.0, which gives 77.
        if (tmax > kMissing) m.tmax.push_back(tmax / 10.0 * 1.8 + 32);
        if (tmin > kMissing) m.tmin.push_back(tmin / 10.0 * 1.8 + 32);
        // A missing amount breaks the chain, so the next day is not counted as following a wet or
        // a dry one. The temperatures of this day are already kept.
        if (precip <= kMissing) {
            havePrevious = false;
            continue;
        }
        const bool wet = precip > 0;
        // Tenths of a millimetre to inches: 254 gives 1.
        if (wet) m.wet.push_back(precip / 10.0 / kInchMm);
        // A wet 1 February after a wet 31 January counts for February.
        if (havePrevious) {
            if (wasWet) {
                ++m.wetDaysBefore;
                m.wetAfterWet += wet;
            } else {
                ++m.dryDaysBefore;
                m.wetAfterDry += wet;
            }
        }
        wasWet = wet;
        havePrevious = true;
    }
    if (firstYear < 0) return false;
    // Years have two digits, and adding 100 before the remainder carries them over a century: 98
    // to 03 gives 5 + 1 = 6. Both end years count.
    s.years = (lastYear - firstYear + 100) % 100 + 1;
    return true;
}

// A month without values gives 0, so its column prints 0.00 instead of a division by zero.
double mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// Sample deviation, dividing by n - 1, hence 0 for fewer than two values.
double deviation(const std::vector<double>& v) {
    if (v.size() < 2) return 0;
    const double m = mean(v);
    double sum = 0;
    for (double x : v) sum += (x - m) * (x - m);
    return std::sqrt(sum / static_cast<double>(v.size() - 1));
}

// Sample skewness. The guards keep n - 2 and the deviation from being zero divisors. For 1, 1, 4
// the mean is 2, the deviation 1.732 and the cubes sum to 1.155, so the result is 3 * 1.155 / 2 =
// 1.732.
double skew(const std::vector<double>& v) {
    const double sd = deviation(v);
    if (v.size() < 3 || sd <= 0) return 0;
    const double m = mean(v);
    double sum = 0;
    for (double x : v) sum += std::pow((x - m) / sd, 3);
    const double n = static_cast<double>(v.size());
    return n * sum / ((n - 1) * (n - 2));
}

// The cast comes before the division, so 3 of 4 gives 0.75 and not 0.
double ratio(int part, int whole) { return whole > 0 ? static_cast<double>(part) / whole : 0; }

// Writes a label padded to eight characters with its leading blank, then twelve columns at least
// six wide, January first. value draws one number from a month.
template <typename F>
void row(std::ostream& out, const char* label, const Station& s, F value) {
    char text[16];
    std::snprintf(text, sizeof text, " %-7s", label);
    out << text;
    for (const Month& m : s.months) {
        std::snprintf(text, sizeof text, "%6.2f", value(m));
        out << text;
    }
    out << "\n";
}

bool writeTop(const Station& s) {
    std::ofstream out("temp.top", std::ios::trunc);
    char line[128];
    // The name is padded or cut to 40 characters, so what follows starts in the same column for
    // every station; readHeader may deliver up to 46.
    std::snprintf(line, sizeof line, " %-40.40s999999 0\n", s.name.c_str());
    out << line;
    std::snprintf(line, sizeof line, " LATT=%7.2f LONG=%7.2f YEARS=%3d. TYPE= 1 \n", s.latitude, s.longitude, s.years);
    out << line;
    // Metres to feet with the fraction dropped: 300 m gives 984.
    std::snprintf(line, sizeof line, " ELEVATION =%6d. TP5 = 0.00 TP6= 0.00 \n",
                  static_cast<int>(s.elevationM / 0.3048));
    out << line;
    row(out, "MEAN P", s, [](const Month& m) { return mean(m.wet); });
    row(out, "S DEV P", s, [](const Month& m) { return deviation(m.wet); });
    row(out, "SKEW P", s, [](const Month& m) { return skew(m.wet); });
    row(out, "P(W/W)", s, [](const Month& m) { return ratio(m.wetAfterWet, m.wetDaysBefore); });
    row(out, "P(W/D)", s, [](const Month& m) { return ratio(m.wetAfterDry, m.dryDaysBefore); });
    row(out, "TMAX AV", s, [](const Month& m) { return mean(m.tmax); });
    row(out, "TMIN AV", s, [](const Month& m) { return mean(m.tmin); });
    row(out, "SD TMAX", s, [](const Month& m) { return deviation(m.tmax); });
    row(out, "SD TMIN", s, [](const Month& m) { return deviation(m.tmin); });
    // A file that could not be opened leaves the stream failed, so the writes above do nothing and
    // this gives false.
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto usage = standin::usageOnArguments(argc, argv, kUsage)) return *usage;
    const std::string input = standin::firstAnswer(std::cin);
    std::cout << "WXFORGE (stand-in): building station parameters from " << input << std::endl;

    const std::string mode = standin::failureMode("WXFORGE_STANDIN_FAIL");
    // Stands before any data is read or written, so these modes leave temp.top untouched.
    standin::crashOrHangOnRequest(mode);
    if (mode == "nooutput") {
        std::cout << "ERROR: no parameters built on request (WXFORGE_STANDIN_FAIL)" << std::endl;
        return 1;
    }

    Station station;
    // A failed read ends here, before writeTop would empty an existing temp.top.
    if (input.empty() || !readDays(input, station)) {
        std::cout << "ERROR: cannot read GDS daily data from " << input << std::endl;
        return 1;
    }
    if (!writeTop(station)) {
        std::cout << "ERROR: cannot write temp.top" << std::endl;
        return 1;
    }
    std::cout << "Station parameters written to temp.top (" << station.years << " years)" << std::endl;
    return 0;
}
