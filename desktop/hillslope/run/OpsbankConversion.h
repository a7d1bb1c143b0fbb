#pragma once
// What a hillslope project sends to the management conversion service before
// a run of its OPSBANK (JSON) managements: every section's rotation, joined
// by ",", and the contour and contour years of the first section.

#include <string>

class project;

struct OpsbankConversionRequest {
    std::string rotations;
    std::string contours;
    std::string contourYears;
};

// Empty texts when the project has no OPSBANK management.
OpsbankConversionRequest opsbankConversionRequest(const project& p);
