// The zip library's check of an entry name before extracting it: the input is
// one stored name (a C string, as the archive gives it). A name that passes
// must name something below the destination folder, never the folder itself's
// parent or anything beside or above it.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/maptrovzlib/EntryNames.h"

namespace fs = std::filesystem;

namespace {

// What the system would open for the joined path, taken apart without touching the disk.
bool staysBelow(const fs::path& destination, const fs::path& relative) {
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return false;
    for (const fs::path& part : relative)
        if (part == "..") return false;
    const fs::path joined = (destination / relative).lexically_normal();
    const fs::path back = joined.lexically_relative(destination);
    return !back.empty() && *back.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string stored(reinterpret_cast<const char*>(data), size);
    const std::string name = stored.c_str();  // up to the first NUL
    const auto relative = trov::zip::safeRelativePath(name);
    trov::zip::isFolderEntry(name);
    if (relative && !staysBelow("/destination/folder", *relative)) std::abort();
    return 0;
}
