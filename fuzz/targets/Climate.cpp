// The header of a climate file (".cli").
#include "engine/inputs/Climate.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "fuzz.cli", fuzz::World::Folders, [](const std::string& path) {
        climate c;
        c.readHeader(path);
    });
    return 0;
}
