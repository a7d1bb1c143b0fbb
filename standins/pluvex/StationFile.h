#pragma once
// What the stand-in reads of a station parameter file: the name line, the
// location and the thirteen monthly rows.

#include <array>
#include <optional>
#include <string>

namespace pluvex {

using Monthly = std::array<double, 12>;

struct StationFile {
    std::string name;  // the name line's text, state code included ("FERNHALL RIDGE IN")
    double latitude = 0, longitude = 0, elevationFeet = 0;
    int years = 0;
    // Rows in file order: mean P, s dev P, skew P, P(W/W), P(W/D), tmax av, tmin av,
    // sd tmax, sd tmin, sol.rad, sd sol, mx .5 P, dew pt.
    std::array<Monthly, 13> rows{};
    const Monthly& row(int r) const { return rows[static_cast<std::size_t>(r)]; }
};

enum Row { MeanP = 0, SdP, SkewP, PWW, PWD, TmaxAv, TminAv, SdTmax, SdTmin, SolRad, SdSol, Mx5P, DewPt };

// Nothing, with the reason in `error`, when the file cannot be read as a station file.
std::optional<StationFile> readStationFile(const std::string& path, std::string& error);

}  // namespace pluvex
