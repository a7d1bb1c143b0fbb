// The breakpoint generator TEMPRA's files as the desktop reads them: a
// station's data file "<st><nnnn>st.dat" (TROV_FUZZ_TEMPRA 0) and the error
// listing of a run (1).
#include "desktop/climate/breakpoint/BreakClimateStation.h"
#include "desktop/climate/breakpoint/TempraGenerator.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#if TROV_FUZZ_TEMPRA == 0
    fuzz::readInput(data, size, "in1234st.dat", fuzz::World::Folders, [](const std::string& path) {
        const BreakStation station(path);
        station.matches(station.displayText());
        station.climateFileName();
        station.listingFileName();
    });
#else
    fuzz::readInput(data, size, "in1234.err", fuzz::World::Folders,
                    [](const std::string& path) { tempra::firstListingProblem(path); });
#endif
    return 0;
}
