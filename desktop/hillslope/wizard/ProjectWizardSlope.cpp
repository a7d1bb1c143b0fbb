/*
 * Turns the slope page's shape, length, width and steepness into a file name, a fault message, a
 * slope profile, preview curves and a one-line summary. previewSeries checks the values first and
 * only then calls buildProfile, which overwrites the caller's profile and does no range checks of
 * its own. Lengths stay in the user's units until buildProfile converts them to metres; steepness
 * is a percentage throughout.
 */
#include "desktop/hillslope/wizard/ProjectWizardSlope.h"

#include <cmath>

#include "desktop/common/Units.h"
#include "desktop/hillslope/slope/SlopeProfileChart.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Slope.h"
#include "platform/core/Format.h"

namespace project_wizard {

namespace {

constexpr auto kFeetToMetres = static_cast<float>(units::kMetresPerFoot);
constexpr float kSouthAspect = 180.0f;

// A NaN fails these comparisons, so it gets the zero preview and never reaches the profile.
bool validForPreview(const SlopeInput& in) {
    return in.length > 0 && in.width > 0 && in.steepness >= 0 && in.steepness <= kMaxSteepness;
}

}  // namespace

std::string slopeFileName(const std::string& shape, float steepness) {
    const double whole = std::floor(static_cast<double>(steepness));
    std::string name = shape + trov::strprintf("%02d", static_cast<int>(whole));
    const double fraction = static_cast<double>(steepness) - whole;
    if (fraction > 0) {
        // For 12.5 the rest 0.5 prints as "0.50" and is trimmed to "0.5"; the loop below skips the
        // leading 0 and writes the point as '_', which gives "12_5".
        std::string digits = trov::strprintf("%.2f", fraction);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        for (std::size_t i = 1; i < digits.size(); ++i) name += digits[i] == '.' ? '_' : digits[i];
    }
    return name + ".SLP";
}

void buildProfile(slope& profile, const SlopeInput& in) {
    profile.clearPoints();
    const float factor = in.english ? kFeetToMetres : 1.0f;
    const float l = in.length * factor;
    const float s = in.steepness;
    if (equalsIgnoringCase(in.shape, "uniform")) {
        profile.addPoint(0, s);
        profile.addPoint(l, s);
    } else if (equalsIgnoringCase(in.shape, "concave")) {
        // The two ends average s: a steepness of 10 runs from 20 down to 0.
        profile.addPoint(0, 2 * s);
        profile.addPoint(l, 0);
    } else if (equalsIgnoringCase(in.shape, "convex")) {
        profile.addPoint(0, 0);
        profile.addPoint(l, 2 * s);
    } else if (equalsIgnoringCase(in.shape, "s-shaped")) {
        profile.addPoint(0, 0);
        profile.addPoint(l / 2, 2 * s);
        profile.addPoint(l, 0);
    }
    profile.setWidth(in.width * factor);
    profile.setAspect(kSouthAspect);
}

std::optional<SlopeFault> slopeFault(const SlopeInput& in) {
    const char* size = "Slope length and width must both be greater than 0.";
    // The test is negated so that NaN, for which the comparison is false, is refused as well.
    if (!(in.length > 0)) return SlopeFault{SlopeField::Length, size};
    if (!(in.width > 0)) return SlopeFault{SlopeField::Width, size};
    if (!(in.steepness >= 0 && in.steepness <= kMaxSteepness))
        return SlopeFault{SlopeField::Steepness, "Slope steepness must be between 0 and 200."};
    return std::nullopt;
}

PreviewSeries previewSeries(slope& profile, const SlopeInput& in) {
    PreviewSeries series;
    if (validForPreview(in)) {
        buildProfile(profile, in);
        auto sampled = slope_edit::profileSeries(profile, !in.english);
        series.x = std::move(sampled.lineX);
        series.y = std::move(sampled.lineY);
    } else {
        // The profile is not touched on this path and keeps the points it had.
        series.x.assign(kPreviewPositions, 0.0f);
        series.y.assign(kPreviewPositions, 0.0f);
    }
    series.xLabel = in.english ? "Distance  ( f t )" : "Distance  ( m )";
    series.yLabel = in.english ? "Elevation ( ft )" : "Elevation ( m )";
    return series;
}

std::string slopeSummary(const SlopeInput& in) {
    const char* unit = in.english ? "ft" : "m";
    return trov::strprintf("Length %.1f%s, Width %.1f%s, Shape %s(%.2f%c)", static_cast<double>(in.length), unit,
                           static_cast<double>(in.width), unit, in.shape.c_str(), static_cast<double>(in.steepness),
                           '%');
}

}  // namespace project_wizard
