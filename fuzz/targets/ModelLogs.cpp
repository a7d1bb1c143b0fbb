// The model's console logs as the runner reads a hillslope run's
// (TROV_FUZZ_LOG 0) and the watershed run reads its own (1): for the completion line.
#if TROV_FUZZ_LOG == 0
#include "runner/HillslopeLog.h"
#else
#include "engine/projects/watershed/WatershedLog.h"
#endif
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "p1.err", fuzz::World::Folders, [](const std::string& path) {
#if TROV_FUZZ_LOG == 0
        hillslope_log::showsCompletion(path);
#else
        watershedLogShowsCompletion(path);
#endif
    });
    return 0;
}
