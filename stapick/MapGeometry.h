#pragma once
// The picker's map units and the geodesy of its station dialog, all in single
// precision with the rounding steps the picker has always used.
//
// Map units at scale s: x = (lon + 130) * s * 10, y = (lat - 50) * s * 15,
// truncated toward zero; y counts north upwards, so it is negative on the map.

#include <cmath>

namespace stapick {

// The scale of the map view, read by every map object to place itself.
class MapScale {
public:
    float value() const { return value_; }
    void set(float s) { value_ = s; }

private:
    float value_ = 1.0f;
};

inline int mapUnitX(float longitude, float scale) { return static_cast<int>((longitude + 130.0f) * scale * 10.0f); }
inline int mapUnitY(float latitude, float scale) { return static_cast<int>((latitude - 50.0f) * scale * 15.0f); }
inline float longitudeOf(int x, float scale) { return static_cast<float>(x) / 10.0f / scale - 130.0f; }
inline float latitudeOf(int y, float scale) { return static_cast<float>(y) / 15.0f / scale + 50.0f; }
// The map's width and height at a scale.
inline int mapWidth(float scale) { return static_cast<int>(700.0f * scale); }
inline int mapHeight(float scale) { return static_cast<int>(450.0f * scale); }

}  // namespace stapick

// A position in whole degrees, minutes and seconds, latitude first.
struct DmsPosition {
    int latDegrees = 0, latMinutes = 0, latSeconds = 0;
    int lonDegrees = 0, lonMinutes = 0, lonSeconds = 0;
};

// Absolute values: the sign of either angle is dropped.
DmsPosition& degreesToDms(DmsPosition& out, float latitude, float longitude);
// 'k' kilometres, 'm' statute miles, 'n' nautical miles; any other unit gives 0.
float greatCircleDistance(const DmsPosition& a, const DmsPosition& b, char unit);
