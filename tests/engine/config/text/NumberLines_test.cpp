// The number formats of record bodies and model inputs: each gives exactly
// what its C format gives, on values that round in every way.

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

#include "engine/config/text/NumberLines.h"

namespace {

// printf's "%<width>.<precision>f".
std::string numberLinesPrinted(int width, int precision, float value) {
    // The longest finite text here is the lowest float with six decimals: a sign, 39 digits, a
    // point and 6 decimals make 47 characters, so the buffer never cuts one short.
    char text[128];
    // Each star takes an int from the arguments before the value; a width of 0 asks for no
    // padding.
    std::snprintf(text, sizeof text, "%*.*f", width, precision, static_cast<double>(value));
    return text;
}

}  // namespace

// Pairs each format function with the width and precision that snprintf must be given for the same
// text, so a new format needs just one more row.
TEST(NumberLines, EachFormatGivesWhatPrintfGives) {
    struct Format {
        number_lines::FloatFormat format;
        int width;
        int precision;
    };
    const Format formats[] = {{number_lines::formatPlain, 0, 6},
                              {number_lines::formatFixed4, 0, 4},
                              {number_lines::formatFixed5, 0, 5},
                              {number_lines::formatWidth4, 4, 6}};
    // The signs of zeros matter too: -0.0f must print as -0.0000, and so must -0.000049f, which
    // rounds to zero at four decimals but keeps its minus.
    const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 0.125f, 0.00005f, 0.000005f, -0.000049f, 2.5e-5f,
                            0.3f, 0.76f, 0.15f, 123.456789f, 98765.4321f, 1.0e10f, -3.0e38f,
                            std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()};
    for (const Format& f : formats)
        for (float v : values)
            EXPECT_EQ(f.format(v), numberLinesPrinted(f.width, f.precision, v)) << "%" << f.width << "." << f.precision << "f of " << v;
    // Every value that is a tie at the fifth or fourth decimal in binary.
    for (int i = -4000; i <= 4000; ++i) {
        // Division by 1024 is exact in binary, so the ties are real ones: 32/1024 is 0.03125,
        // halfway at the fourth decimal, and 16/1024 is 0.015625, halfway at the fifth.
        const float tie = static_cast<float>(i) / 1024.0f;
        EXPECT_EQ(number_lines::formatFixed4(tie), numberLinesPrinted(0, 4, tie));
        EXPECT_EQ(number_lines::formatFixed5(tie), numberLinesPrinted(0, 5, tie));
    }
}

TEST(NumberLines, JoinsWithSingleBlanks) {
    EXPECT_EQ(number_lines::joinFloats(number_lines::formatFixed4, {1.0f, -0.5f, 2.25f}), "1.0000 -0.5000 2.2500");
    // No values give an empty text, without a stray blank.
    EXPECT_EQ(number_lines::joinFloats(number_lines::formatFixed4, std::span<const float>()), "");
}
