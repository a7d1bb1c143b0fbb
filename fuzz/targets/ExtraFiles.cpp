// The runner's list of further inputs "extrafiles.txt", its files copied into the runs folder.
#include <filesystem>

#include "engine/config/session/RunnerEngine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "work/extrafiles.txt", fuzz::World::Folders, [](const std::string& path) {
        const std::filesystem::path work = std::filesystem::path(path).parent_path();
        std::error_code ec;
        std::filesystem::create_directories(work / "runs", ec);
        static_cast<void>(copyExtraFiles(work.string()));
    });
    return 0;
}
