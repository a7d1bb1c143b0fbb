#pragma once
// What the climate web service is asked for: a county of a state or a point,
// a number of years and whether the service applies GRIDNORM adjustments.

#include <string>

struct ClimateWebChoice {
    enum class Mode { County, LatLong };
    Mode mode = Mode::County;
    std::string state;   // the state list's text
    std::string county;  // the county list's text
    double latitude = 0;
    double longitude = 0;
    int years = 100;
    bool gridnorm = false;
};
