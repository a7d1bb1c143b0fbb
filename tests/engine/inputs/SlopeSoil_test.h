#pragma once
// Helpers of the slope and soil file tests.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace slope_soil_test {

// A fixture file under tests/fixtures/<folder>.
inline std::string fixturePath(std::string_view folder, std::string_view name) {
    return std::string(TROV_FIXTURES_DIR) + "/" + std::string(folder) + "/" + std::string(name);
}

// The lines of a written file without its time stamp line (the one starting with the tag).
inline std::vector<std::string> linesWithoutTimestamp(const std::string& text, std::string_view timestampTag) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with(timestampTag)) lines.push_back(line);
    return lines;
}

}  // namespace slope_soil_test
