#include "desktop/shell/ArchiveImports.h"

#include <gtest/gtest.h>

#include "desktop/shell/ShellFixture.h"
#include "desktop/shell/ZipTestSupport.h"
#include "platform/core/Files.h"

using namespace shell_fixture;
using testing_support::readText;
using testing_support::writeText;

namespace {
class ArchiveImportsTest : public StartedShell {
protected:
    void SetUp() override {
        StartedShell::SetUp();
        ASSERT_TRUE(runs(start()));
        rec.clear();
    }
};
}  // namespace

TEST_F(ArchiveImportsTest, ADataArchiveReplacesFilesKeepingShippedOnesReadOnly) {
    const fs::path data = install / "data";
    writeText(data / "soils" / "shipped.sol", "old");
    trov::makeReadOnly(data / "soils" / "shipped.sol");
    const fs::path zip = install / "import.zip";
    ASSERT_TRUE(makeZip(zip, {{"soils/shipped.sol", "new"}, {"soils/fresh.sol", "fresh"}}));
    importDataArchive(zip.string(), data.string());
    EXPECT_EQ(readText(data / "soils" / "shipped.sol"), "new");
    EXPECT_TRUE(trov::isReadOnlyFile(data / "soils" / "shipped.sol"));
    EXPECT_EQ(readText(data / "soils" / "fresh.sol"), "fresh");
    EXPECT_FALSE(trov::isReadOnlyFile(data / "soils" / "fresh.sol"));
    EXPECT_TRUE(hasInfo("Data Unzipped", "Done importing data to TROV directory."));
    EXPECT_TRUE(rec.errors().empty());
}

TEST_F(ArchiveImportsTest, TheLastProjectEntryDecidesTheKind) {
    const fs::path a = install / "a.zip", b = install / "b.zip";
    ASSERT_TRUE(makeZip(a, {{"projects/w.prw", "w"}, {"projects/h.prj", "h"}}));
    ASSERT_TRUE(makeZip(b, {{"projects/h.prj", "h"}, {"watersheds/w.prw", "w"}}));
    EXPECT_EQ(archivedProjectKind(a.string()), ArchivedProjectKind::Hillslope);
    EXPECT_EQ(archivedProjectKind(b.string()), ArchivedProjectKind::Watershed);
}

TEST_F(ArchiveImportsTest, AFileThatIsNoArchiveIsRefused) {
    const fs::path zip = install / "broken.zip";
    writeText(zip, "not a zip file");
    EXPECT_FALSE(importProjectArchive(zip.string()));
    EXPECT_TRUE(rec.hasError("Could not import project", "Could not unzip a valid TROV Project"));
}
