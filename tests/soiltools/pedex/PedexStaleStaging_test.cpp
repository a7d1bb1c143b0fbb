// The staging folders that pedex runs killed while extracting left in the
// destination or a state's folder of it go at the next start; those of running
// pedex processes stay.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "soiltools/pedex/PedexStartup.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

TEST(PedexStaleStaging, FoldersOfEndedRunsGoAndTheRestStays) {
    testing_support::TempDir dest;
    const int gone = testing_support::idOfEndedProcess();
    const std::string dead = ".pedex-" + std::to_string(gone);
    const std::string alive = ".pedex-" + std::to_string(::getpid());
    testing_support::writeText(dest / dead / "MN" / "half.sol", "torn");
    testing_support::writeText(dest / alive / "x.sol", "extracting");
    testing_support::writeText(dest / ".pedex-soils" / "kept.sol", "a user's");
    testing_support::writeText(dest / "soil.sol", "a soil");
    // A ZIP extraction stages in the state's subfolder.
    testing_support::writeText(dest / "IA" / dead / "half.sol", "torn");
    testing_support::writeText(dest / "IA" / "tama.sol", "a soil of the state");
    testing_support::TempDir elsewhere;
    testing_support::writeText(elsewhere / "precious.sol", "not ours");
    const std::string linked = ".pedex-" + std::to_string(gone + 1000000);
    fs::create_directory_symlink(elsewhere.path(), dest / linked);

    EXPECT_EQ(pedex::removeStaleStagingFolders(dest.str()), 2);
    EXPECT_FALSE(fs::exists(dest / dead));
    EXPECT_FALSE(fs::exists(dest / "IA" / dead));
    EXPECT_TRUE(fs::exists(dest / "IA" / "tama.sol"));
    EXPECT_TRUE(fs::exists(dest / alive / "x.sol"));
    EXPECT_TRUE(fs::exists(dest / ".pedex-soils" / "kept.sol"));
    EXPECT_TRUE(fs::exists(dest / "soil.sol"));
    EXPECT_TRUE(fs::exists(elsewhere / "precious.sol"));
    EXPECT_EQ(pedex::removeStaleStagingFolders((dest / "missing").string()), 0);
}

}  // namespace
