// A soil file (".sol"), in both forms (the runner reads one more layout).
#include "engine/inputs/Soil.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "fuzz.sol", fuzz::World::Folders,
                    [](const std::string& path) { fuzz::inEachForm([&] { soil s(path); }); });
    return 0;
}
