#pragma once
// What the similar-station search reports: the candidate lines after the
// "KEEPERS:" line of the search program's console output, and the station a
// chosen line names (its text and the two-letter state code it ends in).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace equivalent_station {

inline constexpr std::size_t kCandidateLines = 15;

// The lines after the first line holding "KEEPERS:" (letter case ignored), at
// most 15; none when the file cannot be read or has no such line.
std::optional<std::vector<std::string>> readCandidateLines(const std::filesystem::path& output);

struct ChosenStation {
    std::string stateCode;  // the line's last two characters
    std::string station;    // the line without leading and trailing blanks and tabs
};
// The line cut to its 42 name columns; none when fewer than two characters are left.
std::optional<ChosenStation> chosenStation(std::string_view line);

}  // namespace equivalent_station
