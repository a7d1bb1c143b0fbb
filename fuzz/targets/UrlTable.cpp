// The URL table "urls.txt" (the desktop's only: the runner has none).
#include <filesystem>

#include "engine/config/session/Configuration.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "urls/trovdesk/urls.txt", fuzz::World::Folders, [](const std::string& path) {
        const std::string install = std::filesystem::path(path).parent_path().parent_path().string();
        Configuration configuration(install);
        configuration.loadUrls(install, "urls.txt");
    });
    return 0;
}
