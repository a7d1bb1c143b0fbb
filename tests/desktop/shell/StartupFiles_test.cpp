/*
 * Runs the program's start-up file chores against a temporary directory: the installation check,
 * the list of files to make writable, the check of the winter settings and the removal of plot
 * files. The fixture points gDirectories at that directory, which is how the chores that take no
 * path find their files. Messages are collected by the recording reporter, so tests can compare
 * both the files left on disk and what was reported.
 */
#include "desktop/shell/StartupFiles.h"

#include <gtest/gtest.h>

#include "desktop/shell/ShellFixture.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"

using namespace shell_fixture;
using testing_support::TempDir;
using testing_support::writeText;

namespace {

class StartupFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        qt_testing::application();
        saved = fs::current_path();
        gDirectories.set(dir.str(), dir.str(), dir.str());
    }
    // Runs before the members are destroyed, so the former working directory is current again when
    // the temporary directory goes.
    void TearDown() override { fs::current_path(saved); }
    TempDir dir;
    // Never passed to the functions under test: it receives their messages simply by being alive,
    // so it has to exist before they are called.
    trov::RecordingReporter rec;
    fs::path saved;
};

}  // namespace

TEST_F(StartupFilesTest, AnInstallationNeedsTheCatalogueAndOneModelProgram) {
    EXPECT_FALSE(checkInstallFiles(dir.str()));
    writeText(dir / "trovdesk" / "database.txt", "");
    // The catalogue alone is not enough, and its being empty does not matter: only its presence is
    // tested here.
    EXPECT_FALSE(checkInstallFiles(dir.str()));
    for (const char* model : {"trov", "trov_2024", "trov_2012"}) {
        writeText(dir / "trov" / model, "");
        EXPECT_TRUE(checkInstallFiles(dir.str())) << model;
        // Removed again so that the next name has to satisfy the check by itself.
        fs::remove(dir / "trov" / model);
    }
    writeText(dir / "trov" / "TROV_2012", "");  // letter case differs
    EXPECT_TRUE(checkInstallFiles(dir.str()));
}

TEST_F(StartupFilesTest, ListedFilesBecomeWritableAndEveryLineKeepsItsLastCharacter) {
    writeText(dir / "data" / "a.db", "x");
    writeText(dir / "data" / "b.db", "x");
    trov::makeReadOnly(dir / "data" / "a.db");
    trov::makeReadOnly(dir / "data" / "b.db");
    // CRLF line ends, a backslash, and no line end on the last line.
    writeText(dir / "trovdesk" / "filelistwr.txt", "data\\a.db\r\nmissing.db\r\ndata/b.db");
    // The last line has no line end, so a reader that always cut one character would look for
    // "data/b.d" and leave b.db read-only.
    makeListedFilesWritable(dir.str());
    EXPECT_FALSE(trov::isReadOnlyFile(dir / "data" / "a.db"));
    EXPECT_FALSE(trov::isReadOnlyFile(dir / "data" / "b.db"));
    // Only missing.db is reported, and the line after it is still handled.
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].caption, "missing.db");
    EXPECT_EQ(rec.errors()[0].text, "Missing file");
}

TEST_F(StartupFilesTest, NamesOutsideTheInstallationAreRefusedAndTheirFilesKeepTheirPermissions) {
    TempDir outside;
    writeText(outside / "locked.txt", "x");
    trov::makeReadOnly(outside / "locked.txt");
    const fs::path install = dir / "install";
    writeText(install / "trovdesk" / "kept.db", "x");
    trov::makeReadOnly(install / "trovdesk" / "kept.db");
    // A relative path that starts with ".." steps and leads from the installation to the locked
    // file.
    const std::string climbing = fs::relative(outside / "locked.txt", install).string();
    writeText(install / "trovdesk" / "filelistwr.txt",
              climbing + "\n" + (outside / "locked.txt").string() + "\ntrovdesk/../../" + climbing +
                  "\ntrovdesk/../trovdesk/kept.db\n");
    // Four names are listed: a climbing path, an absolute path, one that enters trovdesk and then
    // climbs out, and one that uses ".." but ends inside the installation. Only the last is
    // accepted, hence three errors and a writable kept.db.
    makeListedFilesWritable(install.string());
    EXPECT_TRUE(trov::isReadOnlyFile(outside / "locked.txt"));
    EXPECT_FALSE(trov::isReadOnlyFile(install / "trovdesk" / "kept.db"));
    ASSERT_EQ(rec.errors().size(), 3u);
    for (const auto& error : rec.errors()) EXPECT_EQ(error.text, "Missing file") << error.caption;
}

TEST_F(StartupFilesTest, AMissingFileListIsReportedWithItsPath) {
    makeListedFilesWritable(dir.str());
    EXPECT_TRUE(rec.hasError((dir / "trovdesk" / "filelistwr.txt").string(), "Could not open file"));
}

TEST_F(StartupFilesTest, AWinterSettingsFileSurvivesOnlyWithThreeIntegersAndFourNumbers) {
    struct Case {
        const char* text;
        bool survives;
    };
    // Three integers are needed on the first line and four numbers on the second. A fifth number
    // and CRLF line ends do no harm.
    const Case cases[] = {
        {"1 10 10\n0.5 0.5 1.0 2.0\n", true},
        {"0 2 2\r\n1 2 3 4 5\r\n", true},
        {"1 10 10\n0.5 0.5 1.0\n", false},
        {"1 10\n", false},
        {"", false},
        {"one two three\n1 2 3 4\n", false},
    };
    const fs::path frost = dir / "runs" / "frost.txt";
    for (const Case& c : cases) {
        writeText(frost, c.text);
        checkWinterSettingsFile();
        EXPECT_EQ(fs::exists(frost), c.survives) << c.text;
    }
    // With no file there, the check must not create one.
    fs::remove(frost);
    checkWinterSettingsFile();
    EXPECT_FALSE(fs::exists(frost));
}

TEST_F(StartupFilesTest, OnlyTheChartModulesTemporaryFilesAreDeleted) {
    // Only the prefixes GA, GB and GC together with .tmp qualify, and letter case counts, so
    // Ga_1.tmp stays.
    for (const char* name : {"GA_1.tmp", "GB_x.tmp", "GC_2.tmp", "GD_1.tmp", "Ga_1.tmp", "GA_1.txt", "plot.tmp"})
        writeText(dir / "gnuplot" / name, "");
    deleteTempPlotFiles();
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir / "gnuplot")) left.push_back(e.path().filename().string());
    // Directory iteration has no fixed order. The sort is by byte value, which puts GD_1.tmp
    // before Ga_1.tmp.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"GA_1.txt", "GD_1.tmp", "Ga_1.tmp", "plot.tmp"}));
}
