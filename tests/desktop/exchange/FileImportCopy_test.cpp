/*
 * Tests the copy step behind the import window on real files, without any window. A source outside
 * the data folder is copied in with or without leave to replace, and both the returned result and
 * the content on disk are compared. The caption of the replace question is checked separately, as
 * plain text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/desktop/exchange/FileImportTestSupport.h"
#include "desktop/exchange/FileImportCopy.h"
#include "platform/core/Files.h"

using file_import::CopyResult;
using file_import::copyIntoFolder;

TEST(FileImportCopy, ANewFileIsCopiedAndAnExistingOneOnlyReplacedWhenAsked) {
    const file_import_test::DataFolder data{"old.sol"};
    const auto source = data.outside() / "old.sol";
    testing_support::writeText(source, "new soil\n");
    testing_support::writeText(data.outside() / "fresh.sol", "fresh soil\n");

    // The target folder is given with a trailing separator here and without one below; both must
    // lead to the same folder.
    EXPECT_EQ(copyIntoFolder((data.outside() / "fresh.sol").string(), data.folder() + "/", false), CopyResult::Copied);
    EXPECT_EQ(testing_support::readText(data.root() / "fresh.sol"), "fresh soil\n");

    EXPECT_EQ(copyIntoFolder(source.string(), data.folder(), false), CopyResult::Exists);
    EXPECT_EQ(testing_support::readText(data.root() / "old.sol"), "content of old.sol\n");
    EXPECT_EQ(copyIntoFolder(source.string(), data.folder(), true), CopyResult::Copied);
    EXPECT_EQ(testing_support::readText(data.root() / "old.sol"), "new soil\n");
    // Just old.sol and fresh.sol may remain, so a replacement must not leave a helper file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.root()), {}), 2);
}

TEST(FileImportCopy, AReadOnlyFileIsNeverReplaced) {
    const file_import_test::DataFolder data{"shipped.sol"};
    ASSERT_TRUE(trov::makeReadOnly(data.root() / "shipped.sol"));
    testing_support::writeText(data.outside() / "shipped.sol", "mine\n");
    // Leave to replace is given, and the copy still has to fail with the shipped content intact.
    EXPECT_EQ(copyIntoFolder((data.outside() / "shipped.sol").string(), data.folder(), true), CopyResult::Failed);
    EXPECT_EQ(testing_support::readText(data.root() / "shipped.sol"), "content of shipped.sol\n");
}

TEST(FileImportCopy, ASourceWithoutAPlainNameIsRefused) {
    const file_import_test::DataFolder data{"sub/a.sol"};
    // The paths end in "..", in "." or are empty, so none yields a file name to copy to. The count
    // of one afterwards means that the target still holds a.sol alone.
    for (const std::string& source : {data.folder() + "/sub/..", data.folder() + "/sub/.", std::string()})
        EXPECT_EQ(copyIntoFolder(source, (data.root() / "sub").string(), true), CopyResult::Failed) << source;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.root() / "sub"), {}), 1);
}

TEST(FileImportCopy, TheQuestionsCaptionNamesTheKindsDatabase) {
    EXPECT_EQ(file_import::existsCaption("*.rot", "a.rot"), "a.rot already exists in the rotation database");
    EXPECT_EQ(file_import::existsCaption("*.cli", "a.cli"), "a.cli already exists in the climate database");
    EXPECT_EQ(file_import::existsCaption("*.slp", "a.slp"), "a.slp already exists in the slope database");
    EXPECT_EQ(file_import::existsCaption("*.sol", "a.sol"), "a.sol already exists in the soil database");
    EXPECT_EQ(file_import::existsCaption("*.chm", "a.chm"), "a.chm already exists in the chemistry database");
    // A mask without a database of its own gets the shorter caption, ending after "exists".
    EXPECT_EQ(file_import::existsCaption("*.prj", "a.prj"), "a.prj already exists");
}
