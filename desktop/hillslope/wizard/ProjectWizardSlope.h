#pragma once
// The slope of the project wizard: a uniform-width profile of one of four
// shapes built from length, width and steepness, the slope file name formed
// from shape and steepness, the checks of the slope page and its preview.

#include <optional>
#include <string>
#include <vector>

class slope;

namespace project_wizard {

inline constexpr const char* kShapes[] = {"Uniform", "Concave", "Convex", "S-Shaped"};
inline constexpr int kPreviewPositions = 50;
inline constexpr float kMaxSteepness = 200.0f;

struct SlopeInput {
    std::string shape = kShapes[0];
    float length = 100.0f;    // ft when english, else m
    float width = 100.0f;     // ft when english, else m
    float steepness = 10.0f;  // percent
    bool english = true;
};

// "Uniform10.SLP", "Uniform12_5.SLP", "Convex03_25.SLP".
std::string slopeFileName(const std::string& shape, float steepness);

// Rebuilds the profile's points (metres), width and aspect from the input.
void buildProfile(slope& profile, const SlopeInput& input);

enum class SlopeField { Length, Width, Steepness };
struct SlopeFault {
    SlopeField field;
    std::string text;
};
// The first refused value in the order length, width, steepness.
std::optional<SlopeFault> slopeFault(const SlopeInput& input);

struct PreviewSeries {
    std::vector<float> x, y;
    std::string xLabel, yLabel;
};
// The preview's 50 positions (all 0 for values out of range), in the input's
// units; rebuilds the profile when the values are valid.
PreviewSeries previewSeries(slope& profile, const SlopeInput& input);

// "Length 100.0ft, Width 100.0ft, Shape Uniform(10.00%)".
std::string slopeSummary(const SlopeInput& input);

}  // namespace project_wizard
