#pragma once
// Small helpers shared by the tests: a temporary folder, and reading and writing text files.

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    fs::path operator/(std::string_view name) const { return path_ / name; }

private:
    fs::path path_;
};

// Writes the text, creating the folders on the way.
void writeText(const fs::path& path, std::string_view text);
std::string readText(const fs::path& path);

// Copies the bundled sample installation (as the build laid it out) into a folder.
void copySampleInstall(const fs::path& to);

}  // namespace testing_support
