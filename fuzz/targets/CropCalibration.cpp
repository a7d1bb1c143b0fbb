// The crop yield calibration over a yields file ("cropyld.txt") that the model
// answers with at every attempt: its reading and the factors made from it.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/FuzzSupport.h"
#include "runner/CropCalibration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "calibration/input.txt", fuzz::World::Folders, [&](const std::string& path) {
        const std::string runs = std::filesystem::path(path).parent_path().string();
        std::ostringstream console;
        CropCalibration calibration(runs, runs, console);
        calibration.addCalibrationCrop("corn", 30, true, 10);
        calibration.addCalibrationCrop("soybeans", 25, true, 3);
        calibration.addCalibrationCrop("fallow", 0, true, 0);
        calibration.addCalibrationCrop("wheat", 35, false, 4);
        // Each model run answers with the input.
        calibration.calibrateCropYields(0.1f, 10, [&] {
            std::ofstream(runs + "/" + CropCalibration::kYieldFile, std::ios::binary)
                .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
            return true;
        });
    });
    return 0;
}
