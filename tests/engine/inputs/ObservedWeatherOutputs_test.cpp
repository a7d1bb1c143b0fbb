// The outputs of observed daily weather against values worked out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/inputs/ObservedWeatherOutputs.h"
#include "engine/inputs/ObservedWeatherReaders.h"
#include "engine/inputs/StationPar.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

namespace {

namespace ow = observed_weather;
using testing_support::readText;
using testing_support::TempDir;

// Feeds a few handmade records to the daily input, the monthly statistics and the file writers,
// and compares the results with numbers worked out beside them. The small builders fix the units
// and station means, since the same record gives other output under other units. Station and GDS
// files are written to a temporary directory and read back, so the check covers the file itself.
// linesOf splits text so that a final newline adds no empty line, which lets line counts stand for
// day counts. The last test reads a list of countries.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// A record lists precipitation, maximum, minimum, month, day and year. Its values have no unit of
// their own: the flags set here tell the code to convert them.
ow::WeatherData celsiusMillimetres(std::vector<ow::DailyRecord> records) {
    ow::WeatherData data;
    data.layout = ow::Layout::Gds;
    data.precipUnit = ow::PrecipUnit::Mm;
    data.tmaxCelsius = data.tminCelsius = true;
    data.records = std::move(records);
    return data;
}

// The means are in Fahrenheit and the same in all twelve months, so a filled value is the same
// whatever its month.
ow::DailyInputOptions withMeans(float tmax, float tmin) {
    ow::DailyInputOptions o;
    o.means.tmax.fill(tmax);
    o.means.tmin.fill(tmin);
    return o;
}

TEST(ObservedDailyInput, RecordLinesUnitsAndFills) {
    // 10 mm is 39.37 hundredths (truncated in single precision); 25 C is 77 F.
    const auto data = celsiusMillimetres({{10.0f, 25.0f, 5.0f, 1, 1, 2001},
                                          {ow::kMissing, ow::kMissing, 20.0f, 1, 2, 2001},  // Tmin above mean Tmax
                                          {0.0f, 10.0f, 20.0f, 1, 3, 2001}});              // Tmin above Tmax
    const ow::DailyInput filled = ow::dailyInputText(data, withMeans(40.0f, 20.0f));
    const auto lines = linesOf(filled.text);
    ASSERT_EQ(lines.size(), 365u);  // the year is filled to December 31
    // No star here, because all three values were read: 5 C becomes 41 F.
    EXPECT_EQ(lines[0], "    1    1 2001   39   77   41");
    // Missing Tmax filled: Tmin (68 F) plus the month's mean range (20).
    EXPECT_EQ(lines[1], "    1    2 2001    0   88   68   *");
    // Neither filled: both become the month's means and the line is marked.
    EXPECT_EQ(lines[2], "    1    3 2001    0   40   20   *");
    // January 4 has no record at all and is filled from the means just like the day before, whose
    // readings of 50 F maximum and 68 F minimum contradicted each other.
    EXPECT_EQ(lines[3], "    1    4 2001    0   40   20   *");
    EXPECT_EQ(lines[364], "   12   31 2001    0   40   20   *");
    EXPECT_TRUE(filled.hadGaps);

    // With both fills off a missing value stays -999. The 68 F minimum of January 2 is kept
    // because it was read, and the star still marks the line.
    ow::DailyInputOptions marked = withMeans(40.0f, 20.0f);
    marked.assumeZeroPrecip = false;
    marked.fillTemperatures = false;
    const auto markedLines = linesOf(ow::dailyInputText(data, marked).text);
    EXPECT_EQ(markedLines[1], "    1    2 2001 -999 -999   68   *");
    EXPECT_EQ(markedLines[3], "    1    4 2001 -999 -999 -999   *");
}

TEST(ObservedDailyInput, GapsAndYearEnds) {
    ow::WeatherData data = celsiusMillimetres({});
    // The records below are in Fahrenheit, so the builder's Celsius flags are cleared.
    // Precipitation stays in millimetres, which makes no difference to zeros.
    data.tmaxCelsius = data.tminCelsius = false;
    // March 5 to March 16 of 2000 (a leap year) leaves ten days out; then the data jump to 2002.
    data.records = {{0, 50, 30, 3, 5, 2000}, {0, 50, 30, 3, 16, 2000}, {0, 50, 30, 1, 1, 2002}};
    const ow::DailyInput out = ow::dailyInputText(data, withMeans(45, 25));
    const auto lines = linesOf(out.text);
    ASSERT_EQ(lines.size(), 366u + 365u + 365u);
    // Index from 0: March 5 is day 65 of a leap year, so it stands at 64. Indexes 65 to 74 are
    // March 6 to 15, the ten missing days, and 75 is March 16.
    const int march5 = 31 + 29 + 4;
    int marked = 0;
    for (int i = march5 + 1; i < march5 + 11; ++i) marked += lines[static_cast<std::size_t>(i)].ends_with("   *");
    EXPECT_EQ(marked, 10);
    EXPECT_EQ(lines[march5 + 11], "    3   16 2000    0   50   30");
    EXPECT_EQ(lines[365], "   12   31 2000    0   45   25   *");  // the earlier year's last day
    EXPECT_EQ(lines[366], "    1    1 2001    0   45   25   *");  // a whole year between
    // The leap year fills indexes 0 to 365 and 2001 the next 365, so 2002 begins at 731.
    EXPECT_EQ(lines[731], "    1    1 2002    0   50   30");
    EXPECT_EQ(lines.back(), "   12   31 2002    0   45   25   *");
    EXPECT_TRUE(out.hadGaps);
    // Days before the first record are missing lines.
    EXPECT_EQ(lines[0], "    1    1 2000    0   45   25   *");

    // With this option neither the gaps nor the ends of the years are filled: three records make
    // three lines, and no records make no text.
    ow::DailyInputOptions ignoring = withMeans(45, 25);
    ignoring.ignoreMissing = true;
    EXPECT_EQ(linesOf(ow::dailyInputText(data, ignoring).text).size(), 3u);
    EXPECT_TRUE(ow::dailyInputText(ow::WeatherData{}, ignoring).text.empty());
}

// January in inches and Fahrenheit: wet days 0.6, 0.3, 0.3 (mean 0.4), two dry days.
ow::WeatherData smallMonth() {
    ow::WeatherData data;
    data.precipUnit = ow::PrecipUnit::Inches;
    // One maximum and one minimum are missing on different days. Each is left out of its own mean
    // only, so both January means rest on four values.
    data.records = {{0.6f, 40, 20, 1, 1, 1998},  {0.0f, 50, 30, 1, 2, 1998},          {0.3f, 45, 25, 1, 3, 1998},
                    {0.3f, ow::kMissing, 25, 1, 4, 1998}, {0.0f, 45, ow::kMissing, 1, 5, 1998},
                    {0.5f, 60, 40, 2, 1, 1999},  // one wet day in February
                    {0.2f, 60, 40, 3, 1, 1999},  {0.4f, 60, 40, 3, 2, 1999}};  // two in March
    return data;
}

TEST(ObservedStatistics, SmallMonthByHand) {
    const ow::StationStatistics s = ow::computeStatistics(smallMonth());
    EXPECT_NEAR(s.meanP[0], 0.4, 1e-5);
    // Squared deviations 0.04 + 0.01 + 0.01 = 0.06, over one less than the three wet days. Dry
    // days do not count.
    EXPECT_NEAR(s.sdevP[0], std::sqrt(0.06 / 2), 1e-5);
    // ((0.2/s)^3 + 2 (-0.1/s)^3) x 3 / (2 x 1)
    const double sd = std::sqrt(0.03);
    EXPECT_NEAR(s.skewP[0], (std::pow(0.2 / sd, 3) + 2 * std::pow(-0.1 / sd, 3)) * 1.5, 1e-4);
    // January has one pair of wet days in a row, the 3rd and 4th, against three wet days.
    EXPECT_NEAR(s.pww[0], 1.0 / 3.0, 1e-5);
    EXPECT_NEAR(s.pwd[0], 2.0 / 2.0, 1e-5);
    EXPECT_NEAR(s.tmaxAv[0], 45, 1e-4);
    EXPECT_NEAR(s.tminAv[0], 25, 1e-4);
    // The maxima 40, 50, 45 and 45 deviate from 45 by 5, 5, 0 and 0: 50 over 4 - 1. The minima
    // give the same sum around 25.
    EXPECT_NEAR(s.sdTmax[0], std::sqrt(50.0 / 3), 1e-4);
    EXPECT_NEAR(s.sdTmin[0], std::sqrt(50.0 / 3), 1e-4);
    // The dew point is the mean minimum plus a fifth of the mean range: 25 + 0.2 x 20 = 29.
    EXPECT_NEAR(s.dewPt[0], 29, 1e-4);
    // One and two wet days have no skew; nothing is NaN or infinite, empty months are 0.
    EXPECT_EQ(s.skewP[1], 0.0f);
    EXPECT_EQ(s.sdevP[1], 0.0f);
    EXPECT_EQ(s.skewP[2], 0.0f);
    // Two wet days are enough for a deviation, though not for a skew: 0.2 and 0.4 around 0.3 give
    // 0.02 over 1.
    EXPECT_NEAR(s.sdevP[2], std::sqrt(0.02), 1e-5);
    EXPECT_NEAR(s.pww[2], 1.0, 1e-5);  // the run goes on across months: February 1 was wet
    for (const auto* row : {&s.meanP, &s.sdevP, &s.skewP, &s.pww, &s.pwd, &s.tmaxAv, &s.tminAv, &s.sdTmax,
                            &s.sdTmin, &s.dewPt}) {
        for (float v : *row) EXPECT_TRUE(std::isfinite(v));
        // December has no record, so each of its statistics must be 0 and not the result of
        // dividing by a count of zero.
        EXPECT_EQ((*row)[11], 0.0f);
    }
}

TEST(ObservedStatistics, CelsiusAndMillimetres) {
    const auto data = celsiusMillimetres({{25.4f, 10, 0, 3, 1, 2001}, {ow::kMissing, 20, 10, 3, 2, 2001},
                                          {50.8f, 20, 10, 3, 3, 2001}});
    const ow::StationStatistics s = ow::computeStatistics(data);
    // 25.4 and 50.8 mm are 1 and 2 inches; the missing day is left out of the mean.
    EXPECT_NEAR(s.meanP[2], 1.5, 1e-5);  // inches
    EXPECT_NEAR(s.pww[2], 0.0, 1e-6);   // the missing day broke the run
    EXPECT_NEAR(s.tmaxAv[2], 62.0, 1e-3);  // 16.67 C
    // A deviation is scaled by 1.8 without the shift of 32, which applies to the temperatures
    // themselves, as in the dew point below.
    EXPECT_NEAR(s.sdTmax[2], std::sqrt(200.0 / 3 / 2) * 1.8, 1e-3);
    EXPECT_NEAR(s.dewPt[2], (20.0 / 3 + 0.2 * (50.0 / 3 - 20.0 / 3)) * 1.8 + 32, 1e-3);
}

TEST(ObservedStatistics, WrittenIntoTheStationFile) {
    TempDir dir;
    const auto par = dir / "new station.par";
    // The statistics are written into an existing station file, so the test works on a copy and
    // the sample stays unchanged.
    std::filesystem::copy_file(std::filesystem::path(TROV_SOURCE_DIR) / "sample/stations/par/in120784.par", par);
    ASSERT_TRUE(ow::writeStationStatistics(par.string(), smallMonth(), {51.25f, -114.5f, 3500.0f}));
    stationPar read(par.string());
    ASSERT_TRUE(read.read());
    stationPar::Row row{};
    // Rows are statistics and columns are months from 0: row 0 is mean precipitation and row 5 the
    // mean maximum. Column 11, December, has no data and is written as 0.
    read.getRow(0, row);
    EXPECT_NEAR(row[0], 0.40, 1e-6);
    EXPECT_NEAR(row[11], 0.0, 1e-6);
    read.getRow(5, row);
    EXPECT_NEAR(row[0], 45.0, 1e-6);
    read.getRow(9, row);  // solar radiation is the station's own
    EXPECT_NEAR(row[0], 136.2, 1e-4);
    EXPECT_FLOAT_EQ(read.getLatitude(), 51.25f);
    EXPECT_FLOAT_EQ(read.getLongitude(), -114.5f);
    EXPECT_FLOAT_EQ(read.getElevation(), 3500.0f);
    // The records fall in 1998 and 1999, hence two years.
    EXPECT_EQ(read.getYears(), 2);
    EXPECT_EQ(read.getType(), 3);
    // The name is in none of the arguments passed to the writer, so it has to survive from the
    // copied file.
    EXPECT_EQ(read.getStationName(), "FERNHALL RIDGE");
    EXPECT_NEAR(read.getTP5(), 1.85, 1e-5);

    trov::RecordingReporter rec;
    // The writer needs a file to start from: without one it returns false and reports under the
    // path it was given.
    EXPECT_FALSE(ow::writeStationStatistics((dir / "absent.par").string(), smallMonth(), {}));
    EXPECT_TRUE(rec.hasError((dir / "absent.par").string(), "Could not load file"));
}

// Unlike the daily input, this listing converts and fills nothing: inches and Fahrenheit stay as
// read, and the missing maximum prints as -999.
TEST(ObservedOutputs, DailyParListsRecordsAsRead) {
    ow::WeatherData data = smallMonth();
    data.records.resize(4);
    EXPECT_EQ(ow::dailyParText(data), "  1  1  1998   0.60  40.00  20.00\n"
                                      "  1  2  1998   0.00  50.00  30.00\n"
                                      "  1  3  1998   0.30  45.00  25.00\n"
                                      "  1  4  1998   0.30 -999.00  25.00\n");
}

TEST(ObservedOutputs, GdsFileAndItsRoundTrip) {
    ow::WeatherData data;
    data.precipUnit = ow::PrecipUnit::Inches;
    // The file holds tenths of a degree Celsius and tenths of a millimetre: 77 F is 25 C, written
    // 250, and 1 inch is 25.4 mm, written 254. 212 F and -58 F are 100 C and -50 C, which are
    // written as missing.
    data.records = {{1.0f, 77, 32, 12, 31, 1998},     {0.1f, 212, -58, 1, 1, 2003},  // out of range
                    {ow::kMissing, ow::kMissing, 50, 1, 2, 2003}, {200.0f, 41, 23, 1, 3, 50}};
    ow::GdsStation station{"FERNHALL RIDGE", "CANADA", 124, 40, 25, 86, 55, 185};
    const std::string text = ow::gdsFileText(data, station);
    const auto lines = linesOf(text);
    ASSERT_EQ(lines.size(), 5u);
    // Latitude and longitude are degrees and minutes run together: 40 and 25 give 04025, 86 and 55
    // give 08655.
    EXPECT_EQ(lines[0], "99124 FERNHALL RIDGE CANADA                        04025  08655   185");
    EXPECT_EQ(lines[1], "981231  250      0    254");
    EXPECT_EQ(lines[2], "030101 -999   -999     25");
    EXPECT_EQ(lines[3], "030102 -999    100   -999");
    EXPECT_EQ(lines[4], "500103   50    -50   -999");  // 5080 mm is too much; a two-digit year stays

    station.name = std::string(60, 'N');
    EXPECT_EQ(linesOf(ow::gdsFileText(data, station))[0].size(), 69u);  // the name field is cut to 46

    TempDir dir;
    testing_support::writeText(dir / "back.gds", text);
    const ow::WeatherData back = ow::readGds(dir / "back.gds");
    ASSERT_EQ(back.recordCount(), 4);
    EXPECT_FLOAT_EQ(back.records[0].precip, 25.4f);
    EXPECT_FLOAT_EQ(back.records[0].tmax, 25.0f);
    // The year is written with two digits and read back without a century, so 2003 returns as 3.
    EXPECT_EQ(back.records[1].year, 3);
    // The header's latitude comes back as the plain number written, 4025, and not as decimal
    // degrees.
    EXPECT_NEAR(back.gdsHeader.latitude, 4025, 1e-3);
}

}  // namespace

#include "engine/inputs/GdsCountryList.h"

namespace {

// The number and the two codes are taken from the end of a line and the rest is the name, so a
// name may contain spaces. Tabs, trailing blanks and a carriage return do no harm.
TEST(GdsCountryList, LinesReadFromTheirEnd) {
    TempDir dir;
    testing_support::writeText(dir / "allcountries.txt", "UNITED STATES  US USA 840\n"
                                                         "NEW ZEALAND\tNZ NZL 554 \t\r\n"
                                                         "NZL 554\n"  // no name: passed over
                                                         "CANADA CA CAN 124\n");
    // With true the United States are left out, leaving two countries; with false, at the end,
    // they make the third.
    const auto all = gds_countries::readCountries(dir / "allcountries.txt", true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, "NEW ZEALAND");
    EXPECT_EQ(all[0].number, 554);
    EXPECT_EQ(all[1].name, "CANADA");
    EXPECT_EQ(all[1].number, 124);
    EXPECT_EQ(gds_countries::readCountries(dir / "allcountries.txt", false).size(), 3u);
}

}  // namespace
