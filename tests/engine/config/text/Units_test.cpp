/*
 * Checks the unit conversions against known factors, then against each other. One general function
 * takes a value, the system it is in, a quantity number and the system wanted, where 0 is metric
 * and 1 is not; small helpers convert single quantities for display or input. Later tests hold the
 * two kinds to the same results and convert values there and back.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/config/text/Units.h"

namespace {

// A tolerance of 0 asks for exactly the float written in the table, so a change of factor or of
// rounding shows up; the other rows allow for a result that is computed in steps.
TEST(UnitsTest, KnownValues) {
    const struct {
        float got;
        float want;
        float tolerance;
    } cases[] = {
        {convertUnits(1.0f, 0, 1, 1), 4.4609f, 1e-4f},        // kg/m2 to t/ac
        {convertUnits(1.0f, 1, 1, 0), 0.22417f, 1e-5f},       // t/ac to kg/m2
        {convertUnits(1.0f, 0, 2, 1), 0.44609f, 1e-5f},       // t/ha to t/ac
        {convertUnits(1.0f, 1, 2, 0), 2.24168f, 1e-5f},       // t/ac to t/ha
        {convertUnits(1.0f, 1, 3, 0), 25.4f, 0.0f},           // in to mm
        {convertUnits(1.0f, 1, 0, 0), 0.3048f, 0.0f},         // ft to m
        {convertUnits(1.0f, 0, 0, 1), 3.28084f, 1e-5f},       // m to ft
        {convertUnits(1.0f, 0, 4, 1), 39.37008f, 1e-4f},      // m to in
        {convertUnits(1.0f, 1, 6, 0), 47.88028f, 0.0f},       // lb/ft2 to Pa
        {convertUnits(1.0f, 0, 8, 1), 1.1023f, 0.0f},         // tonnes to short tons
        {convertUnits(2.5f, 1, 8, 0), 2.5f, 0.0f},            // unchanged towards metric
        {convertUnits(2.5f, 1, 9, 0), 2.5f, 0.0f},            // unknown quantity
        {haForDisplay(1.0f, false), 2.47f, 0.0f},
        {haForDisplay(1.0f, true), 1.0f, 0.0f},
        {kgForDisplay(1.0f, false), 2.2046f, 0.0f},
        {kgToTonsForDisplay(1000.0f, false), 1.1023f, 0.0f},
        {m3ForDisplay(0.0283f, false), 1.0f, 1e-6f},
        {m2ForDisplay(1.0f, false), 10.764f, 0.0f},
        {lbInputToKg(1.0f, false), 0.4536f, 0.0f},
        {lbInputToKg(1.0f, true), 1.0f, 0.0f},
        {ft2InputToM2(1.0f, false), 0.0929f, 0.0f},
        {ft3ToM3(1.0f), 0.0283f, 0.0f},
        {tonsToTonnes(1.0f), 0.9072f, 0.0f},
        {tonnesToTons(1.0f), 1.1022928f, 0.0f},
    };
    // The index printed on failure counts the table's rows from 0.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_NEAR(cases[i].got, cases[i].want, cases[i].tolerance) << i;
}

// Quantity 9 is unknown and still has to hand the value back.
TEST(UnitsTest, EqualSystemsReturnTheValueBitForBit) {
    for (float v : {0.1f, -3.75f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min()})
        for (int q = 0; q <= 9; ++q) {
            // The bits are compared because a NaN is not equal to itself, so a plain comparison
            // would fail even when the value came back untouched.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(convertUnits(v, 1, q, 1)), std::bit_cast<std::uint32_t>(v));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(convertUnits(v, 0, q, 0)), std::bit_cast<std::uint32_t>(v));
        }
}

// Quantity 8 is left out because it converts in one direction only: 1 becomes 1.1023 away from
// metric, and the way back leaves that unchanged.
TEST(UnitsTest, ConversionsThereAndBackComeCloseToTheValue) {
    for (int q = 0; q <= 7; ++q)
        for (float v : {0.001f, 1.0f, 123.456f}) {
            float back = convertUnits(convertUnits(v, 0, q, 1), 1, q, 0);
            // The tolerance grows with the value, 0.2 percent of it, which is about 0.25 at
            // 123.456.
            EXPECT_NEAR(back, v, v * 2e-3f) << "quantity " << q << " value " << v;
        }
}

// Compared for equality, not closeness: the general function and the display helpers must round
// alike, or the same rate could show differently in two places.
TEST(UnitsTest, AreaRatesShareTheirSinglePrecisionSteps) {
    for (float v : {0.3f, 7.77f, 12345.678f}) {
        EXPECT_EQ(convertUnits(v, 0, 1, 1), kgPerM2ForDisplay(v, false));
        EXPECT_EQ(convertUnits(v, 0, 2, 1), tPerHaForDisplay(v, false));
        EXPECT_EQ(kgPerM2ForDisplay(v, true), v);
    }
    EXPECT_EQ(convertFeetToMeters(convertMetersToFeet(1.0f)), 1.0f);
}

}  // namespace
