// The equivalent station page's merge over the sample's Indiana station:
// TROV_FUZZ_MERGE 0 reads the input as the local statistics "temp.top" the
// companion program built; 1 reads it as the chosen station's parameters
// "temp.par" (with the local statistics of the seeds), then labelled for the
// new location as a page without local data does.
#include <filesystem>
#include <string_view>

#include "desktop/climate/equivalent/EquivalentStationMerge.h"
#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "merge/input", fuzz::World::Folders, [](const std::string& path) {
        const fs::path folder = fs::path(path).parent_path();
        const equivalent_station::MergeFiles files{folder / "temp.par", folder / "temp.top", folder / "tmp.par"};
        std::error_code ec;
        const auto options = fs::copy_options::overwrite_existing;
        const fs::path sampleStation = fs::path(fuzz::installDir()) / "data/climates/pluvex/in120784.par";
        fs::copy_file(TROV_FUZZ_MERGE == 0 ? sampleStation : fs::path(path), files.station, options, ec);
        fs::copy_file(TROV_FUZZ_MERGE == 0 ? fs::path(path) : fs::path(TROV_FUZZ_LOCAL), files.local, options, ec);
        const auto known = [](std::string_view code) { return code == "IN" || code == "IA"; };
        std::string why;
        static_cast<void>(equivalent_station::mergeParameters(files, known, "ON", &why));
        if (TROV_FUZZ_MERGE == 1) {
            fs::copy_file(path, files.station, options, ec);
            static_cast<void>(equivalent_station::labelForLocation(files.station, "A NAME LONGER THAN ITS FORTY "
                                                                   "CHARACTER FIELD", "ON", &why));
        }
    });
    return 0;
}
