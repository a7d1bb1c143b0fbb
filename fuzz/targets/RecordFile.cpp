// A record file of one database kind (TROV_FUZZ_KIND, its type code), in both forms.
#include "engine/config/databases/DatabaseFactory.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "records.db", fuzz::World::Folders, [](const std::string& path) {
        fuzz::inEachForm([&] { createDatabase(TROV_FUZZ_KIND, "Fuzz", path, 0, true); });
    });
    return 0;
}
