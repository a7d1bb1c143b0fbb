/*
 * Scans the index line by line and stops at the first matching country code.
 */
#include "desktop/climate/generator/MapDataIndex.h"

#include <algorithm>

#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"

namespace map_index {

bool listsCountry(const std::string& indexPath, std::string_view code) {
    trov::LineReader in(indexPath);
    std::string line;
    while (in.next(line)) {
        // Without a blank or tab find_first_of gives npos, so min keeps two characters.
        const std::string first = line.substr(0, std::min<std::size_t>(2, line.find_first_of(" \t")));
        if (equalsIgnoringCase(first, code)) return true;
    }
    return false;
}

}  // namespace map_index
