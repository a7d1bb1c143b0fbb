#pragma once
// The note a fetched climate file carries after a tab on its third line, so
// that the dialog reopens with the choices the file was made from:
// "|County|Iowa|Story|42.036000|-93.465000|Y" (mode, state, county, latitude,
// longitude, GRIDNORM).

#include <optional>
#include <string>
#include <string_view>

#include "desktop/climate/web/ClimateWebChoice.h"

std::string makeSourceNote(const ClimateWebChoice& choice);

struct SourceNoteFields {
    ClimateWebChoice::Mode mode = ClimateWebChoice::Mode::County;
    std::string state;
    std::string county;
    std::optional<double> latitude;
    std::optional<double> longitude;
    bool gridnorm = false;
};

// Nothing for an empty note. Fields are taken by position, so an empty county
// (a state without counties) leaves the coordinates in their places.
std::optional<SourceNoteFields> readSourceNote(std::string_view note);
