/*
 * Fixes the exact text a soil writes to a stream, in the full form of dump and in the shorter form
 * for channels. Fixtures of three layouts are read and printed, and the channel calls vary the
 * erodibility and shear arguments to show when they replace the soil's own values.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "SlopeSoil_test.h"
#include "engine/inputs/Soil.h"

namespace {

std::string soilWriterFixture(const std::string& name) { return slope_soil_test::fixturePath("soils", name); }

TEST(SoilWriter, DumpWritesTheBodyAfterTheHeader) {
    soil s(soilWriterFixture("v2006_2.sol"));
    std::ostringstream out;
    s.dump(out);
    EXPECT_EQ(out.str(),
              "'Sandy test'\t\t'sandy loam'\t2 \t0.2300 \t0.7500 \t4600000.0000 \t0.0080 \t3.5000 \t12.0000\n"
              "\t200.000 \t65.000 \t10.000 \t1.500 \t8.000 \t5.000\n"
              "\t800.000 \t60.000 \t15.000 \t0.500 \t6.000 \t10.000\n"
              "1 3 1.000000 0.25\n"
              "180  120  60\n");
}

// The given shear of 0.5 replaces the soil's 3.5. Compared with dump, the restricting line lacks
// its kind (the 3) and no colour line follows.
TEST(SoilWriter, ChannelSoilLinesOfASixValueSoil) {
    soil s(soilWriterFixture("v2006_2.sol"));
    std::ostringstream out;
    s.writeChannelOfe(out, 2006, 0, 0.5f);  // no rill erodibility given: the soil's own
    EXPECT_EQ(out.str(),
              "'Sandy test' 'sandy loam' 2 0.230000 0.750000 4600000.000000 0.008000 0.500000 12.000000\n"
              "   200 65.0 10.0 1.500 8.0 5.0\n"
              "   800 60.0 15.0 0.500 6.0 10.0\n"
              "1 1.000000 0.25\n");
}

// An argument of 0 keeps the soil's value, while 0.02 replaces it. In these layouts the first line
// ends after the shear, and the 7778 layers carry an extra fourth value, the anisotropy.
TEST(SoilWriter, ChannelSoilLinesOfTheLayoutCodes) {
    std::ostringstream ten;
    soil(soilWriterFixture("v7777.sol")).writeChannelOfe(ten, 7777, 0.02f, 0);
    EXPECT_EQ(ten.str(),
              "'Silt test' 'silt loam' 2 0.180000 0.700000 3500000.000000 0.020000 2.500000\n"
              "   210 1.4 25.0 0.300 0.2 40.0 20.000 2.000 15.000 5.000\n"
              "   1000 1.5 5.5 0.280 0.2 35.0 28.000 0.500 12.000 8.000\n");

    std::ostringstream eleven;
    soil(soilWriterFixture("v7778.sol")).writeChannelOfe(eleven, 7778, 0, 0);
    EXPECT_EQ(eleven.str(),
              "'Clay test' 'clay' 2 0.150000 0.650000 2500000.000000 0.004000 4.000000\n"
              "   210 1.4 25.0 10.000 0.300 0.150 40.000 20.000 2.000 15.000 5.000\n"
              "   1000 1.5 5.5 1.000 0.280 0.160 35.000 28.000 0.500 12.000 8.000\n"
              "1 250.000000 0.001\n");
}

}  // namespace
