#pragma once
// What the slope editor charts and calls itself: the profile as 50 evenly
// spaced positions (a line) and the slope's own points (markers), both ending
// at elevation 0, in metres or feet; and the window title naming the file.

#include <string>
#include <vector>

class slope;

namespace slope_edit {

inline constexpr int kChartPositions = 50;

struct ProfileSeries {
    std::vector<float> lineX, lineY;    // the sampled profile
    std::vector<float> pointX, pointY;  // the slope's points
    std::string xLabel, yLabel;
};

// Samples the slope (which sets its point elevations).
ProfileSeries profileSeries(slope& s, bool metric);

// "Slope Profile Editor: " with the file's folder below the slopes folder, its
// base name and extension; the bare caption for a slope without a file.
std::string editorTitle(const std::string& slopePath, const std::string& slopesFolder);

}  // namespace slope_edit
