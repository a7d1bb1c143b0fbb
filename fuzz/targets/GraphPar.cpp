// The graph variable list ("wgr.par").
#include "engine/projects/hillslope/GraphParFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Constructing the object is the whole exercise; it is destroyed when the callback returns,
    // with nothing queried from it.
    fuzz::readInput(data, size, "wgr.par", fuzz::World::Folders, [](const std::string& path) { GraphParFile f(path); });
    return 0;
}
