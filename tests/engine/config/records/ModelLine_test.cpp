/*
 * Compares what model_line::write puts into a stream with printf's text for the same values, first
 * number by number, then for a line joined from many pieces.
 */
#include "engine/config/records/ModelLine.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>

namespace {

// The longest number passed here is the largest float: 39 digits, a point and six decimals make 46
// characters, well within the array.
std::string printed(double value, int precision) {
    std::array<char, 512> text{};
    std::snprintf(text.data(), text.size(), "%.*f", precision, value);
    return text.data();
}

}  // namespace

// The lines must be what printf wrote before, byte for byte: the model reads them.
TEST(ModelLine, FixedValuesAreWhatPrintfWrites) {
    // Signs must survive rounding: -0.00005 at three decimals is "-0.000", as is -0.0.
    const double values[] = {0.0,     -0.0,     0.5,    0.125,  2.5,      1e-7,  -3.999995, 123456.789,
                             0.00005, -0.00005, 1e30,   -1e38,  double(0.7f), double(std::numeric_limits<float>::max()),
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (double v : values)
        for (int precision : {3, 4, 5, 6}) {
            std::ostringstream out;
            model_line::write(out, model_line::Fixed{v, precision});
            EXPECT_EQ(out.str(), printed(v, precision)) << v << " at " << precision;
        }
}

TEST(ModelLine, PiecesJoinAsTheFormatWouldAndLongLinesStayWhole) {
    std::ostringstream out;
    const float values[] = {1.0f, -2.5f, 0.333333f};
    model_line::write(out, -7, "  # a <", std::string("key"), ">\n", model_line::FixedList{values, 4}, "\n",
                      std::numeric_limits<int>::min(), " ", model_line::Fixed{1e300, 1}, "|", std::string(600, 'x'));
    std::array<char, 2048> expected{};
    // 1e300 alone takes 303 characters and the x's 600 more, so the line is far longer than
    // ordinary ones and must not be cut.
    std::snprintf(expected.data(), expected.size(), "%d  # a <%s>\n%.4f %.4f %.4f\n%d %.1f|%s", -7, "key", 1.0, -2.5,
                  double(0.333333f), std::numeric_limits<int>::min(), 1e300, std::string(600, 'x').c_str());
    EXPECT_EQ(out.str(), expected.data());
}
