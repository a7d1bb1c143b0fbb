/*
 * Renames files and folders inside a temporary folder and checks both the returned bool and what
 * is on disk, so a refused name must also leave its source where it was.
 */
#include "desktop/shell/DataUtilFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::writeText;

// A typed name renames a database file or folder only when it stays a plain
// name in the same folder and takes nothing that is there.
TEST(DataUtilFolders, OnlyAPlainFreeNameRenames) {
    using namespace std::string_view_literals;
    TempDir dir;
    writeText(dir / "taken.db", "x");
    struct Case {
        std::string_view name;
        bool renamed;
    };
    // The sv suffix keeps all eight characters of the name with the NUL; as a plain literal it
    // would end at "nul", a free name that renames.
    for (const Case& c : {Case{"loam", true}, Case{"", false}, Case{".", false}, Case{"..", false},
                          Case{"../up", false}, Case{"a/b", false}, Case{"a\\b", false}, Case{"tab\tname", false},
                          Case{"nul\0name"sv, false}, Case{"taken", false}}) {
        // Written again for each case, since a successful rename takes it away.
        writeText(dir / "soil.db", "soil");
        EXPECT_EQ(renameDataFile(dir.str(), "soil", c.name, ".db"), c.renamed) << c.name;
        EXPECT_EQ(fs::exists(dir / "soil.db"), !c.renamed) << c.name;
        if (c.renamed) fs::remove(dir / (std::string(c.name) + ".db"));
    }
    // Still the one byte written at the start, not the four of soil.db.
    EXPECT_EQ(fs::file_size(dir / "taken.db"), 1u);

    fs::create_directory(dir / "mine");
    EXPECT_FALSE(renameDataFolder((dir / "mine").string(), "line\nbreak"));
    EXPECT_TRUE(renameDataFolder((dir / "mine").string() + "/", "ours"));
    EXPECT_TRUE(fs::is_directory(dir / "ours"));
}
