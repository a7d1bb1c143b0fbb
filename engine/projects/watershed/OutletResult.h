#pragma once
// The codes of the outlet's results read back from a watershed run
// (ProjectNet::summaryValue and outletValue), with the units the model writes.

namespace outlet_result {

enum Code : int {
    kSedimentYieldPerArea = 13,  // t/ha per year
    kContributingArea = 14,      // ha
    kSedimentDeliveryRatio = 15,
    kPrecipitationVolume = 16,  // m3
    kSedimentYield = 17,        // t
    kDischargeVolume = 18,      // m3
    kPrecipitation = 19,        // mm
};

inline constexpr int kFirst = kSedimentYieldPerArea;
inline constexpr int kCount = kPrecipitation - kSedimentYieldPerArea + 1;

}  // namespace outlet_result
