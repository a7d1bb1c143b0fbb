#include "desktop/hillslope/run/RunLogScan.h"

#include <cctype>
#include <charconv>

#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"

namespace run_log {

namespace {

constexpr std::string_view kYearLabel = "SIMULATION YEAR =";
// The old reader took at most this many characters of a line at a time.
constexpr std::size_t kScanWidth = 254;

}  // namespace

std::optional<int> simulationYear(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    line.remove_prefix(first);
    if (line.size() < kYearLabel.size() || !startsWithIgnoringCase(line, kYearLabel)) return std::nullopt;
    // The number is read from one character after the label on.
    std::size_t at = kYearLabel.size() + 1;
    // A line that ends at the label holds no number; nothing beyond its end is read.
    if (at > line.size()) return std::nullopt;
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    if (at < line.size() && line[at] == '+') ++at;
    int year = 0;
    const auto [end, ec] = std::from_chars(line.data() + at, line.data() + line.size(), year);
    if (ec != std::errc() || end == line.data() + at) return std::nullopt;
    return year;
}

LogScan scanConsoleLog(const std::string& path) {
    LogScan scan;
    trov::LineReader log(path);
    if (!log.isOpen()) return scan;
    scan.opened = true;
    std::string line;
    while (log.next(line)) {
        const std::string_view text = std::string_view(line).substr(0, std::min(line.size(), kScanWidth));
        if (text.find("ERROR") != std::string_view::npos || text.find("Lahey Language") != std::string_view::npos)
            scan.errorsFound = true;
        else if (text.starts_with(kCompletedLine))
            scan.completed = true;
    }
    return scan;
}

bool LogFollower::open() {
    if (in_.is_open()) return true;
    in_.open(path_, std::ios::binary);
    return in_.is_open();
}

std::string LogFollower::readNew(bool withPartialLine) {
    if (!in_.is_open()) return {};
    std::string text = std::move(partial_);
    partial_.clear();
    char buffer[4096];
    for (;;) {
        in_.read(buffer, sizeof buffer);
        const std::streamsize n = in_.gcount();
        if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
        if (!in_) break;
    }
    // At the end of what was written so far: the next read goes on from here.
    in_.clear();
    if (withPartialLine) return text;
    const std::size_t end = text.rfind('\n');
    if (end == std::string::npos) {
        partial_ = std::move(text);
        return {};
    }
    partial_ = text.substr(end + 1);
    text.resize(end + 1);
    return text;
}

std::optional<int> LogFollower::latestYear() {
    std::optional<int> year;
    const std::string text = readNew();
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (auto y = simulationYear(line)) year = y;
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return year;
}

}  // namespace run_log
