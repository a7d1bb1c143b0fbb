// The centre-pivot sprinkler database ("sprinklers.db") and its user file.
#include "engine/config/databases/SprinklerDB.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "sprinklers.db", fuzz::World::Folders, [](const std::string& path) {
        SprinklerDB sprinklers;
        sprinklers.load(path);
    });
    return 0;
}
