// The climate wizard's country list "countries.txt": read for its choices,
// then a new country registered in it (which reads it again and writes it).
#include "desktop/climate/wizard/ClimateLocation.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "countries.txt", fuzz::World::Folders, [](const std::string& path) {
        climate_location::readCountries(path);
        climate_location::registerCountry(path, {"NEW LAND", "NWL"});
        climate_location::readCountries(path);
    });
    return 0;
}
