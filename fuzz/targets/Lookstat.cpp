// The similar-station search's console output ("out.txt" of lookstat): the
// candidate lines after "KEEPERS:" and the station each one names.
#include "desktop/climate/equivalent/EquivalentStationCandidates.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "out.txt", fuzz::World::Folders, [](const std::string& path) {
        const auto lines = equivalent_station::readCandidateLines(path);
        if (!lines) return;
        for (const std::string& line : *lines) equivalent_station::chosenStation(line);
    });
    return 0;
}
