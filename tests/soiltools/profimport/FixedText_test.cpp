#include "soiltools/profimport/FixedText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "platform/core/Format.h"

namespace {

std::string fixed(float value, int precision, std::size_t width = 0) {
    std::string text = "|";
    soiltools::appendFixed(text, value, precision, width);
    return text;
}

std::string printed(float value, int precision, std::size_t width = 0) {
    return "|" + trov::strprintf("%*.*f", static_cast<int>(width), precision, static_cast<double>(value));
}

// The soil file's numbers are compared with printf's: ties, signs, widths that
// are too small, values printf writes by its own long way.
TEST(FixedText, WritesWhatPrintfWrites) {
    EXPECT_EQ(fixed(200.0f, 3, 10), "|   200.000");
    EXPECT_EQ(fixed(0.0625f, 3), "|0.062") << "a tie goes to the even digit";
    EXPECT_EQ(fixed(0.1875f, 3), "|0.188");
    EXPECT_EQ(fixed(-0.0001f, 4), "|-0.0001");
    EXPECT_EQ(fixed(-0.00001f, 4), "|-0.0000") << "a negative value keeps its sign at zero";
    const float cases[] = {0.0f, -0.0f, 0.75f, 0.0036f, 5131409.0f, 0.00005f, 0.00015f, 1e-30f, 123456789.0f,
                           9.9999995f, -12.5f, 3.4e38f, std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), std::nanf("")};
    for (const float v : cases)
        for (const int precision : {0, 3, 4})
            for (const std::size_t width : {std::size_t{0}, std::size_t{10}})
                EXPECT_EQ(fixed(v, precision, width), printed(v, precision, width))
                    << v << " precision " << precision << " width " << width;
}

TEST(FixedText, AgreesWithPrintfOverManyValues) {
    std::mt19937 random(69);
    std::uniform_int_distribution<std::uint32_t> bits;
    // Halves at the last decimal kept: 1/16 and 1/32 steps hold ties at 3 and 4 decimals.
    for (int k = -4000; k <= 4000; ++k)
        for (const float v : {static_cast<float>(k) / 16, static_cast<float>(k) / 32})
            for (const int precision : {3, 4}) ASSERT_EQ(fixed(v, precision), printed(v, precision)) << v;
    for (int i = 0; i < 200000; ++i) {
        // Any bit pattern of a float with an exponent from about 1e-6 to 1e12.
        const std::uint32_t pattern = (bits(random) & 0x807FFFFFu) | ((107u + bits(random) % 40u) << 23);
        float v = 0;
        std::memcpy(&v, &pattern, sizeof v);
        for (const int precision : {3, 4}) {
            ASSERT_EQ(fixed(v, precision, 10), printed(v, precision, 10)) << v;
        }
    }
}

}  // namespace
