// The climate dialogs' station catalogue over a folder of the sample's station
// data: TROV_FUZZ_CATALOG 0 reads the input as its countries file (names and
// codes, the countries' folders, their listed stations) and as a station
// parameter file's name line; 1 reads it as the station list (a state's
// stations, the station nearest a value).
#include <filesystem>
#include <system_error>

#include "desktop/climate/stations/CliStationCatalog.h"
#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kListName = "stations2015.txt";

// The sample's station data, copied once beside the input.
void layOutStations(const fs::path& folder) {
    static bool done = false;
    if (done) return;
    done = true;
    std::error_code ec;
    fs::copy(TROV_SAMPLE_STATIONS, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* name = TROV_FUZZ_CATALOG == 0 ? "stations/countries.txt" : "stations/stations2015.txt";
    fuzz::readInput(data, size, name, fuzz::World::Folders, [](const std::string& path) {
        const fs::path folder = fs::path(path).parent_path();
        layOutStations(folder);
        const CliStationCatalog::Folders folders{folder.string(), folder.string(), fuzz::installDir()};
        CliStationCatalog catalog(kListName, folders);
        if (TROV_FUZZ_CATALOG == 0) {
            for (const char* code : {"CA", "ca", "MX", "in", "X", "", "CAN", "ZZZZ"}) catalog.nameForCode(code);
            for (const std::string& state : catalog.stateNames(folder.string(), false)) {
                catalog.countryFolder(state);
                catalog.parStations(state);
            }
            CliStationCatalog::readParStationName(path);
        } else {
            for (const char* state : {"Indiana", "Iowa", "Canada", "Mexico", "Nowhere"}) catalog.parStations(state);
            std::string code;
            for (const double value : {40.42, -1000.0, 1e300}) catalog.findParFile(value, code);
        }
    });
    return 0;
}
