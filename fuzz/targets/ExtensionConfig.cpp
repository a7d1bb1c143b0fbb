// The extension part of "trovdesk.cfg" as start-up reads it. A description
// without a title is decided at once: the marker then says whether it was
// taken, which must be exactly when it neither adds nor removes anything.
#include <cstdlib>
#include <filesystem>

#include "desktop/shell/ExtensionConfig.h"
#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "ext/trovdesk/trovdesk.cfg", fuzz::World::Folders, [](const std::string& path) {
        const ExtensionDescription d = readExtensionDescription(path);
        // One with a title waits for the user in the extension window.
        if (d.hasTitle) return;
        const fs::path working = fs::path(path).parent_path().parent_path();
        readExtensionConfig(working.string());
        if (fs::exists(working / "loadconfig.txt") != (!d.hasAdd && !d.hasRem)) std::abort();
    });
    return 0;
}
