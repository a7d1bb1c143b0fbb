// A breakpoint climate file, checked and its days taken apart minute by minute.
#include "engine/inputs/BreakpointClimate.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "fuzz_bp.cli", fuzz::World::Folders, [](const std::string& path) {
        breakpointClimate file(path);
        breakpointClimate::MinuteValues minutes{};
        for (int day = 0; day < file.getDayCount(); ++day) {
            file.getMinuteIntensities(minutes, day);
            file.getDayBreakpoints(day);
        }
        file.sumDayTotals();
    });
    return 0;
}
