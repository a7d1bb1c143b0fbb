// The model's answer to the version question ("ver.txt").
#include "engine/projects/hillslope/ModelVersion.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "ver.txt", fuzz::World::Folders,
                    [](const std::string& path) { model_version::readVersionAnswer(path); });
    return 0;
}
