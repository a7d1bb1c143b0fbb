#pragma once
// A throw-away installation for the climate tests: the sample station data,
// climate generator stand-in and county database of the laid-out sample, the
// zip library, a runs folder and a configuration of the session.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "support/TestSupport.h"

namespace climate_testing {

namespace fs = std::filesystem;

class ClimateSandbox {
public:
    ClimateSandbox() {
        const fs::path from = TROV_INSTALL_DIR;
        fs::create_directories(root() / "data");
        fs::create_directories(root() / "runs");
        fs::create_directories(root() / "trovdesk");
        fs::copy(from / "data/climates", root() / "data/climates", fs::copy_options::recursive);
        fs::copy_file(from / "data/trov-counties-sqlite.db", root() / "data/trov-counties-sqlite.db");
        testing_support::makeWritable(root() / "data");
        fs::create_symlink(fs::path(TROV_PROGRAM_DIR) / "maptrovzlib.so", root() / "trovdesk/maptrovzlib.so");
        gDirectories.set(root().string(), root().string(), root().string());
        config_ = std::make_unique<Configuration>(root().string());
        previous_ = gConfiguration;
        gConfiguration = config_.get();
        unsetenv("PLUVEX_STANDIN_FAIL");
    }
    ~ClimateSandbox() {
        gConfiguration = previous_;
        unsetenv("PLUVEX_STANDIN_FAIL");
    }
    ClimateSandbox(const ClimateSandbox&) = delete;
    ClimateSandbox& operator=(const ClimateSandbox&) = delete;

    fs::path root() const { return dir_.path(); }
    fs::path pluvex() const { return root() / "data/climates/pluvex"; }
    fs::path climates() const { return root() / "data/climates"; }
    fs::path runs() const { return root() / "runs"; }

    // The tests' fake station picker, in the installed climate-generator folder.
    void installFakePicker() const {
        fs::copy_file(fs::path(TROV_SOURCE_DIR) / "tests/desktop/climate/fakes/stapick", pluvex() / "stapick",
                      fs::copy_options::overwrite_existing);
        fs::permissions(pluvex() / "stapick", fs::perms::owner_all);
    }

private:
    testing_support::TempDir dir_;
    std::unique_ptr<Configuration> config_;
    Configuration* previous_ = nullptr;
};

}  // namespace climate_testing
