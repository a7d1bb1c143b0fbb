/*
 * Finds the candidate list in the search program's console output by its marker line, and later
 * splits the one chosen line into a station name and the state code at its end.
 */
#include "desktop/climate/equivalent/EquivalentStationCandidates.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Files.h"

namespace equivalent_station {

namespace {

// Applies both to the text searched for the marker and to the candidates kept, so a marker beyond
// column 255 is not found.
constexpr std::size_t kLineLimit = 255;
constexpr std::size_t kNameColumns = 42;

bool holdsKeepers(std::string line) {
    std::ranges::transform(line, line.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return line.find("KEEPERS:") != std::string::npos;
}

}  // namespace

std::optional<std::vector<std::string>> readCandidateLines(const std::filesystem::path& output) {
    trov::LineReader in(output);
    if (!in.isOpen()) return std::nullopt;
    std::string line;
    bool found = false;
    while (!found && in.next(line)) found = holdsKeepers(line.substr(0, kLineLimit));
    if (!found) return std::nullopt;
    std::vector<std::string> lines;
    while (lines.size() < kCandidateLines && in.next(line)) lines.push_back(line.substr(0, kLineLimit));
    return lines;
}

std::optional<ChosenStation> chosenStation(std::string_view line) {
    std::string_view text = line.substr(0, std::min(kNameColumns, line.size()));
    const auto last = text.find_last_not_of(" \t");
    if (last == std::string_view::npos) return std::nullopt;
    text = text.substr(0, last + 1);
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.size() < 2) return std::nullopt;
    // With "  AMES IA  " in the name columns the station is "AMES IA" and the code "IA".
    return ChosenStation{std::string(text.substr(text.size() - 2)), std::string(text)};
}

}  // namespace equivalent_station
