#include "desktop/shell/ArchiveImports.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>

#include "desktop/shell/ReplaceQuestions.h"
#include "desktop/shell/ShellFixture.h"
#include "desktop/shell/ZipTestSupport.h"
#include "platform/core/Files.h"

using namespace shell_fixture;
using qt_testing::ModalDriver;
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
    // The hillslope window's File > Import entry, with the file dialog answered with the archive.
    void importThroughMenu(const char* command, const fs::path& archive) {
        QAction* item = entry({"&File", "Import", command});
        ASSERT_NE(item, nullptr) << command;
        modals.then([archive](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            qt_testing::chooseInFileDialog(dialog, QString::fromStdString(archive.string()));
        });
        item->trigger();
    }
    std::vector<std::string> questions() const { return shell_testing::replaceQuestionsAsked(rec); }
    const fs::path data = install / "data";
};

// Damages the compressed data of the archive's first entry (its CRC no longer matches).
void damageFirstEntry(const fs::path& archive) {
    std::string bytes = readText(archive);
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    const std::size_t start = 30 + u16(26) + u16(28);
    for (std::size_t i = start + 4; i < start + 24; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    writeText(archive, bytes);
}

}  // namespace

// A file there that differs is replaced only when the user agrees, and a shipped
// read-only one stays read-only; an identical one asks nothing; new files come in writable.
TEST_F(ArchiveImportsTest, ADataArchiveAsksBeforeReplacingAFileThatDiffers) {
    writeText(data / "soils" / "shipped.sol", "old");
    trov::makeReadOnly(data / "soils" / "shipped.sol");
    writeText(data / "soils" / "mine.sol", "my edits");
    writeText(data / "soils" / "same.sol", "same");
    const fs::path zip = install / "import.zip";
    ASSERT_TRUE(makeZip(zip, {{"soils/shipped.sol", "new"},
                              {"soils/mine.sol", "theirs"},
                              {"soils/same.sol", "same"},
                              {"soils/fresh.sol", "fresh"}}));
    rec.answerYesNo(true);   // replace shipped.sol
    rec.answerYesNo(false);  // keep mine.sol
    importThroughMenu("Data Zip File", zip);
    EXPECT_EQ(questions(), (std::vector<std::string>{(data / "soils" / "shipped.sol").string(),
                                                     (data / "soils" / "mine.sol").string()}));
    EXPECT_EQ(readText(data / "soils" / "shipped.sol"), "new");
    EXPECT_TRUE(trov::isReadOnlyFile(data / "soils" / "shipped.sol"));
    EXPECT_EQ(readText(data / "soils" / "mine.sol"), "my edits");
    EXPECT_EQ(readText(data / "soils" / "same.sol"), "same");
    EXPECT_EQ(readText(data / "soils" / "fresh.sol"), "fresh");
    EXPECT_FALSE(trov::isReadOnlyFile(data / "soils" / "fresh.sol"));
    EXPECT_TRUE(hasInfo("Data Unzipped", "Done importing data to TROV directory."));
    EXPECT_TRUE(rec.errors().empty());
}

// A damaged entry leaves the user's file as it was and is named at the end in
// place of "Done"; a file that is no archive is said to be one at once.
TEST_F(ArchiveImportsTest, AFailedDataImportKeepsTheFilesAndSaysWhatFailed) {
    std::string big;
    for (int i = 0; i < 400; ++i) big += "line " + std::to_string(i * 7919 % 1000) + " of a soil\n";
    writeText(data / "soils" / "mine.sol", "my soil");
    const fs::path zip = install / "damaged.zip";
    ASSERT_TRUE(makeZip(zip, {{"soils/mine.sol", big}, {"soils/fresh.sol", "fresh"}}));
    damageFirstEntry(zip);
    rec.answerYesNo(true);  // should anything ask, the answer would replace
    importThroughMenu("Data Zip File", zip);
    EXPECT_EQ(readText(data / "soils" / "mine.sol"), "my soil");
    EXPECT_EQ(readText(data / "soils" / "fresh.sol"), "fresh");
    EXPECT_TRUE(rec.hasError("soils/mine.sol", "Error extracting file"));
    EXPECT_TRUE(rec.hasError("Data Unzipped", ":\n\tsoils/mine.sol"));
    EXPECT_FALSE(hasInfo("Data Unzipped"));

    rec.clear();
    const fs::path notZip = install / "notes.zip";
    writeText(notZip, "not a zip file");
    importThroughMenu("Data Zip File", notZip);
    EXPECT_TRUE(rec.hasError("Could not import data", notZip.string()));
    EXPECT_FALSE(hasInfo("Data Unzipped"));
}

// An exported project imports back where it came from (not under "data/data"):
// unchanged files ask nothing, a file the user changed since is kept on No.
TEST_F(ArchiveImportsTest, AnExportedProjectImportsBackWhereItCameFrom) {
    const fs::path project = data / "projects" / "irrigated-corn.prj";
    app->OpenDocumentFile(project.string());
    QAction* exportItem = entry({"&File", "Export", "Hillslope Project"});
    ASSERT_NE(exportItem, nullptr);
    rec.answerYesNo(false);  // without the climate file
    exportItem->trigger();
    ASSERT_TRUE(hasInfo(project.string(), "Hillslope Exported to .zip file"));
    const fs::path archive = data / "projects" / "irrigated-corn.zip";
    const std::string projectBytes = readText(project);

    rec.clear();
    importThroughMenu("Project", archive);
    EXPECT_TRUE(hasInfo("Hillslope Project Import Complete"));
    EXPECT_TRUE(questions().empty());
    EXPECT_FALSE(fs::exists(data / "data"));
    EXPECT_EQ(readText(project), projectBytes);

    // The user edits the project after the export; the import asks, No keeps it,
    // and the box names what was kept rather than saying it was imported.
    writeText(project, projectBytes + "# edited\n");
    rec.clear();
    rec.answerYesNo(false);
    importThroughMenu("Project", archive);
    EXPECT_EQ(questions(), std::vector<std::string>{project.string()});
    EXPECT_EQ(readText(project), projectBytes + "# edited\n");
    EXPECT_TRUE(hasInfo("Hillslope Project Import Complete",
                        "These files were kept as they were; the archive's were not imported:\n\t" +
                            project.string() + "\n"));
    EXPECT_FALSE(hasInfo("Hillslope Project Import Complete", "Project and data records imported."));
    EXPECT_TRUE(rec.errors().empty());
    EXPECT_FALSE(fs::exists(data / "data"));
}

TEST_F(ArchiveImportsTest, TheLastProjectEntryDecidesTheKind) {
    const fs::path a = install / "a.zip", b = install / "b.zip";
    ASSERT_TRUE(makeZip(a, {{"projects/w.prw", "w"}, {"projects/h.prj", "h"}}));
    ASSERT_TRUE(makeZip(b, {{"projects/h.prj", "h"}, {"watersheds/w.prw", "w"}}));
    EXPECT_EQ(archivedProjectKind(a.string()), ArchivedProjectKind::Hillslope);
    EXPECT_EQ(archivedProjectKind(b.string()), ArchivedProjectKind::Watershed);
}

// A file that is no archive, an empty one too, is one box through the menu.
TEST_F(ArchiveImportsTest, AFileThatIsNoArchiveIsRefused) {
    const fs::path zip = install / "broken.zip";
    writeText(zip, "not a zip file");
    EXPECT_FALSE(importProjectArchive(zip.string()));
    EXPECT_TRUE(rec.hasError("Could not import project", "Could not unzip a valid TROV Project"));

    const fs::path empty = install / "empty.zip";
    writeText(empty, "");
    rec.clear();
    importThroughMenu("Project", empty);
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_TRUE(rec.hasError("Could not import project", "Could not unzip a valid TROV Project"));
}
