#pragma once
// The model's console log of a hillslope run ("p%d.err"): the year lines the
// progress follows while the model runs, and the error markers and the
// completion line read once it has ended.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace run_log {

inline constexpr std::string_view kCompletedLine = "TROV COMPLETED HILLSLOPE SIMULATION SUCCESSFULLY";

// The year of a "SIMULATION YEAR = n" line (blanks before the label, the
// label in any case); nothing for any other line or an unreadable number.
std::optional<int> simulationYear(std::string_view line);

struct LogScan {
    bool opened = false;
    bool errorsFound = false;  // a line holds "ERROR" or "Lahey Language"
    bool completed = false;    // a line begins with the completion line
};
LogScan scanConsoleLog(const std::string& path);

// Follows a log that the model is still writing: it opens once it exists and
// each read takes the lines that arrived since the last one. A line not yet
// ended waits for its end.
class LogFollower {
public:
    explicit LogFollower(std::string path) : path_(std::move(path)) {}
    bool isOpen() const { return in_.is_open(); }
    // False while the log cannot be opened (this pass reads nothing, as the
    // first pass after it opened).
    bool open();
    // The text that arrived since the last read; with ended lines only unless
    // the partial tail is asked for too.
    std::string readNew(bool withPartialLine = false);
    // The last year line among the lines that arrived; nothing when none.
    std::optional<int> latestYear();

private:
    std::string path_;
    std::ifstream in_;
    std::string partial_;
};

}  // namespace run_log
