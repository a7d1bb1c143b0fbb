#pragma once
// The stations around a picked point: gathered within one degree, at most 20,
// weighted by inverse distance and sorted heaviest first; their list lines and
// the result file "TrovClimate.txt" built from them.

#include <string>
#include <vector>

#include "stapick/CMapPoint.h"
#include "stapick/MapGeometry.h"

struct CSelCliStation {
    float latitude = 0;
    float longitude = 0;
    DmsPosition position;
    // The squared distance in square degrees while gathering; kilometres after
    // weighting, at least 0.01.
    float distance = 0;
    float weight = 0;
    float mileage = 0;
    std::string text;
    std::string number;
    CClimateStation* station = nullptr;
};

namespace stapick {

constexpr size_t kMaxCandidates = 20;

// Stations whose squared degree distance is below 1, the farthest dropped
// beyond 20, in list order, with their great-circle miles.
std::vector<CSelCliStation> gatherCandidates(const std::vector<CClimateStation*>& stations, float latitude,
                                             float longitude);
// Kilometres by the flat approximation, from the point to the station.
float stationDistance(float pointLatitude, float pointLongitude, float latitude, float longitude);
// Distances, inverse-distance weights (a dominant station 0.5, a sole one 1)
// and the order by weight, heaviest first, the nearer first among equal weights.
void weighCandidates(std::vector<CSelCliStation>& candidates, float latitude, float longitude);
void computeWeights(std::vector<CSelCliStation>& candidates, float inverseSum);
// "<text> ( <miles>, <weight> )".
std::string listLine(const CSelCliStation& candidate);
// A value as the dialog's field shows it (six significant digits).
float shownValue(float value);

enum OutputChoice { kNearestStation = 0, kInterpolate = 1 };
// The result file: the point, the state code and the station lines.
std::string resultFileText(float latitude, float longitude, const std::string& stateCode, int choice,
                           const std::vector<CSelCliStation>& candidates);

}  // namespace stapick
