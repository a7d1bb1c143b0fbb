// The loss summary as the return periods read it: the years of the last run.
#include "desktop/hillslope/results/ReturnPeriodValues.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "loss_1.txt", fuzz::World::Folders,
                    [](const std::string& path) { return_periods::yearsInLossSummary(path); });
    return 0;
}
