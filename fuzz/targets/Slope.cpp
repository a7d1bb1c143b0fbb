// A slope file (".slp").
#include "engine/inputs/Slope.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The constructor does the whole job here: the temporary slope is gone once the statement
    // ends.
    fuzz::readInput(data, size, "fuzz.slp", fuzz::World::Folders, [](const std::string& path) { slope s(path); });
    return 0;
}
