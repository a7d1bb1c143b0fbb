// A JSON rotation (".mgt").
#include "engine/inputs/OpsbankRotation.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The constructor is given the path and does all the work here; the rotation is dropped when
    // the callback returns.
    fuzz::readInput(data, size, "fuzz.mgt", fuzz::World::Folders,
                    [](const std::string& path) { OpsbankRotation r(path); });
    return 0;
}
