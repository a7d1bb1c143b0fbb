/*
 * Estimates erosion along a slope and the storms that drive it. The profile is worked out once per
 * unit of erosivity, independent of the weather, while each storm day carries its own runoff and
 * erosivity. The estimate function joins the two: management gives the cover, cover and soil give
 * the profile and the curve number, and the curve number decides which rain days run off. So cover
 * must be known before the profile, and the curve number before the storms.
 */
#include "Estimate.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

constexpr int kProfileSteps = 100;

// Mean of the cover values weighted by years: two annual and two perennial years give (0.5 + 0.06)
// / 4 = 0.14. With no years at all the annual value stands in, which also avoids dividing by zero.
double coverFactor(const ManagementInput& m) {
    const double years = m.annualYears + m.perennialYears + m.fallowYears + m.rangelandYears;
    if (years <= 0) return 0.25;
    return (0.25 * m.annualYears + 0.03 * m.perennialYears + 0.9 * m.fallowYears + 0.06 * m.rangelandYears) / years;
}

// The limits take hold for a rill erodibility below 0.0005 or above 0.0255; 0.01 gives 0.0335.
double erodibility(const SoilOfe& soil) { return std::clamp(0.0035 + 3.0 * soil.rillErodibility, 0.005, 0.08); }

// Steepness is a fraction, rise over run, and an uphill stretch counts as flat. A steepness of
// 0.09 gives about 1.0.
double steepnessFactor(double steepness) {
    const double s = std::sin(std::atan(std::max(0.0, steepness)));
    return 65.41 * s * s + 4.56 * s + 0.065;
}

double lengthExponent(double steepness) {
    if (steepness >= 0.05) return 0.5;
    if (steepness >= 0.035) return 0.4;
    if (steepness >= 0.01) return 0.3;
    return 0.2;
}

// Detachment per unit EI at a distance down the slope, kg/m2: the local rate of the LS product.
double detachmentRate(double distance, double steepness, double k, double cover) {
    const double m = lengthExponent(steepness);
    // The factor m + 1 comes from differentiating x * (x / 22.13)^m, since this is the rate at one
    // point and not the mean over the slope above it. At 22.13 m on a steepness of 0.09 the result
    // is about 1.5.
    const double ls = (m + 1) * std::pow(std::max(distance, 0.01) / 22.13, m) * steepnessFactor(steepness);
    return 0.1 * k * ls * cover;  // t/ha to kg/m2
}

// Walks downslope in equal steps, carrying the load from one to the next. Each point stands at the
// lower end of its step, so the top of the slope has no point of its own.
Profile buildProfile(const SlopeInput& slope, const SoilInput& soil, double cover) {
    Profile p;
    p.length = slope.totalLength();
    p.width = slope.width;
    p.ofeLeavingPerErosivity.assign(slope.ofes.size(), 0.0);
    for (const SlopeOfe& o : slope.ofes) p.ofeLength.push_back(o.length);
    double load = 0;
    double previous = 0;
    double elevation = 0;
    for (int i = 1; i <= kProfileSteps; ++i) {
        ProfilePoint point;
        point.distance = p.length * i / kProfileSteps;
        const double dx = point.distance - previous;
        // Steepness is taken at the middle of the step: on an 80 m slope the first point lies at
        // 0.8 m and uses the steepness at 0.4 m.
        const double steepness = slope.steepnessAt(point.distance - dx / 2);
        point.ofe = slope.ofeAt(point.distance);
        elevation -= steepness * dx;
        point.elevation = elevation;
        const double rate = detachmentRate(point.distance, steepness, erodibility(soil.forOfe(point.ofe)), cover);
        const double capacity = 1.3 * rate * point.distance;
        const double carried = load + rate * dx;
        // Deposition starts where the rate drops, as on a flattening toe. With 10.1 carried, a
        // capacity of 8 and a step of 0.8 m, the point gets -2.625 and 8 goes on. A slope of zero
        // length does not enter this branch, so dx is not zero in the division.
        if (carried > capacity) {
            point.perErosivity = -(carried - capacity) / dx;
            load = capacity;
        } else {
            point.perErosivity = rate;
            load = carried;
        }
        // Overwritten at each point, so the last point within an element leaves the load that
        // passes its lower end. The index must lie within slope.ofes.
        p.ofeLeavingPerErosivity[point.ofe] = load;
        p.points.push_back(point);
        previous = point.distance;
    }
    // The profile is drawn from its top, which lies above the toe by the total drop.
    const double drop = p.points.empty() ? 0 : -p.points.back().elevation;
    // A toe at -5 m gives a drop of 5, which puts the toe at 0.
    for (ProfilePoint& point : p.points) point.elevation += drop;
    p.leavingPerErosivity = load;
    return p;
}

// The SCS curve number method. Curve number 80 gives s = 63.5, so rain up to 12.7 mm yields
// nothing and 50 mm yields about 13.8 mm. The curve number must be above zero.
double runoffOf(double precipitation, double curveNumber) {
    const double s = 25400.0 / curveNumber - 254.0;
    if (precipitation <= 0.2 * s) return 0.0;
    return (precipitation - 0.2 * s) * (precipitation - 0.2 * s) / (precipitation + 0.8 * s);
}

// The rain of each simulated day: the climate's days in order, taken again from
// its start when the run is longer; without daily lines, each month's mean
// falls in four storms.
std::vector<ClimateDay> rainDays(const ClimateInput& climate, int years) {
    std::vector<ClimateDay> out;
    // A single storm run uses the first climate day alone and ignores the years; without days the
    // result is empty.
    if (climate.mode == 2) {
        if (!climate.days.empty()) out.push_back(climate.days.front());
        return out;
    }
    for (int y = 1; y <= years; ++y) {
        const int n = daysInYear(y);
        for (int d = 1; d <= n; ++d) {
            ClimateDay day;
            monthDay(y, d, day.month, day.day);
            day.year = y;
            if (!climate.days.empty()) {
                // The days produced so far serve as the running index, so the climate wraps
                // without regard to year ends. With 365 climate days, day 366 of year 4 takes the
                // first one again and year 5 starts at the second. Month and day come from the
                // simulated calendar.
                const std::size_t index = out.size() % climate.days.size();
                const ClimateDay& c = climate.days[index];
                day.precipitation = c.precipitation;
                day.duration = c.duration;
                day.tmax = c.tmax;
                day.tmin = c.tmin;
            } else {
                const double monthly = climate.monthlyPrecipitation.empty()
                                           ? 80.0
                                           : climate.monthlyPrecipitation[static_cast<std::size_t>(day.month - 1)];
                // A monthly mean of 80 mm falls as 20 mm on each of these four days, which every
                // month has.
                if (day.day == 5 || day.day == 12 || day.day == 19 || day.day == 26) day.precipitation = monthly / 4;
                // Swings between -5 and 25, passing 10 on day 100 and peaking about day 191.
                day.tmax = 10 + 15 * std::sin((d - 100) * 2 * 3.14159265 / 365);
                day.tmin = day.tmax - 10;
            }
            out.push_back(day);
        }
    }
    return out;
}

}  // namespace

int daysInYear(int simulationYear) { return simulationYear % 4 == 0 ? 366 : 365; }

// Day 60 is March 1 in year 1 but February 29 in year 4. The day must lie between 1 and daysInYear
// for the result to be a real date.
void monthDay(int simulationYear, int dayOfYear, int& month, int& day) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int left = dayOfYear;
    for (month = 1; month <= 12; ++month) {
        const int length = lengths[month - 1] + (month == 2 && daysInYear(simulationYear) == 366 ? 1 : 0);
        if (left <= length) break;
        left -= length;
    }
    month = std::min(month, 12);
    day = left;
}

// Splits the profile into detachment and deposition by the sign of each point, with zero counted
// as detachment. Deposition is reported as a positive amount, and each average is taken over its
// own length, not the whole slope.
ProfileStats statsOf(const Profile& p) {
    ProfileStats s;
    double previous = 0, detached = 0, deposited = 0;
    for (const ProfilePoint& point : p.points) {
        const double dx = point.distance - previous;
        previous = point.distance;
        if (point.perErosivity >= 0) {
            s.detachmentLength += dx;
            detached += point.perErosivity * dx;
            // The strict comparison keeps the point furthest upslope when several share the
            // maximum.
            if (point.perErosivity > s.maxDetachment) {
                s.maxDetachment = point.perErosivity;
                s.maxDetachmentAt = point.distance;
            }
        } else {
            s.depositionLength += dx;
            deposited -= point.perErosivity * dx;
            if (-point.perErosivity > s.maxDeposition) {
                s.maxDeposition = -point.perErosivity;
                s.maxDepositionAt = point.distance;
            }
        }
    }
    if (s.detachmentLength > 0) s.averageDetachment = detached / s.detachmentLength;
    if (s.depositionLength > 0) s.averageDeposition = deposited / s.depositionLength;
    return s;
}

// Sums the chosen field over the storms and divides by the years, so 30 over two years gives 15.
// Setting both flags skips every storm.
double Estimate::annual(double StormDay::*field, bool winterOnly, bool skipWinter) const {
    double sum = 0;
    for (const StormDay& s : storms) {
        if ((winterOnly && !s.winter) || (skipWinter && s.winter)) continue;
        sum += s.*field;
    }
    return sum / std::max(1, years);
}

double Estimate::erosivityPerYear() const { return annual(&StormDay::erosivity, false, false); }

Estimate estimate(const SlopeInput& slope, const SoilInput& soil, const ClimateInput& climate,
                  const ManagementInput& management, int years) {
    Estimate e;
    e.years = climate.mode == 2 ? 1 : std::max(1, years);
    e.cover = coverFactor(management);
    e.profile = buildProfile(slope, soil, e.cover);
    double conductivity = 0;
    for (std::size_t i = 0; i < std::max<std::size_t>(1, slope.ofes.size()); ++i)
        conductivity += soil.forOfe(i).conductivity;
    conductivity /= static_cast<double>(std::max<std::size_t>(1, slope.ofes.size()));
    // With cover 0.25 a mean conductivity of 4 gives 74. The upper limit also keeps the storage
    // term in runoffOf above zero.
    e.curveNumber = std::clamp(84.0 - 2.5 * conductivity + 10.0 * (e.cover - 0.25), 55.0, 95.0);
    int dayOfYear = 0;
    int year = 1;
    for (const ClimateDay& d : rainDays(climate, e.years)) {
        if (climate.mode != 2) {
            // Counts days in step with rainDays, which returns whole years in order; both must use
            // daysInYear or the dates drift apart.
            if (++dayOfYear > daysInYear(year)) {
                dayOfYear = 1;
                ++year;
            }
            // Stored before dry days are skipped, so the daily series have an entry for each
            // simulated day. A single storm leaves them empty.
            e.dailyPrecipitation.push_back(d.precipitation);
            e.dailyTmax.push_back(d.tmax);
            e.dailyTmin.push_back(d.tmin);
        }
        if (d.precipitation <= 0) continue;
        StormDay s;
        s.simulationYear = climate.mode == 2 ? 1 : year;
        s.month = d.month;
        s.day = d.day;
        s.dayOfYear = climate.mode == 2 ? 1 : dayOfYear;
        s.precipitation = d.precipitation;
        s.duration = d.duration;
        s.runoff = runoffOf(d.precipitation, e.curveNumber);
        // Rain that does not run off has no erosivity, yet the day is still kept as a storm. A 50
        // mm day with runoff gives about 332.
        s.erosivity = s.runoff > 0 ? 0.29 * std::pow(d.precipitation, 1.8) : 0.0;
        s.winter = d.month == 12 || d.month <= 2;
        e.storms.push_back(s);
    }
    return e;
}

}  // namespace standin
