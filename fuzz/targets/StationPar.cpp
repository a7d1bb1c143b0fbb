// A climate-generator station parameter file (".par").
#include "engine/inputs/StationPar.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "fuzz.par", fuzz::World::Folders, [](const std::string& path) {
        // read() takes no path, so whatever it needs of the file's name must come through the
        // constructor.
        stationPar station(path);
        station.read();
    });
    return 0;
}
