#pragma once
// Damaged copies of watershed files for the tests of reading them: a text with
// one part replaced, and bytes that are no text at all.

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace watershed_test {

// The text with the first `from` replaced; a `from` that is not there fails the test.
inline std::string replacedOnce(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The same bytes for the same seed.
inline std::string randomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes;
    for (size_t i = 0; i < count; ++i) bytes += static_cast<char>(random() & 0xFF);
    return bytes;
}

}  // namespace watershed_test
