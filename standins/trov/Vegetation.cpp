/*
 * Estimates plant growth and residue from the day of the year alone. The constructor settles the
 * kind of vegetation, its peak biomass and a rain factor once, and the daily and yield queries
 * only read them, so they can be called in any order.
 */
#include "Vegetation.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

double smoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

Vegetation::Vegetation(const ManagementInput& m, double annualPrecipitation) {
    const int most = std::max({m.annualYears, m.perennialYears, m.rangelandYears, m.fallowYears});
    // Ties go to the kind tested first, so 2 annual and 2 perennial years count as annual. With no
    // years counted the kind stays annual.
    if (most > 0) {
        if (most == m.annualYears)
            kind_ = Kind::Annual;
        else if (most == m.perennialYears)
            kind_ = Kind::Perennial;
        else if (most == m.rangelandYears)
            kind_ = Kind::Rangeland;
        else
            kind_ = Kind::Fallow;
    }
    double ratio = 30;
    if (!m.crops.empty()) {
        ratio = 0;
        for (const Crop& c : m.crops) ratio += c.energyRatio;
        ratio /= static_cast<double>(m.crops.size());
    }
    rainFactor_ = std::clamp(annualPrecipitation / 700.0, 0.1, 1.0);
    const double share = kind_ == Kind::Annual      ? 1.0
                         : kind_ == Kind::Perennial ? 0.6
                         : kind_ == Kind::Rangeland ? 0.3
                                                    : 0.0;
    // With a ratio of 30 and 350 mm of rain, annual crops peak at 0.03 * 30 * 0.5 = 0.45 kg/m2.
    peak_ = 0.03 * ratio * rainFactor_ * share;
}

double Vegetation::yieldOf(double energyRatio, double factor) const {
    // The kind's share is left out here, unlike in the peak: ratio 30, factor 1 and full rain give
    // 0.405 kg/m2.
    return 0.45 * 0.03 * energyRatio * factor * rainFactor_;
}

PlantDay Vegetation::on(int dayOfYear) const {
    PlantDay p;
    if (kind_ == Kind::Fallow) {
        p.flatResidue = 0.05;
        return p;
    }
    if (kind_ == Kind::Annual) {
        const bool growing = dayOfYear >= 130 && dayOfYear < 280;
        p.biomass = growing ? peak_ * smoothStep((dayOfYear - 130) / 120.0) : 0.0;
        p.canopyHeight = 2.0 * (peak_ > 0 ? p.biomass / peak_ : 0.0);
        // After the harvest the crop lies as residue and decays until the next season.
        const int since = dayOfYear >= 280 ? dayOfYear - 280 : dayOfYear + 85;
        p.flatResidue = growing ? 0.1 * peak_ : 0.5 * peak_ * std::exp(-since / 150.0);
        p.standingResidue = growing ? 0.0 : 0.2 * peak_ * std::exp(-since / 60.0);
    } else {
        // Zero up to day 80, 1 at day 190 and back to zero from day 300.
        const double season = std::sin(std::clamp((dayOfYear - 80) / 220.0, 0.0, 1.0) * 3.14159265);
        p.biomass = peak_ * (0.2 + 0.8 * season);
        p.canopyHeight = (kind_ == Kind::Perennial ? 0.6 : 0.3) * (0.3 + 0.7 * season);
        p.flatResidue = 0.3 * peak_;
        p.standingResidue = 0.2 * peak_ * (1 - season);
    }
    p.canopyCover = 1 - std::exp(-3.0 * p.biomass);
    p.leafAreaIndex = 4.0 * p.biomass;
    p.rootMass = 0.3 * p.biomass + 0.05 * peak_;
    return p;
}

}  // namespace standin
