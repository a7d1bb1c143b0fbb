// The climate generator's list of countries, "allcountries.txt".
#include "engine/inputs/GdsCountryList.h"
#include "fuzz/FuzzSupport.h"

// Runs the country reader twice over the same file, once with its flag true and once false, so one
// input exercises both settings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "allcountries.txt", fuzz::World::Folders, [](const std::string& path) {
        gds_countries::readCountries(path, true);
        gds_countries::readCountries(path, false);
    });
    return 0;
}
