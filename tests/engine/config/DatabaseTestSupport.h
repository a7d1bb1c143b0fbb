#pragma once
// A throw-away installation for the database tests: install and work folders
// with gDirectories pointing at them and the user database folder created.

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/Directories.h"
#include "support/TestSupport.h"

namespace database_test {

namespace fs = std::filesystem;

class Sandbox {
public:
    Sandbox() {
        install_ = (tmp_ / "install").string();
        work_ = (tmp_ / "work").string();
        fs::create_directories(install_ + "/trovdesk");
        fs::create_directories(install_ + "/data");
        fs::create_directories(work_);
        gDirectories.set(install_, work_, work_);
        fs::create_directories(userDb());
    }
    const std::string& install() const { return install_; }
    const std::string& work() const { return work_; }
    std::string userDb() const { return gDirectories.getUserDbDir(); }
    fs::path root() const { return tmp_.path(); }

    // Writes a file below the sandbox and returns its path.
    std::string write(std::string_view relative, std::string_view text) const {
        fs::path p = tmp_ / relative;
        testing_support::writeText(p, text);
        return p.string();
    }

private:
    testing_support::TempDir tmp_;
    std::string install_, work_;
};

// The file names in a folder, sorted.
inline std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace database_test
