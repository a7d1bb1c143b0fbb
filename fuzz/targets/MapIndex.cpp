// The station picker's map index "mapdata.idx", as the climate dialog asks it
// whether a state has a map.
#include "desktop/climate/generator/MapDataIndex.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "mapdata.idx", fuzz::World::Folders, [](const std::string& path) {
        for (const char* code : {"IN", "in", "", "I"}) map_index::listsCountry(path, code);
    });
    return 0;
}
