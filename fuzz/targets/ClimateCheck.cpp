// The check that a climate file a generator wrote is whole before it becomes
// the project's climate: as a climate of days or a storm, and as a breakpoint climate.
#include "desktop/climate/generator/ClimateFileCheck.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "tmpout.cli", fuzz::World::Folders, [](const std::string& path) {
        isCompleteClimateFile(path);
        isCompleteBreakpointFile(path);
    });
    return 0;
}
