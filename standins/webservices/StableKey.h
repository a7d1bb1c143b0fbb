#pragma once
// Keys and picks derived from the request, so that equal requests get equal
// answers and different ones differ.

#include <cstdint>
#include <string>
#include <string_view>

namespace webstub {

// Six decimal digits (100000 to 999999) from a text and a number.
inline std::uint32_t stableKey(std::string_view text, int k) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : std::string(text) + "#" + std::to_string(k)) {
        h ^= c;
        h *= 16777619u;
    }
    return 100000u + h % 900000u;
}

}  // namespace webstub
