// The station parameter file's setters: what they store is what a write and a
// fresh read give back, and the rows stay untouched.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/inputs/StationPar.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempDir;

const fs::path kSample = fs::path(TROV_SOURCE_DIR) / "sample/stations/par/in120784.par";

TEST(StationParSetters, StoredValuesAreWrittenAndReadBack) {
    TempDir dir;
    stationPar par(kSample.string());
    ASSERT_TRUE(par.read());
    stationPar::Row before{};
    par.getRow(3, before);

    par.setLatitude(-33.87f);
    par.setLongitude(151.21f);
    par.setElevation(1234.9f);
    par.setTP5(2.5f);
    par.setTP6(4.75f);
    par.setYears(12.9f);
    par.setStationName("SYDNEY HILL");
    par.setStateCode("AUS");
    const fs::path copy = dir / "SYDNEY HILL AUS.par";
    ASSERT_TRUE(par.write(copy.string()));

    stationPar back(copy.string());
    ASSERT_TRUE(back.read());
    EXPECT_FLOAT_EQ(back.getLatitude(), -33.87f);
    EXPECT_FLOAT_EQ(back.getLongitude(), 151.21f);
    EXPECT_FLOAT_EQ(back.getElevation(), 1234.0f);  // the file holds whole feet
    EXPECT_FLOAT_EQ(back.getTP5(), 2.5f);
    EXPECT_FLOAT_EQ(back.getTP6(), 4.75f);
    EXPECT_EQ(back.getYears(), 12);
    EXPECT_EQ(back.getType(), par.getType());
    EXPECT_EQ(back.getStationName(), "SYDNEY HILL");
    EXPECT_EQ(back.getStateCode(), "AUS");
    stationPar::Row after{};
    back.getRow(3, after);
    EXPECT_EQ(after, before);

    const std::string text = readText(copy);
    EXPECT_TRUE(text.starts_with(" SYDNEY HILL AUS                         999999 0\n"
                                 " LATT= -33.87 LONG= 151.21 YEARS= 12. TYPE= "))
        << text.substr(0, 100);
    EXPECT_NE(text.find(" ELEVATION = 1234. TP5 = 2.50 TP6= 4.75 \n"), std::string::npos);
}

}  // namespace
