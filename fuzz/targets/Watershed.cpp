// A watershed project file (".prw") on the sample session, in the target's forms.
#include "engine/projects/watershed/ProjectNet.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "fuzz.prw", fuzz::World::Session, [](const std::string& path) { ProjectNet net(path); });
    return 0;
}
