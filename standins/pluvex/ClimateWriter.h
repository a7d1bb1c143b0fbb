#pragma once
// Writes a climate file in the layout the desktop and the model read: 15 header
// lines (version, mode, station, location with the simulated years as sixth
// value, observed monthly means, column heads) and one line of 13 fields a day.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "StationFile.h"

namespace pluvex {

struct Header {
    std::string version;  // "5.3" or "4.3"
    int mode = 1;         // 1 continuous, 2 single storm
    int seed = 0;
    int interpolation = 0;
    int beginYear = 1;
    int years = 1;
    int observedYears = 0;
};

struct Storm {
    int month = 6, day = 1, year = 1;
    double amountInches = 0, durationHours = 0, timeToPeak = 0, peakInchesPerHour = 0;
};

struct ObservedDay {
    int day = 1, month = 1, year = 1;
    double precipHundredths = 0, tmaxF = -999, tminF = -999;
};

// Deterministic numbers from the seed and the station's name.
class Random {
public:
    Random(int seed, const std::string& name);
    double uniform();   // (0, 1)
    double normal();    // mean 0, deviation 1
private:
    std::uint64_t state_;
};

void writeHeader(std::ostream& out, const StationFile& station, const Header& header);
void writeContinuous(std::ostream& out, const StationFile& station, const Header& header);
void writeStorm(std::ostream& out, const StationFile& station, const Header& header, const Storm& storm);
void writeObserved(std::ostream& out, const StationFile& station, const Header& header,
                   const std::vector<ObservedDay>& days);

}  // namespace pluvex
