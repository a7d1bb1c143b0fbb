/*
 * Writes one row for each simulated day and element after a header that names the columns. The
 * storms are first indexed by simulated day, so the day loop can look up runoff and erosivity
 * directly; a running water store and the day's vegetation supply most of the other columns.
 * Values meet their names, widths and precisions by position alone, so the value lists here and
 * the variable lists must change together. Days have to be taken in order, because the water store
 * carries over from one day to the next.
 */
#include "GraphOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "Vegetation.h"

namespace standin {

namespace {

struct CloseFile {
    // The unique_ptr does not call its deleter for a null pointer, so fclose only receives a file
    // that was opened.
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Appends a number in its column, kept within what the width can show.
void put(std::string& line, const GraphVariable& v, double value) {
    // Width 7 with precision 2 leaves 4 digits: step 0.01, top 9999.99, bottom -999.99. Width 5
    // with precision 3 leaves a single digit, so the bottom is 0 and negative values are shown as
    // 0.
    const int whole = v.width - v.precision - (v.precision > 0 ? 1 : 0);  // digits before the point
    const double step = std::pow(10.0, -v.precision);
    const double top = std::pow(10.0, whole) - step;
    // A minus sign takes one of those digits; "-0." needs at least one left.
    const double bottom = whole >= 2 ? -(std::pow(10.0, whole - 1) - step) : 0.0;
    // This has to come before the clamp: NaN compares false with both bounds and would pass
    // through it into the column.
    if (!std::isfinite(value)) value = 0;
    value = std::clamp(value, bottom, top);
    char text[64];
    std::snprintf(text, sizeof text, " %*.*f", v.width, v.precision, value);
    line += text;
}

// The water of the root zone, shared by every element: rain less runoff fills
// it, evapotranspiration empties it, and what passes 200 mm percolates.
struct Bucket {
    double water = 100;
    // The latest day's amounts, replaced by each call of day(), while water accumulates over the
    // run.
    double evapotranspiration = 0, percolation = 0;
    // Call once per simulated day, not per element, or the same rain would be counted again.
    // Percolation goes first, so the demand draws on at most 200 mm. From 190 mm, rain 30 and
    // runoff 5 give 215; 15 percolate, and a demand of 4 leaves 196.
    void day(double rain, double runoff, double demand) {
        water += rain - runoff;
        percolation = std::max(0.0, water - 200.0);
        water -= percolation;
        evapotranspiration = std::min(water, demand);
        water -= evapotranspiration;
    }
};

}  // namespace

bool writeGraphOutput(const std::string& path, const Estimate& e, const ManagementInput& management) {
    std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "w"));
    if (!file) return false;
    const auto& hill = hillslopeGraphVariables();
    const auto& element = elementGraphVariables();
    // A profile without element lengths still gets one row per day, with the whole profile's
    // length in it.
    const std::size_t ofes = std::max<std::size_t>(1, e.profile.ofeLength.size());
    std::string text = "# TROV daily graphics output (stand-in model: values from a simple estimate)\n#\n";
    text += " Model TrovVersion 2024.500\n";
    text += " Run NumYears " + std::to_string(e.years) + "\n";
    text += " Run NumOFEs " + std::to_string(ofes) + "\n";
    text += " Hillslope HillVarNames[" + std::to_string(hill.size()) + "]\n";
    for (const auto& v : hill) text += "{" + v.name + "}\n";
    text += " Element OFEVarNames[" + std::to_string(element.size()) + "]\n";
    for (const auto& v : element) text += "{" + v.name + "}\n";
    std::fputs(text.c_str(), file.get());

    const std::size_t days = e.dailyPrecipitation.size();
    // Holds the index into e.storms for each simulated day, -1 where there was no rain event.
    std::vector<int> stormOfDay(days, -1);
    {
        std::size_t index = 0;
        // start counts the days before year y. The inner loop stops at the first storm of another
        // year, so the storms must be ordered by year.
        for (int y = 1, start = 0; y <= e.years; start += daysInYear(y), ++y)
            for (; index < e.storms.size() && e.storms[index].simulationYear == y; ++index) {
                // dayOfYear counts from 1 and the index from 0: after a first year of 365 days,
                // day 1 of year 2 gives 365 + 1 - 1 = 365.
                const auto day = static_cast<std::size_t>(start + e.storms[index].dayOfYear - 1);
                if (day < days) stormOfDay[day] = static_cast<int>(index);
            }
    }
    const ProfileStats stats = statsOf(e.profile);
    const Vegetation plants(management, e.annual(&StormDay::precipitation, false, false));
    Bucket bucket;
    std::string line;
    std::size_t d = 0;
    for (int y = 1; y <= e.years && d < days; ++y) {
        // d runs on across the years and also indexes dailyTmax and dailyTmin, which must
        // therefore be as long as dailyPrecipitation.
        for (int doy = 1; doy <= daysInYear(y) && d < days; ++doy, ++d) {
            const StormDay* storm = stormOfDay[d] >= 0 ? &e.storms[static_cast<std::size_t>(stormOfDay[d])] : nullptr;
            const double rain = e.dailyPrecipitation[d];
            const double runoff = storm ? storm->runoff : 0.0;
            const double ei = storm ? storm->erosivity : 0.0;
            // Any nonzero value serves on a day without a storm; it keeps the division for the
            // peak runoff rate defined.
            const double duration = storm ? storm->duration : 1.0;
            const PlantDay plant = plants.on(doy);
            const double tmax = e.dailyTmax[d], tmin = e.dailyTmin[d], tavg = (tmax + tmin) / 2;
            // Demand grows with warmth and canopy: at 20 degrees and a cover of 0.5 it is (1 + 3)
            // x 1 = 4 mm. Below about -6.7 degrees it is 0.
            bucket.day(rain, runoff, std::max(0.0, 1.0 + 0.15 * tavg) * (0.5 + plant.canopyCover));
            const double ground = 1 - std::exp(-4.0 * plant.flatResidue);
            // Evapotranspiration is split three ways, the residue's part being the remainder, so
            // the parts add up. With 4 mm, canopy 0.5 and ground 0.25: 2 mm transpired, 1.5 from
            // soil, 0.5 from residue.
            const double transpiration = bucket.evapotranspiration * plant.canopyCover;
            const double soilEvaporation = (bucket.evapotranspiration - transpiration) * (1 - ground);
            // One value per entry of hillslopeGraphVariables(), in its order; the loop below runs
            // to that list's size. The stats are per unit EI, hence the factor ei, while the
            // positions are in metres and are only blanked to 0 without erosivity.
            const double hillValues[] = {static_cast<double>(doy),
                                         rain,
                                         stats.averageDetachment * ei,
                                         stats.maxDetachment * ei,
                                         ei > 0 ? stats.maxDetachmentAt : 0.0,
                                         stats.averageDeposition * ei,
                                         stats.maxDeposition * ei,
                                         ei > 0 ? stats.maxDepositionAt : 0.0,
                                         e.profile.leavingPerErosivity * ei,
                                         ei > 0 ? 1.2 : 0.0,
                                         runoff,
                                         runoff / duration * 1.5,
                                         storm ? rain / duration : 0.0};
            // The hillslope columns are the same for every element, so they are formatted once per
            // day and copied into each row.
            std::string common;
            for (std::size_t i = 0; i < hill.size(); ++i) put(common, hill[i], hillValues[i]);
            for (std::size_t o = 0; o < ofes; ++o) {
                line = common;
                std::vector<double> v = {rain,
                                         rain,
                                         runoff,
                                         o < e.profile.ofeLength.size() ? e.profile.ofeLength[o] : e.profile.length,
                                         plant.canopyHeight,
                                         plant.canopyCover,
                                         plant.leafAreaIndex,
                                         1 - (1 - 0.5 * plant.canopyCover) * (1 - ground),
                                         ground,
                                         plant.biomass,
                                         0.5 * plant.rootMass,
                                         0.3 * plant.rootMass,
                                         0.2 * plant.rootMass,
                                         0.01,
                                         0.0,
                                         plant.standingResidue,
                                         0.6 * plant.flatResidue,
                                         0.3 * plant.flatResidue,
                                         0.1 * plant.flatResidue,
                                         0.48 * plant.flatResidue,
                                         0.24 * plant.flatResidue,
                                         0.08 * plant.flatResidue,
                                         0.09 * plant.rootMass,
                                         0.06 * plant.rootMass,
                                         0.03 * plant.rootMass,
                                         tavg,
                                         tmax,
                                         tmin,
                                         300 + 250 * std::sin((doy - 80) * 2 * 3.14159265 / 365),
                                         bucket.evapotranspiration,
                                         bucket.percolation,
                                         0.0,
                                         tmin < 0 ? -20 * tmin : 0.0,
                                         tmax < 0 ? 10 * rain : 0.0,
                                         0.0,
                                         tavg,
                                         1.35,
                                         0.49,
                                         4000000,
                                         0.008,
                                         transpiration,
                                         soilEvaporation,
                                         bucket.evapotranspiration - transpiration - soilEvaporation,
                                         bucket.water,
                                         std::min(1.0, bucket.water / 100.0),
                                         0.7 * bucket.water};
                for (int k = 0; k < 10; ++k) v.push_back(0.15 + 0.15 * bucket.water / 200.0 - 0.005 * k);
                // The day's mean temperature fades towards 10 degrees with depth: for 20 degrees,
                // the first layer shows 20 and the tenth 10 + 10 x exp(-1.8), about 11.7.
                for (int k = 0; k < 10; ++k) v.push_back(tavg * std::exp(-0.2 * k) + 10 * (1 - std::exp(-0.2 * k)));
                for (int k = 0; k < 10; ++k) v.push_back(5.0 * std::exp(-0.1 * k));
                const double leaving =
                    o < e.profile.ofeLeavingPerErosivity.size() ? e.profile.ofeLeavingPerErosivity[o] : 0.0;
                // Detachment and deposition are averages over the whole profile, repeated for each
                // element; the sediment leaving is the element's own.
                v.insert(v.end(), {3.5, stats.averageDetachment * ei, leaving * ei, stats.averageDeposition * ei});
                for (std::size_t i = 0; i < element.size() && i < v.size(); ++i) put(line, element[i], v[i]);
                line += '\n';
                std::fputs(line.c_str(), file.get());
            }
        }
    }
    // Flushing here lets a failed write of the buffered rest reach the caller, since the deleter
    // drops the result of fclose.
    return std::fflush(file.get()) == 0;
}

}  // namespace standin
