// A rotation file (".rot") on the sample session, in the target's forms.
#include "engine/inputs/Rotation.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "fuzz.rot", fuzz::World::Session, [](const std::string& path) { rotation r(path); });
    return 0;
}
