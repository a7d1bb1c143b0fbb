/*
 * Turns free text into one file or folder name, for example " A/B " into "A_B".
 */
#include "soiltools/profimport/PathPart.h"

#include <string_view>

namespace soiltools {

std::string cleanPathPart(std::string_view text) {
    constexpr std::string_view refused = "/\\:*?\"<>|";
    std::string part;
    for (const char c : text) {
        // Through unsigned char, bytes from 0x80 up, as in UTF-8, stay; as negative chars they
        // would count as control characters.
        const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        part.push_back(control || refused.find(c) != std::string_view::npos ? '_' : c);
    }
    const auto first = part.find_first_not_of(' ');
    if (first == std::string::npos) return "_";
    part = part.substr(first, part.find_last_not_of(' ') - first + 1);
    if (part == "." || part == "..") return "_";
    return part;
}

}  // namespace soiltools
