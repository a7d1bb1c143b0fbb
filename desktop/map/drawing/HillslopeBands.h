#pragma once
// The soil loss layer of a hillslope drawn as a rectangle: the slope cut into
// twenty bands from the tail, each shaded by the soil loss of the model's plot
// output points that fall in it (loss to red, deposition to green).

#include <QColor>

#include <array>
#include <span>

inline constexpr int kSoilLossBands = 20;

// Each band's value: the mean of the points that fall in it (distances
// measured from the tail) when two or more do, else the first point beyond
// it, and past the last point that last point's value.
// All zero without points.
std::array<float, kSoilLossBands> soilLossBandValues(std::span<const float> distance, std::span<const float> loss,
                                                     float totalLength);

// The limits of the shading: fixed ones from the preferences, else the
// largest loss and the largest deposition (smallest loss) of the watershed.
struct SoilLossShading {
    bool limitRed = false;
    float valueRed = 0;
    bool limitGreen = false;
    // An amount of deposition, entered with either sign.
    float valueGreen = 0;
    float maxLoss = 0;
    float minLoss = 0;
};

// Loss from white to pure red at its limit, deposition from white to pure
// green; zero loss is white.
QColor soilLossColour(float value, const SoilLossShading& shading);
