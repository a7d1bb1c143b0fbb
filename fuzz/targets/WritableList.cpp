// The installation's list of files to make writable "trovdesk/filelistwr.txt", over the sample installation.
// A file outside the installation must keep its permissions whatever the list names.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "desktop/shell/StartupFiles.h"
#include "fuzz/FuzzApplication.h"
#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

namespace {

// Beside the scratch installation, with no permissions at all.
const fs::path& outsideFile() {
    static const fs::path file = [] {
        const fs::path f = fs::path(fuzz::installDir()).parent_path() / "outside" / "locked.txt";
        std::error_code ec;
        fs::create_directories(f.parent_path(), ec);
        std::ofstream(f) << "not the installation's\n";
        fs::permissions(f, fs::perms::none, ec);
        return f;
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::application();
    fuzz::readInput(data, size, "../trovdesk/filelistwr.txt", fuzz::World::Folders, [](const std::string&) {
        const fs::path& outside = outsideFile();
        makeListedFilesWritable(fuzz::installDir());
        if (fs::status(outside).permissions() != fs::perms::none) std::abort();
    });
    return 0;
}
