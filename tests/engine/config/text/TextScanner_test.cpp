#include "engine/config/text/TextScanner.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// What the general reader makes of a text that starts with the number: the value's
// bits and the length read, or nothing.
std::optional<std::pair<std::uint32_t, size_t>> generalReading(const std::string& text) {
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc()) return std::nullopt;
    return std::pair{std::bit_cast<std::uint32_t>(value), static_cast<size_t>(end - text.data())};
}

std::optional<std::pair<std::uint32_t, size_t>> scannerReading(const std::string& text) {
    TextScanner scan(text);
    const std::optional<float> value = scan.readFloat();
    if (!value) return std::nullopt;
    return std::pair{std::bit_cast<std::uint32_t>(*value), text.size() - scan.rest().size()};
}

// The value as one of the writers' formats prints it.
std::string textScannerPrinted(int format, double value) {
    char buffer[128];
    switch (format) {
        case 0: std::snprintf(buffer, sizeof buffer, "%f", value); break;
        case 1: std::snprintf(buffer, sizeof buffer, "%.1f", value); break;
        case 2: std::snprintf(buffer, sizeof buffer, "%.2f", value); break;
        case 3: std::snprintf(buffer, sizeof buffer, "%.4f", value); break;
        case 4: std::snprintf(buffer, sizeof buffer, "%.5f", value); break;
        case 5: std::snprintf(buffer, sizeof buffer, "%.9f", value); break;
        case 6: std::snprintf(buffer, sizeof buffer, "%g", value); break;
        default: std::snprintf(buffer, sizeof buffer, "%e", value); break;
    }
    return buffer;
}

}  // namespace

// Every "%f" number reads to the very float the general reader gives, ending where
// it ends: short decimals, long ones, trailing zeros, signs, exponents, what follows.
TEST(TextScanner, FloatsReadAsTheGeneralReaderReadsThem) {
    std::vector<std::string> texts = {
        "0.000000", "-0.000000", "12.500000", "100.000000", "16777216", "16777217", "16777216.5", "0.1",
        "0.0000000001", "0.00000000001", "1.0000000001", "9999999.9", "3.4028235e38", "1e-45", "1.5e2x",
        "1.5E-3,", "2.5e", "7.", ".5", "-.5", "-", ".", "-.", "", "x1", "inf", "nan", "-inf", "0x1p3",
        "00000000000000000001.5", "1.25,2.5", "4 5", "123456.7", "1234567.8", "0.3333333333", "5e+",
        "1.000000000000000000001", "340282350000000000000000000000000000000.0", "1e39",
    };
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> wide(-1e7, 1e7), narrow(-2, 2);
    std::uniform_int_distribution<int> decimals(0, 12), digitsOf(1, 12), digit(0, 9);
    for (int i = 0; i < 20000; ++i) {
        texts.push_back(textScannerPrinted(i % 8, i % 2 ? wide(random) : narrow(random)));
        // Digits with a point anywhere among them, sometimes with zeros after.
        std::string digits;
        const int n = digitsOf(random);
        const int point = std::uniform_int_distribution<int>(0, n)(random);
        for (int d = 0; d < n; ++d) {
            if (d == point) digits += '.';
            digits += static_cast<char>('0' + digit(random));
        }
        if (i % 3 == 0) digits.append(static_cast<size_t>(decimals(random)), '0');
        if (i % 5 == 0) digits.insert(digits.begin(), '-');
        if (i % 7 == 0) digits += i % 2 ? "e3" : ",9";
        texts.push_back(digits);
    }
    for (const std::string& text : texts) EXPECT_EQ(scannerReading(text), generalReading(text)) << '"' << text << '"';
}

// Blanks and a plus sign before a number are passed over as the C readers do.
TEST(TextScanner, BlanksAndAPlusSignBeforeAFloat) {
    const struct {
        const char* text;
        std::optional<float> value;
        const char* rest;
    } cases[] = {
        {" \t 2.5 x", 2.5f, " x"},
        {"+1.25", 1.25f, ""},
        {"+-1.25", std::nullopt, "+-1.25"},
        {"   ", std::nullopt, "   "},
    };
    for (const auto& c : cases) {
        TextScanner scan(c.text);
        EXPECT_EQ(scan.readFloat(), c.value) << c.text;
        EXPECT_EQ(scan.rest(), c.rest) << c.text;
    }
}
