/*
 * Reads a station parameter file strictly line by line: name, location, elevation, then the
 * monthly rows. The first line that does not fit ends the reading with a reason, so a caller gets
 * a complete station or none.
 */
#include "StationFile.h"

#include <cstdio>
#include <fstream>

#include "standins/common/StandinSupport.h"

namespace pluvex {

using standin::trimmed;

std::optional<StationFile> readStationFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open station file " + path;
        return std::nullopt;
    }
    StationFile s;
    std::string line;
    if (!std::getline(in, line) || line.size() < 2) {
        error = "no station name line";
        return std::nullopt;
    }
    s.name = trimmed(line.substr(1, std::min<std::size_t>(40, line.size() - 1)));
    float years = 0;
    if (!std::getline(in, line) ||
        std::sscanf(line.c_str(), " LATT=%lf LONG=%lf YEARS=%f", &s.latitude, &s.longitude, &years) != 3) {
        error = "bad location line: " + line;
        return std::nullopt;
    }
    // The year count is read as a real number and its fraction dropped.
    s.years = static_cast<int>(years);
    if (!std::getline(in, line) || std::sscanf(line.c_str(), " ELEVATION =%lf", &s.elevationFeet) != 1) {
        error = "bad elevation line";
        return std::nullopt;
    }
    // Rows are stored by position alone, their labels unchecked, so the file order must match the
    // Row enumeration. The message counts them from 1.
    for (std::size_t r = 0; r < s.rows.size(); ++r) {
        if (!std::getline(in, line) || !standin::readMonthlyRow(line, s.rows[r])) {
            error = "bad monthly row " + std::to_string(r + 1);
            return std::nullopt;
        }
    }
    return s;
}

}  // namespace pluvex
