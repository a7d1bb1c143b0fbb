// The check that a generated climate file is whole before it becomes the
// project's climate: the days of every simulated year, or one storm; a year
// count too large to be a climate never passes (it once wrapped the count of
// days negative, so that a file of header lines only passed).

#include <gtest/gtest.h>

#include <string>

#include "desktop/climate/generator/ClimateFileCheck.h"
#include "support/TestSupport.h"

namespace {

// A climate file of the mode and "Years simulated", with that many day lines after its 15 header lines.
std::string climateText(int mode, const std::string& years, int days) {
    std::string text = "5.30\n" + std::to_string(mode) +
                       " 0 0\n Station:  X\n Latitude Longitude Elevation (m) Obs. Years   Beginning year  Years "
                       "simulated\n    40.42    -86.92         185          44           1          " +
                       years + "\n";
    for (int i = 6; i <= 15; ++i) text += " header line\n";
    for (int d = 0; d < days; ++d) text += "  1  1    1   0.0  0.00 0.00   0.00  10.1  -2.9  155.  1.5   61. -11.8\n";
    return text;
}

TEST(ClimateFileCheck, EveryYearsDaysOrOneStormAndNoYearCountBeyondTheBound) {
    struct Case {
        int mode;
        const char* years;
        int days;
        bool complete;
    };
    const Case cases[] = {
        {1, "1", 365, true},
        {1, "1", 364, false},
        {1, "2", 730, true},
        {1, "0", 365, false},
        {1, "-3", 0, false},
        {2, "1", 1, true},
        {2, "1", 0, false},
        {3, "1", 365, false},
        // Counts whose days no int holds: header lines only must not pass.
        {1, "5883517", 0, false},
        {1, "2147483647", 0, false},
        {1, "10001", 365, false},
    };
    testing_support::TempDir dir;
    const std::string path = (dir.path() / "tmpout.cli").string();
    for (const Case& c : cases) {
        testing_support::writeText(path, climateText(c.mode, c.years, c.days));
        EXPECT_EQ(isCompleteClimateFile(path), c.complete) << c.mode << " " << c.years << " " << c.days;
    }
    EXPECT_FALSE(isCompleteClimateFile((dir.path() / "missing.cli").string()));
}

}  // namespace
