// The event-by-event output of a run ("ebe_%d.txt").
#include "engine/projects/hillslope/EventFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "ebe_1.txt", fuzz::World::Folders, [](const std::string& path) { EventFile f(path); });
    return 0;
}
