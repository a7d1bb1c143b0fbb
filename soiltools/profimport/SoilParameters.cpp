/*
 * Estimates the erodibility and conductivity values of one top layer. Conductivity goes through
 * its own helper and is settled first, because it needs a different set of measured values than
 * the three erodibility figures. A figure whose inputs are missing stays at 0.
 */
#include "soiltools/profimport/SoilParameters.h"

#include <cmath>

namespace soiltools {

namespace {

float conductivity(const TopLayer& t, bool& undefined) {
    // Above 40 % clay only the clay content counts: 61 % gives q = 4 and 0.0066 * e^4, about 0.36.
    if (t.clay > 40) {
        const float q = 244.0f / t.clay;  // single precision, as the estimate was fitted
        return static_cast<float>(0.0066 * std::exp(static_cast<double>(q)));
    }
    const double s = t.sand, x = t.cec;
    const double ke = 0.0086 * std::pow(s, static_cast<double>(1.8f)) - 0.265 + 11.46 * std::pow(x, -0.75);
    // Without cation exchange capacity the power term has no finite value.
    if (!std::isfinite(ke)) {
        undefined = true;
        return 0;
    }
    return static_cast<float>(ke);
}

}  // namespace

SoilParameters computeSoilParameters(const TopLayer& t) {
    SoilParameters p;
    if (t.hasClay && t.hasSand && t.hasCec) p.conductivity = conductivity(t, p.conductivityUndefined);
    // Conductivity survives this early return, as organic matter and very fine sand play no part
    // in it.
    if (!(t.hasSand && t.hasVeryFineSand && t.hasOrganic && t.hasClay)) return p;
    const double v = t.veryFineSand, c = t.clay, o = t.organic;
    if (t.sand >= 30) {
        p.interrillErodibility = 2728000.0f + 192100.0f * t.veryFineSand;
        p.rillErodibility = static_cast<float>(0.00197 + 0.0003 * v + 0.03863 * std::exp(-1.84 * o));
        p.criticalShear = static_cast<float>(2.67 + 0.065 * c - 0.058 * v);
    } else {
        p.interrillErodibility = 6054000.0f - 55130.0f * t.clay;
        p.rillErodibility = static_cast<float>(0.0069 + 0.134 * std::exp(-0.2 * c));
        p.criticalShear = 3.5f;
    }
    return p;
}

}  // namespace soiltools
