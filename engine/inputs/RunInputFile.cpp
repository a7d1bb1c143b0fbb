#include "engine/inputs/RunInputFile.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Files.h"

namespace fs = std::filesystem;

namespace run_input {

void prepareOverwrite(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return;
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1) return remove(path);
    // By its mode bits, as a new file would be writable (whoever runs the program).
    if ((st.st_mode & S_IWUSR) == 0) trov::makeWritable(path);
}

bool writeText(const std::string& path, std::string_view text) {
    prepareOverwrite(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (out) return true;
    remove(path);
    return false;
}

bool copyFile(const std::string& from, const std::string& to) {
    prepareOverwrite(to);
    std::error_code ec;
    if (fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) return true;
    remove(to);
    return false;
}

void remove(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) return;
    // A link goes itself; what it names stays as it is.
    if (fs::is_regular_file(status)) trov::makeWritable(path);
    fs::remove(path, ec);
}

}  // namespace run_input
