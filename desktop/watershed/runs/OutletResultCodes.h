#pragma once
// The codes of the outlet's results read back from a watershed run
// (ProjectNet::summaryValue).

namespace outlet_result {

enum Code {
    kSedimentYieldPerArea = 13,
    kContributingArea = 14,
    kSedimentDeliveryRatio = 15,
    kPrecipitationVolume = 16,
    kSedimentYield = 17,
    kDischargeVolume = 18,
    kPrecipitation = 19,
};

}  // namespace outlet_result
