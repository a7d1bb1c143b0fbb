// The files of an international station map: its extents and its stations
// (the same input as each; the picture is the image readers' part).
#include "desktop/climate/intlmap/IntlMapData.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "fuzz_map_ext.txt", fuzz::World::Folders, [](const std::string& path) {
        intl_map::readExtents(path);
        intl_map::readStations(path);
    });
    return 0;
}
