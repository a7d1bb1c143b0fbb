// The winter customisation file of a run ("frost.txt").
#include "engine/projects/hillslope/FrostSettings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "frost.txt", fuzz::World::Folders,
                    [](const std::string& path) { FrostSettings::load(path); });
    return 0;
}
