// The readers of observed daily weather, on small files of each layout with bad
// rows, short files and gaps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/inputs/ObservedWeatherReaders.h"
#include "platform/core/Format.h"
#include "support/TestSupport.h"

namespace {

namespace ow = observed_weather;
using testing_support::TempDir;
using testing_support::writeText;

// One GHCN-Daily line: the station, year, month, element and 31 day values (flags blank).
std::string ghcnLine(int year, int month, const char* element, const std::vector<int>& values) {
    // The station, year, month and element take 21 characters (11 + 4 + 2 + 4); the day slots
    // follow with no gap.
    std::string line = trov::strprintf("USC00123456%04d%02d%-4s", year, month, element);
    // A GHCN line has 31 slots of eight characters whatever the month, five for the value and
    // three for blank flags. Days past the end of the list get -9999, so {10, 20} gives two values
    // and 29 missing ones.
    for (int d = 0; d < 31; ++d) line += trov::strprintf("%5d   ", d < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(d)] : -9999);
    return line + "\n";
}

// One US-station line: a year of one element, every day the same value.
std::string usLine(int year, const char* element, int value) {
    std::string line = trov::strprintf("IN120784%04d%-4s", year, element);
    // A slot is four characters wide with no separator, so 9999 fills it completely and a longer
    // value would shift the days after it. The year decides how many slots there are, 365 or 366.
    for (int d = 0; d < ow::daysInYear(year); ++d) line += trov::strprintf("%4d", value);
    return line + "\n";
}

// One GDS record line: date, then tenths of degrees and of millimetres.
std::string gdsLine(const char* date, int tmax, int tmin, int precip) {
    return trov::strprintf("%s%5d  %5d  %5d\n", date, tmax, tmin, precip);
}

// Each test runs on its own fixture object and so on its own folder. A second file of the same
// name within one test replaces the first, which the unit cases rely on.
class ObservedReaders : public testing::Test {
protected:
    std::filesystem::path file(const std::string& name, const std::string& text) {
        const auto path = dir / name;
        writeText(path, text);
        return path;
    }
    TempDir dir;
};

TEST_F(ObservedReaders, CustomHeaderNamesColumnsAndDelimiters) {
    const auto path = file("obs.txt",
                           "YEAR,MONTH,DAY,TMAX,TMIN,PRCP\n"
                           "1998,1,1,40,20,T\n"        // trace
                           "1998,1,2,41,21,99999\n"    // the header's missing value
                           "1998,13,3,42,22,0.1\n"     // no such month: left out
                           "1998,1,,42,22,0.1\n"       // no day: left out
                           "x,y,z,1,2,3\n"             // no date at all: no record
                           "1998,1,4,200,x,-1\n");     // out of range, not a number, -1 in inches
    // The three calls form a chain: detectLayout hands over the first line, readHeaderLine turns
    // it into column numbers and separators, and readCustom needs that layout to read the rows.
    const ow::Detection found = ow::detectLayout(path);
    ASSERT_EQ(found.kind, ow::Detected::CustomWithHeader);
    ow::CustomLayout layout;
    ow::readHeaderLine(found.firstLine, layout);
    EXPECT_TRUE(layout.comma);
    EXPECT_FALSE(layout.spacesOrTabs);
    // Columns count from 1.
    EXPECT_EQ(layout.yearColumn, 1);
    EXPECT_EQ(layout.monthColumn, 2);
    EXPECT_EQ(layout.dayColumn, 3);
    EXPECT_EQ(layout.tmaxColumn, 4);
    EXPECT_EQ(layout.tminColumn, 5);
    EXPECT_EQ(layout.precipColumn, 6);
    EXPECT_EQ(layout.missingValue, 99999);

    const ow::WeatherData data = ow::readCustom(path, layout);
    ASSERT_EQ(data.recordCount(), 3);
    EXPECT_EQ(data.leftOutLines, (std::vector<int>{4, 5}));
    EXPECT_EQ(data.records[0].precip, 0.0f);
    EXPECT_EQ(data.records[0].tmax, 40.0f);
    EXPECT_TRUE(ow::isMissing(data.records[1].precip));
    // This row keeps its record although none of its values can be used: a bad value costs only
    // that value, a bad date the whole row.
    const ow::DailyRecord& last = data.records[2];
    EXPECT_EQ(last.day, 4);
    EXPECT_TRUE(ow::isMissing(last.tmax));
    EXPECT_TRUE(ow::isMissing(last.tmin));
    EXPECT_TRUE(ow::isMissing(last.precip));  // -1 inch lies outside the accepted range
}

TEST_F(ObservedReaders, CustomValuesByUnit) {
    struct Case {
        ow::PrecipUnit unit;
        const char* token;
        // The comparison is with the number itself, so a missing value has to be stored as -999.
        float expected;  // -999: missing
    };
    // A precipitation of -1 counts as zero in every unit but inches, where it is missing. Values
    // stay in the unit of the file: 254 mm is expected as 254, not as 10 inches. A number with
    // trailing letters, such as 1.5x, is missing as a whole, not read as 1.5.
    const Case cases[] = {
        {ow::PrecipUnit::Mm, "-1", 0.0f},          {ow::PrecipUnit::Hundredths, "-1", 0.0f},
        {ow::PrecipUnit::TenthsMm, "-1", 0.0f},    {ow::PrecipUnit::Inches, "-1", -999.0f},
        {ow::PrecipUnit::Mm, "2600", -999.0f},     {ow::PrecipUnit::Mm, "254", 254.0f},
        {ow::PrecipUnit::Hundredths, "9999", -999.0f},  // the default missing value
        {ow::PrecipUnit::Inches, "Tr", 0.0f},      {ow::PrecipUnit::Inches, "n/a", -999.0f},
        {ow::PrecipUnit::Inches, "1.5x", -999.0f},
    };
    for (const Case& c : cases) {
        // No header is read here, so the default columns apply: the token is expected as
        // precipitation in column 4 and 255 as the maximum in column 5.
        ow::CustomLayout layout;
        layout.precipUnit = c.unit;
        layout.tmaxUnit = ow::TempUnit::TenthsC;
        const auto path = file("units.txt", std::string("1 5 2001 ") + c.token + " 255 10\n");
        const ow::WeatherData data = ow::readCustom(path, layout);
        ASSERT_EQ(data.recordCount(), 1) << c.token;
        EXPECT_FLOAT_EQ(data.records[0].precip, c.expected) << c.token;
        EXPECT_FLOAT_EQ(data.records[0].tmax, 25.5f);  // tenths become degrees
        EXPECT_TRUE(data.tmaxCelsius);
        // Only the maximum was given a Celsius unit, and the minimum must not follow it.
        EXPECT_FALSE(data.tminCelsius);
    }
}

TEST_F(ObservedReaders, CustomDateColumnOfEightDigits) {
    const auto path = file("dates.txt",
                           "DATE PRCP TMAX TMIN\n"
                           "19980105 0.25 40 20\n"
                           "1998015 0.10 41 21\n"   // too short: no date, no record
                           "19980231 0.10 41 21\n"  // February 31: left out
                           "19980106 0.00 42 22\n");
    ow::CustomLayout layout;
    // One DATE column takes the place of the year, month and day columns, and precipitation comes
    // before the temperatures, so the columns must come from the header.
    ow::readHeaderLine(ow::detectLayout(path).firstLine, layout);
    EXPECT_TRUE(layout.spacesOrTabs);
    const ow::WeatherData data = ow::readCustom(path, layout);
    ASSERT_EQ(data.recordCount(), 2);
    EXPECT_EQ(data.leftOutLines, (std::vector<int>{4}));
    EXPECT_EQ(data.records[0].year, 1998);
    EXPECT_EQ(data.records[0].month, 1);
    EXPECT_EQ(data.records[0].day, 5);
    EXPECT_FLOAT_EQ(data.records[0].precip, 0.25f);
}

TEST_F(ObservedReaders, GdsHeaderRecordsAndBadRows) {
    const auto path = file("station.gds",
                           "99124 FERNHALL RIDGE CANADA                        04025  08655   185\n" +
                               gdsLine("980101", 105, -22, 0) +
                               gdsLine("98xx02", 105, -22, 0) +       // no month: left out
                               gdsLine("980103", -999, -999, -999) +  // all missing
                               gdsLine("980104", 250, 100, 12000) +   // 1.2 m of rain: too large
                               gdsLine("980105", 250, 100, 100) + "\n");
    EXPECT_EQ(ow::detectLayout(path).kind, ow::Detected::Gds);
    const ow::WeatherData data = ow::readGds(path);
    // Five dated rows less the one without a month leave four. The empty line at the end is
    // neither a record nor a left-out line.
    ASSERT_EQ(data.recordCount(), 4);
    EXPECT_EQ(data.leftOutLines, (std::vector<int>{3}));
    ASSERT_TRUE(data.hasGdsHeader);
    // The coordinates are expected as the plain numbers of the header, 04025 as 4025, with no
    // conversion to degrees.
    EXPECT_FLOAT_EQ(data.gdsHeader.latitude, 4025.0f);
    EXPECT_FLOAT_EQ(data.gdsHeader.longitude, 8655.0f);
    // The header's 185 is divided by 0.3048, which gives about 606.96 feet.
    EXPECT_NEAR(data.gdsHeader.elevationFeet, 185 / 0.3048, 0.01);
    // The record keeps the two-digit year of the file; displayYear makes 98 into 1998 but leaves 3
    // as it is.
    EXPECT_EQ(data.records[0].year, 98);
    EXPECT_FLOAT_EQ(data.records[0].tmax, 10.5f);
    EXPECT_FLOAT_EQ(data.records[0].tmin, -2.2f);
    EXPECT_TRUE(ow::isMissing(data.records[1].tmax));
    EXPECT_TRUE(ow::isMissing(data.records[1].precip));
    // 12000 tenths are 1200 mm. The value becomes missing, but the day is also kept in
    // tooLargePrecip, so that it can be told from a day without a measurement.
    EXPECT_TRUE(ow::isMissing(data.records[2].precip));
    ASSERT_TRUE(data.tooLargePrecip);
    EXPECT_EQ(data.tooLargePrecip->day, 4);
    EXPECT_FLOAT_EQ(data.records[3].precip, 10.0f);
    EXPECT_EQ(ow::displayYear(98), 1998);
    EXPECT_EQ(ow::displayYear(3), 3);
}

TEST_F(ObservedReaders, UsStationBlocksAndShortFiles) {
    // Two years, the leap one first; a line of another element is passed over.
    const auto path = file("us.txt", usLine(2000, "TMAX", 80) + usLine(2000, "TMIN", 50) + usLine(2000, "PRCP", 9999) +
                                         usLine(2000, "SNOW", 5) + usLine(2001, "PRCP", 12) +
                                         usLine(2001, "TMAX", 70) + usLine(2001, "TMIN", 40));
    EXPECT_EQ(ow::detectLayout(path).kind, ow::Detected::UsStation);
    const ow::WeatherData data = ow::readUsStation(path);
    // The elements come in a different order in the two years, and the SNOW line must not add a
    // third set of days.
    ASSERT_EQ(data.recordCount(), 366 + 365);
    EXPECT_TRUE(ow::isMissing(data.records[0].precip));
    // Index 59 is the 60th day, 31 + 29, so February 29 shows that the leap year has its extra day
    // and 2001 starts at index 366.
    EXPECT_EQ(data.records[59].month, 2);
    EXPECT_EQ(data.records[59].day, 29);
    const ow::DailyRecord& last = data.records.back();
    EXPECT_EQ(last.year, 2001);
    EXPECT_EQ(last.month, 12);
    EXPECT_EQ(last.day, 31);
    EXPECT_FLOAT_EQ(last.precip, 12.0f);
    EXPECT_FLOAT_EQ(last.tmax, 70.0f);

    // A file of a single line still holds its year.
    const ow::WeatherData one = ow::readUsStation(file("one.txt", usLine(2001, "PRCP", 3)));
    ASSERT_EQ(one.recordCount(), 365);
    EXPECT_FLOAT_EQ(one.records[364].precip, 3.0f);
    EXPECT_TRUE(ow::isMissing(one.records[364].tmax));
    // The reader takes this one-line file, but detection does not recognise it: detectLayout asks
    // for more than readUsStation does.
    EXPECT_EQ(ow::detectLayout(dir / "one.txt").kind, ow::Detected::None);
}

TEST_F(ObservedReaders, GhcnMonthsElementsAndShortFiles) {
    const auto path = file("station.dly",
                           ghcnLine(2001, 2, "PRCP", {10, 20}) + ghcnLine(2001, 2, "TMAX", {55}) +
                               ghcnLine(2001, 2, "SNOW", {999}) + ghcnLine(2001, 2, "TMIN", {-12}) +
                               ghcnLine(2001, 99, "PRCP", {1}) +  // not a month: left out
                               ghcnLine(2001, 3, "PRCP", {30}) + ghcnLine(2001, 3, "TMAX", {60}) +
                               ghcnLine(2001, 3, "TMIN", {0}));
    EXPECT_EQ(ow::detectLayout(path).kind, ow::Detected::Ghcn);
    const ow::WeatherData data = ow::readGhcn(path);
    // The month's length sets the number of records, not the 31 slots: the last three slots of
    // February 2001 give none.
    ASSERT_EQ(data.recordCount(), 28 + 31);
    EXPECT_EQ(data.leftOutLines, (std::vector<int>{5}));
    EXPECT_FLOAT_EQ(data.records[0].precip, 1.0f);
    EXPECT_FLOAT_EQ(data.records[1].precip, 2.0f);
    EXPECT_FLOAT_EQ(data.records[0].tmax, 5.5f);
    EXPECT_FLOAT_EQ(data.records[0].tmin, -1.2f);
    // February 28 had no value in the list, so its slot held -9999.
    EXPECT_TRUE(ow::isMissing(data.records[27].precip));
    EXPECT_EQ(data.records[28].month, 3);  // March starts where February ended
    EXPECT_EQ(data.records[28].day, 1);
    EXPECT_FLOAT_EQ(data.records[28].precip, 3.0f);
    // A minimum of 0 is a measurement and must not be taken as missing.
    EXPECT_FLOAT_EQ(data.records[28].tmin, 0.0f);
    for (const auto& r : data.records) EXPECT_TRUE(ow::isValidDate(r.month, r.day, r.year));

    const ow::WeatherData one = ow::readGhcn(file("one.dly", ghcnLine(2000, 2, "PRCP", {5})));
    // A single precipitation line is enough to make the month's records, 29 of them in a leap
    // year.
    EXPECT_EQ(one.recordCount(), 29);
    // A file that cannot be found gives empty data.
    EXPECT_TRUE(ow::readGhcn(dir / "absent.dly").empty());
}

TEST_F(ObservedReaders, FirstFullYear) {
    ow::WeatherData data;
    // Both years hold the same two dates, so only the change of year can tell them apart.
    for (int y : {1998, 1998, 1999, 1999}) data.records.push_back({0, 0, 0, 3, 5, y});
    // The records of the first year go and those from the next year on stay. With no later year to
    // move to, the second call returns false and drops nothing.
    EXPECT_TRUE(ow::startAtFirstFullYear(data));
    ASSERT_EQ(data.recordCount(), 2);
    EXPECT_EQ(data.records[0].year, 1999);
    EXPECT_FALSE(ow::startAtFirstFullYear(data));  // one year only: unchanged
    EXPECT_EQ(data.recordCount(), 2);
}

}  // namespace
