#pragma once
// The values of the climate dialog, as its data exchange leaves them.

#include <string>

enum class ClimateType { Continuous = 0, ObservedDaily = 1, SingleStorm = 3, Tr55Storm = 4, Breakpoint = 5 };

inline bool isStormType(ClimateType t) { return t == ClimateType::SingleStorm || t == ClimateType::Tr55Storm; }

struct ClimateFields {
    ClimateType type = ClimateType::Continuous;
    bool metric = false;
    std::string first;   // years of simulation, or the storm date "mm/dd/yyyy"
    std::string second;  // beginning year, or the storm amount
    float peakIntensity = 3.0f;  // in/hr or mm/hr
    float timeToPeak = 20.0f;    // percent of the duration
    float duration = 2.0f;       // hours
    int seed = 0;
    bool seedChecked = false;
    int versionIndex = 0;  // 0 "Ver 4.3", else version 5
    int interpolation = 0; // 0 None, 1 Linear, 2 Fourier, 3 Monthly Means
    bool version5() const { return versionIndex != 0; }
};
