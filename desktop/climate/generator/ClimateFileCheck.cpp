/*
 * Judges a freshly written climate file by counting its day lines and comparing them with what its
 * own header promises, while breakpoint files are left to the engine's reader.
 */
#include "desktop/climate/generator/ClimateFileCheck.h"

#include "engine/config/text/TextScanner.h"
#include "engine/inputs/BreakpointClimate.h"
#include "platform/core/Files.h"

namespace {

constexpr int kHeaderLines = 15;
constexpr long long kDaysPerYear = 365;

}  // namespace

bool isCompleteClimateFile(const std::string& path) {
    trov::LineReader in(path);
    if (!in.isOpen()) return false;
    std::string line;
    int mode = 0;
    int years = 0;
    long long days = 0;
    while (in.next(line)) {
        const int n = in.lineNumber();
        if (n == 2) scanFormat(line, "%d", {&mode});
        if (n == 5) {
            float lat = 0, lon = 0, elevation = 0;
            int observed = 0, begin = 0;
            scanFormat(line, "%f %f %f %d %d %d", {&lat, &lon, &elevation, &observed, &begin, &years});
        }
        if (n > kHeaderLines && !isBlankOrComment(line)) ++days;
    }
    // A storm (mode 2) needs one day line. A continuous climate of 10 years needs at least 3650,
    // so leap days are not demanded. An unread mode stays 0 and fails.
    if (mode == 2) return days >= 1;
    return mode == 1 && years >= 1 && years <= kMaxClimateYears && days >= years * kDaysPerYear;
}

bool isCompleteBreakpointFile(const std::string& path) {
    const breakpointClimate check(path);
    return check.isOpen() && check.isContinuous() && check.getDayCount() >= 1;
}
