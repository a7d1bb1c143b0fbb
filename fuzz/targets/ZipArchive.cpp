// The zip library on an archive of any content: opened, its entries listed and
// each extracted into a destination folder, as the station and soil archives
// are. Nothing may land beside the destination or above it.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/maptrovzlib/ZipLibrary.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxEntries = 64;

std::set<fs::path> entriesOf(const fs::path& folder) {
    std::set<fs::path> names;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) names.insert(e.path());
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "archive.zip", fuzz::World::Folders, [](const std::string& path) {
        const fs::path folder = fs::path(path).parent_path();
        const fs::path destination = folder / "extracted";
        std::error_code ec;
        fs::remove_all(destination, ec);
        fs::create_directories(destination, ec);
        static const std::set<fs::path> installBefore = entriesOf(folder.parent_path());
        const std::set<fs::path> besideBefore = entriesOf(folder);

        auto* zip = new trov::zip::ZipLibrary;
        if (zip->open(path.c_str())) {
            std::array<char, 260> name{};
            int count = 0;
            for (const char* entry = zip->firstEntry(name.data(), name.size()); entry && count < kMaxEntries;
                 entry = zip->nextEntry(name.data(), name.size()), ++count) {
                const std::string entryName = entry;
                zip->extract(entryName.c_str(), destination.string().c_str());
            }
            zip->close();
        }
        zip->release();

        if (entriesOf(folder) != besideBefore || entriesOf(folder.parent_path()) != installBefore) std::abort();
        fs::remove_all(destination, ec);
    });
    return 0;
}
