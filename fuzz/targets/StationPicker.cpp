// The station picker's result "TrovClimate.txt" as the climate dialogs read it
// back, over the sample's station data and parameter archive: once as the
// choice of one installed station, once built into a new station parameter
// file weighted from the listed stations.
#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "desktop/climate/stations/CliStationPicker.h"
#include "engine/config/session/Directories.h"
#include "fuzz/FuzzApplication.h"
#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

namespace {

// The zip library in the installation, loaded for good before the picker's
// archive loads it: the fuzzer counts on its code staying where it was.
void layOutZipLibrary() {
    const fs::path library = fs::path(fuzz::installDir()) / "trovdesk" / fs::path(TROV_ZIP_LIBRARY).filename();
    std::error_code ec;
    fs::copy_file(TROV_ZIP_LIBRARY, library, fs::copy_options::overwrite_existing, ec);
    dlopen(library.c_str(), RTLD_NOW | RTLD_NODELETE);
}

// The sample's station data, its archive and the zip library, once.
void layOutStations() {
    static bool done = false;
    if (done) return;
    done = true;
    layOutZipLibrary();
    std::error_code ec;
    for (const std::string& folder : {gDirectories.getInstallClimateGeneratorDir(), gDirectories.climateGeneratorDir()}) {
        fs::copy(TROV_SAMPLE_STATIONS, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        fs::copy_file(TROV_STATION_ARCHIVE, fs::path(folder) / "parfiles-2015.zip",
                      fs::copy_options::overwrite_existing, ec);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::application();
    fuzz::readInput(data, size, "TrovClimate.txt", fuzz::World::Folders, [](const std::string& path) {
        layOutStations();
        std::error_code ec;
        for (const bool build : {false, true}) {
            const fs::path result = fs::path(gDirectories.climateGeneratorDir()) / "TrovClimate.txt";
            fs::copy_file(path, result, fs::copy_options::overwrite_existing, ec);
            CliStationPicker picker(build);
            picker.setStationName("FUZZ POINT");
            static_cast<void>(picker.readResult());
        }
    });
    return 0;
}
