// The check of TEMPRA's error listing, apart from its run (a plain reader).
#include "desktop/climate/breakpoint/TempraGenerator.h"

#include <string_view>

#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"

namespace tempra {

std::optional<std::string> firstListingProblem(const std::string& path) {
    trov::LineReader in(path);
    std::string line;
    while (in.next(line)) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        const std::string_view rest = std::string_view(line).substr(start);
        if (startsWithIgnoringCase(rest, "Error") || startsWithIgnoringCase(rest, "Warning")) return line;
    }
    return std::nullopt;
}

}  // namespace tempra
