// The loss summary of a hillslope run ("loss_%d.txt").
#include "engine/projects/hillslope/HillslopeResults.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "loss_1.txt", fuzz::World::Folders, [](const std::string& path) {
        HillslopeResults results;
        // The second path is the input's with ".none" appended, a file this target never writes,
        // so only the first argument carries the input.
        results.readLossSummary(path, path + ".none", 100.0f, 10.0f, false);
    });
    return 0;
}
