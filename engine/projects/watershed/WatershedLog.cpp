/*
 * Reads a run's log line by line and stops at the first line that starts, after spaces, with the
 * completion text; a log without such a line gives false.
 */
#include "engine/projects/watershed/WatershedLog.h"

#include <string_view>

#include "platform/core/Files.h"

namespace {

constexpr std::string_view kCompletedLine = "TROV COMPLETED WATERSHED SIMULATION";

}  // namespace

bool watershedLogShowsCompletion(const std::string& logPath) {
    trov::LineReader in(logPath);
    for (std::string line; in.next(line);) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && std::string_view(line).substr(start).starts_with(kCompletedLine))
            return true;
    }
    return false;
}
