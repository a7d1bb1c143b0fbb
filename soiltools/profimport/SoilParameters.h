#pragma once
// The erodibility and conductivity estimates of a soil file made from the top
// layer of a survey component. Values are single-precision, as in the files.

#include <string>

namespace soiltools {

struct TopLayer {
    float sand = 0, veryFineSand = 0, clay = 0, organic = 0, cec = 0;  // %, cec in meq/100 g
    // Which of the values came from the export.
    bool hasSand = false, hasVeryFineSand = false, hasClay = false, hasOrganic = false, hasCec = false;
};

struct SoilParameters {
    float interrillErodibility = 0;  // Ki
    float rillErodibility = 0;       // Kr
    float criticalShear = 0;         // Tc
    float conductivity = 0;          // Ke
    // Ke had no finite value (no cation exchange capacity) and was set to 0.
    bool conductivityUndefined = false;
};

SoilParameters computeSoilParameters(const TopLayer& top);

}  // namespace soiltools
