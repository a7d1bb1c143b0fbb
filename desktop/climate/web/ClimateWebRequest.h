#pragma once
// The body of the climate service's request: the service envelope with the
// output file, the years, the data version, the GRIDNORM choice and the point
// as a GeoJSON feature collection (longitude first).

#include <string>

#include "desktop/climate/web/ClimateWebChoice.h"

std::string climateRequestBody(const ClimateWebChoice& choice);
