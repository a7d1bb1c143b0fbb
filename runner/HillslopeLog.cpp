/*
 * Reads the model's console log line by line and stops at the first completion line; a log without
 * one is read to its end.
 */
#include "runner/HillslopeLog.h"

#include <algorithm>
#include <string_view>

#include "platform/core/Files.h"
#include "runner/HillslopeModelRun.h"

namespace hillslope_log {

bool showsCompletion(const std::string& logPath) {
    trov::LineReader log(logPath);
    std::string line;
    while (log.next(line)) {
        // Only a line's first 254 characters take part in the comparison.
        const std::string_view text = std::string_view(line).substr(0, std::min<std::size_t>(line.size(), 254));
        // The model indents its completion line.
        const std::size_t first = text.find_first_not_of(" \t");
        if (first != std::string_view::npos && text.substr(first).starts_with(HillslopeModelRun::kCompletedLine))
            return true;
    }
    return false;
}

}  // namespace hillslope_log
