// The graphics output of a hillslope run ("grph_%d.txt"), every column selected.
#include "engine/projects/hillslope/GraphDataFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "grph_1.txt", fuzz::World::Folders, [](const std::string& path) {
        GraphDataFile file(path);
        if (!file.isOpen()) return;
        const int columns = file.hillVariableCount() + file.ofeVariableCount();
        // The second argument cycles through 1 to ofeCount(): with three, columns 0 to 3 get 1, 2,
        // 3, 1. A count of zero is replaced by 1, since the modulo would otherwise divide by zero.
        for (int c = 0; c < columns; ++c) file.selectVariable(c, 1 + c % (file.ofeCount() > 0 ? file.ofeCount() : 1));
        file.readSelected();
    });
    return 0;
}
