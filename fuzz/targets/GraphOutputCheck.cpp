// The model's graphics output as the desktop checks it before charting it
// (and, TROV_FUZZ_COVER, as the cover calibration averages its biomass and cover columns).
#if TROV_FUZZ_COVER
#include "desktop/hillslope/calibration/CoverCalibration.h"
#else
#include "desktop/plotting/GraphOutputCheck.h"
#include "engine/projects/hillslope/GraphDataFile.h"
#endif
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "grph_1.txt", fuzz::World::Folders, [](const std::string& path) {
#if TROV_FUZZ_COVER
        readCoverAverages(path);
#else
        const GraphDataFile file(path);
        if (file.isOpen()) graph_output::problemWith(path, file);
#endif
    });
    return 0;
}
