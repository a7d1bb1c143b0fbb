// The database catalogue "database.txt" and the databases it names.
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Directories.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "database.txt", fuzz::World::Folders, [](const std::string& path) {
        // A catalogue moves the session's folders; each input starts from the scratch installation's.
        gDirectories.set(fuzz::installDir(), fuzz::installDir(), fuzz::installDir());
        DatabaseManager manager(path);
    });
    return 0;
}
