#pragma once
// The label a hillslope shows on the map for the view's label choice.

#include <string>

class WsHillslope;

namespace hillslope_label {

enum Kind { kNone = 0, kNumber = 1, kName = 2, kSoilLoss = 3, kArea = 6, kResult = 7 };

// The text, or empty when the kind shows nothing on hillslopes (0, 4, 5, a
// result without a result layer). `fillLayer` is the map layer shown (0
// runoff, 1 soil loss, 2 sediment, 5 none); `metric` the display units.
std::string text(const WsHillslope& hillslope, int kind, int fillLayer, bool metric);

}  // namespace hillslope_label
