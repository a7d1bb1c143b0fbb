// The element summary of a run ("ofe_%d.txt"), every variable selected.
#include "engine/projects/hillslope/OfeSummaryFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "ofe_1.txt", fuzz::World::Folders, [](const std::string& path) {
        OfeSummaryFile file(path);
        if (!file.isOpen()) return;
        for (int v = 0; v < 20; ++v) file.selectVariable(v);
        file.readSelected();
    });
    return 0;
}
