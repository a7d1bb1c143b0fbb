#include "engine/config/records/ShareUnit.h"

#include <cmath>

namespace share_unit {

namespace {
constexpr std::string_view kEditorLine = "# Created with TROVDESK verion:";
constexpr std::string_view kPercentMark = "(shares in percent)";
}  // namespace

std::string editorHeaderLine(std::string_view buildDate) {
    std::string line(kEditorLine);
    line.append(" ").append(buildDate).append(" ").append(kPercentMark).append(" \n");
    return line;
}

std::optional<FileShares> sharesOfHeaderLine(std::string_view line) {
    if (!line.starts_with(kEditorLine)) return std::nullopt;
    return line.find(kPercentMark) == std::string_view::npos ? FileShares::EarlierEditor : FileShares::Percent;
}

float percentFromFile(float stored, FileShares unit) {
    // Earlier editors stored 1 for a new row's 100 % and, in this system, a
    // fraction for every share entered.
    if (unit == FileShares::EarlierEditor && stored > 0.0f && stored <= 1.0f) return percentOf(stored);
    return stored;
}

float fractionOf(float percent) { return percent / 100.0f; }

// Rounded to a ten-thousandth of a percent, so that a percentage taken to a
// fraction and back is the one entered (30 % gives 30, not 30.000002).
float percentOf(float fraction) { return static_cast<float>(std::round(static_cast<double>(fraction) * 1e6) / 1e4); }

}  // namespace share_unit
