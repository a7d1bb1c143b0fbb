#pragma once
// The stand-in's erosion estimate: deterministic, simple, and moving the way a
// model's results should (more rain, a steeper or longer slope, a more
// erodible soil or less cover give more runoff and soil loss).
//
// Runoff: the curve-number method, day by day. The curve number falls with
// the soil's conductivity and with cover: CN = 84 - 2.5 Ke + 10 (C - 0.25),
// kept within 55..95; S = 25400 / CN - 254 mm; Q = (P - 0.2 S)^2 / (P + 0.8 S).
//
// Erosion (a USLE-like product, A = EI K LS C per runoff event):
// - EI = 0.29 P^1.8 for a day with runoff (MJ mm / ha h), nothing otherwise;
// - K = 0.0035 + 3 Kr from the soil's rill erodibility, within 0.005..0.08;
// - LS along the profile: the local rate of (x / 22.13)^m S(theta), with
//   S(theta) = 65.41 sin^2 + 4.56 sin + 0.065 and m = 0.2..0.5 by steepness;
// - C from the management: annual crops 0.25, perennials 0.03, rangeland
//   0.06, fallow 0.9, weighted by the years of each kind (0.25 without one).
// The sediment load moves down the profile in 100 steps; where it exceeds the
// transport capacity (1.3 x the local detachment times the distance from the
// top) the excess is deposited, so a flattening toe gathers deposition.

#include <vector>

#include "Inputs.h"

namespace standin {

struct ProfilePoint {
    double distance = 0;      // m from the top
    double elevation = 0;     // m
    double perErosivity = 0;  // net soil loss per unit EI, kg/m2 (negative: deposition)
    std::size_t ofe = 0;
};

struct Profile {
    std::vector<ProfilePoint> points;
    double length = 0;
    double width = 1;
    double leavingPerErosivity = 0;              // sediment leaving per unit EI, kg/m of width
    std::vector<double> ofeLeavingPerErosivity;  // at each element's lower end
    std::vector<double> ofeLength;
};

// The profile's figures per unit EI: averages over the areas of net
// detachment and of net deposition, the extremes and where they lie.
struct ProfileStats {
    double averageDetachment = 0, maxDetachment = 0, maxDetachmentAt = 0;
    double averageDeposition = 0, maxDeposition = 0, maxDepositionAt = 0;  // positive numbers
    double detachmentLength = 0, depositionLength = 0;
};
ProfileStats statsOf(const Profile& profile);

// One simulated day with rain.
struct StormDay {
    int simulationYear = 1;  // from 1
    int dayOfYear = 1;
    int month = 1, day = 1;
    double precipitation = 0;  // mm
    double runoff = 0;         // mm
    double erosivity = 0;      // EI
    double duration = 2;       // h
    bool winter = false;
};

struct Estimate {
    Profile profile;
    double cover = 0.25;  // C factor
    double curveNumber = 80;
    std::vector<StormDay> storms;  // days with rain, in order
    int years = 1;
    // Per simulated day, index from 0 over every year (365 or 366 days), for daily outputs.
    std::vector<double> dailyPrecipitation;
    std::vector<double> dailyTmax, dailyTmin;

    double annual(double StormDay::*field, bool winterOnly, bool skipWinter) const;
    double erosivityPerYear() const;
};

// Days of a simulated year: every fourth is a leap year.
int daysInYear(int simulationYear);
// Month and day of a day of the year.
void monthDay(int simulationYear, int dayOfYear, int& month, int& day);

Estimate estimate(const SlopeInput& slope, const SoilInput& soil, const ClimateInput& climate,
                  const ManagementInput& management, int years);

}  // namespace standin
