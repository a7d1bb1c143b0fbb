#pragma once
// What the stand-in reads of a station data file "<st><nnnn>st.dat": the name
// after the colon of line 1, the location line 3 and four monthly rows.

#include <array>
#include <optional>
#include <string>

namespace tempra {

using Monthly = std::array<double, 12>;

struct StationData {
    std::string name;
    std::string word;  // line 3's leading word
    double latitude = 0, longitude = 0, elevation = 0;
    int observedYears = 0, number = 0, simulatedYears = 0;
    Monthly maxTemperature{}, minTemperature{}, radiation{}, precipitation{};  // C, C, langleys/day, mm
};

// Nothing, with the reason in `error`, when the file cannot be read as station data.
std::optional<StationData> readStationData(const std::string& path, std::string& error);

}  // namespace tempra
