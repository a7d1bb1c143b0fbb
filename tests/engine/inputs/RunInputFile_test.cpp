// A run's inputs written over the last run's: in place for a plain file, a
// link in the way replaced (what it names untouched), and nothing left of an
// earlier run when the write or the copy fails.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/inputs/RunInputFile.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

ino_t inodeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST(RunInputFile, APlainFileIsWrittenOverInPlaceReadOnlyOrNot) {
    TempDir dir;
    const fs::path input = dir / "p1.sol";
    const fs::path source = dir / "climate.cli";
    writeText(source, "climate of this run\n");
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "copy" : "text");
        writeText(input, "an earlier run's input, longer than this run's\n");
        fs::permissions(input, fs::perms::owner_read | fs::perms::group_read);
        const ino_t before = inodeOf(input);
        ASSERT_TRUE(copy ? run_input::copyFile(source.string(), input.string())
                         : run_input::writeText(input.string(), "climate of this run\n"));
        EXPECT_EQ(readText(input), "climate of this run\n");
        EXPECT_EQ(inodeOf(input), before);
        EXPECT_NE(fs::status(input).permissions() & fs::perms::owner_write, fs::perms::none);
    }
}

TEST(RunInputFile, ALinkInTheWayIsReplacedAndWhatItNamesStays) {
    TempDir dir;
    const fs::path input = dir / "p1.run";
    const fs::path source = dir / "climate.cli";
    const fs::path users = dir / "mine.txt";
    writeText(source, "new\n");
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "copy" : "text");
        writeText(users, "the user's own\n");
        fs::remove(input);
        fs::create_symlink(users, input);
        ASSERT_TRUE(copy ? run_input::copyFile(source.string(), input.string())
                         : run_input::writeText(input.string(), "new\n"));
        EXPECT_FALSE(fs::is_symlink(input));
        EXPECT_EQ(readText(input), "new\n");
        EXPECT_EQ(readText(users), "the user's own\n");
    }
}

// The model must never start on an input of an earlier run.
TEST(RunInputFile, AFailedWriteOrCopyLeavesNoInputOfAnEarlierRun) {
    TempDir dir;
    const fs::path input = dir / "p1.cli";
    writeText(input, "an earlier run's\n");
    EXPECT_FALSE(run_input::copyFile((dir / "no such climate.cli").string(), input.string()));
    EXPECT_FALSE(fs::exists(input));

    // A folder in the input's place cannot be written over: it stays, nothing else is made.
    fs::create_directories(dir / "p1.sol" / "inside");
    EXPECT_FALSE(run_input::writeText((dir / "p1.sol").string(), "soil\n"));
    EXPECT_TRUE(fs::is_directory(dir / "p1.sol"));
    EXPECT_FALSE(run_input::writeText((dir / "missing" / "p1.slp").string(), "slope\n"));
    EXPECT_FALSE(fs::exists(dir / "missing"));
}
