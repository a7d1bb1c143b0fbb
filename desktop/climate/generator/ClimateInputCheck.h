#pragma once
// The checks of the climate dialog's values for the chosen climate type before
// a climate file is generated: the storm date, amount, duration, time to peak
// and intensity, or the years of a continuous climate.

#include <optional>
#include <string>

#include "desktop/climate/generator/ClimateFields.h"

struct ClimateRefusal {
    std::string text;  // empty: refused without a message
    int control = 0;   // the edit that takes the focus
};

// Nothing when the values may be used.
std::optional<ClimateRefusal> checkClimateInput(const ClimateFields& fields);

// The storm amount as the dialog reads it ("%f" of the text, 0 when unreadable).
float stormAmountOf(const std::string& text);
