// The plot file of a hillslope run ("plot_%d.txt"), and the averages along it.
#include <vector>

#include "engine/projects/hillslope/HillslopeResults.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "plot_1.txt", fuzz::World::Folders, [](const std::string& path) {
        HillslopeResults results;
        std::vector<float> distance, elevation, loss;
        int maxRow = 0, minRow = 0;
        // The result is not checked, so the calls below also run on whatever a failed or partial
        // read leaves in results.
        results.readPlotFile(path, &distance, &elevation, &loss, maxRow, minRow);
        float minLoss = 0, maxLoss = 0, length = 0;
        results.plotLossExtremes(path, minLoss, maxLoss);
        // The averages take no path and depend on what results already holds, so they must follow
        // readPlotFile on the same object.
        results.averageDetachment(0, 1e6f, length);
        results.averageDeposition(0, 1e6f, length);
    });
    return 0;
}
