#pragma once
// What the stand-in reads of the model inputs: only the numbers its estimate
// needs, read tolerantly (a missing or odd input falls back to a plain default
// and the run says so on the console).

#include <string>
#include <vector>

namespace standin {

// The slope input "p%d.slp": per overland flow element (OFE) its length and
// steepness points at relative distances 0 to 1.
struct SlopeOfe {
    double length = 0;
    std::vector<std::pair<double, double>> points;  // relative distance, steepness (m/m)
};

struct SlopeInput {
    bool read = false;
    double width = 1;
    std::vector<SlopeOfe> ofes;
    double totalLength() const;
    // Steepness at a distance down the whole profile.
    double steepnessAt(double distance) const;
    // The element (0-based) a distance lies in.
    std::size_t ofeAt(double distance) const;
};

// The soil input "p%d.sol": per OFE the rill erodibility (s/m) and the
// effective hydraulic conductivity (mm/h).
struct SoilOfe {
    std::string name;
    double rillErodibility = 0.008;
    double conductivity = 5;
    double criticalShear = 3.5;
};

struct SoilInput {
    bool read = false;
    std::vector<SoilOfe> ofes;
    const SoilOfe& forOfe(std::size_t i) const;
};

// One day of the climate input.
struct ClimateDay {
    int day = 1, month = 1, year = 1;
    double precipitation = 0;  // mm
    double duration = 2;       // h
    double tmax = 15, tmin = 5;
};

struct ClimateInput {
    bool read = false;
    int mode = 1;                              // 1 continuous, 2 single storm
    std::vector<double> monthlyPrecipitation;  // 12 observed means, mm
    std::vector<ClimateDay> days;
};

// The management input "p%d.man": the crops of its plant section and the kinds
// of its yearly scenarios.
struct Crop {
    std::string key;
    double energyRatio = 30;  // BEINP, kg/MJ
};

struct ManagementInput {
    bool read = false;
    std::vector<Crop> crops;
    int annualYears = 0, perennialYears = 0, fallowYears = 0, rangelandYears = 0;
};

SlopeInput readSlope(const std::string& path);
SoilInput readSoil(const std::string& path);
ClimateInput readClimate(const std::string& path);
ManagementInput readManagement(const std::string& path);

}  // namespace standin
