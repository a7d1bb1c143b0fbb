// A profile (".pro") read into a configuration, in both forms.
#include <filesystem>

#include "engine/config/session/Configuration.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "profile/trovdesk/fuzz.pro", fuzz::World::Folders, [](const std::string& path) {
        // Two parent steps drop the file name and then "trovdesk": ".../profile/trovdesk/fuzz.pro"
        // gives ".../profile" as the install folder.
        const std::string install = std::filesystem::path(path).parent_path().parent_path().string();
        fuzz::inEachForm([&] {
            // Built anew for each form, so that no member filled by one load carries over into the
            // next.
            Configuration configuration(install);
            configuration.loadProfile(install, "fuzz.pro");
        });
    });
    return 0;
}
