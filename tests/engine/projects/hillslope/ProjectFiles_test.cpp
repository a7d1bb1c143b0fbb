/*
 * Covers the files around a project: the archive it exports, the copies of its run inputs, its
 * line ends and the replacement of files it cannot find. The archive and copy tests work on an
 * installed sample session; the line end test builds its own data folder. The missing file tests
 * need no files at all, since a recording reporter supplies the user's answers and keeps the
 * questions. Those answers are queued before the call that asks for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/text/FileNameMap.h"
#include "engine/config/session/ZipArchive.h"
#include "engine/projects/hillslope/MissingFile.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/hillslope/ProjectTestSupport.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

using ProjectFiles = database_test::SampleSessionTest;

TEST_F(ProjectFiles, TheArchiveHoldsTheProjectAndItsInputs) {
    ASSERT_EQ(start(), 1);
    project p(install + "/data/projects/uniform-corn-soybean.prj");
    // Both rounds export to the same archive name. The comparison with the full list would show
    // entries left or doubled from the first round.
    for (bool withClimate : {false, true}) {
        ASSERT_TRUE(p.exportZip(withClimate));
        ZipArchive zip;
        ASSERT_TRUE(zip.open(install + "/data/projects/uniform-corn-soybean.zip"));
        std::vector<std::string> entries;
        // The limit of 50 entries ends the loop even if the archive never reports its last entry.
        for (auto e = zip.firstEntry(); e && entries.size() < 50; e = zip.nextEntry()) entries.push_back(*e);
        EXPECT_TRUE(zip.close());
        std::sort(entries.begin(), entries.end());
        // The sample records are shipped (locked), so no user record goes in. The
        // installation is the current folder, yet entries are named from the data
        // folder, which the import unpacks into.
        std::vector<std::string> expected{"managements/corn-soybean-contour.rot",
                                          "projects/uniform-corn-soybean.prj", "slopes/uniform.slp",
                                          "soils/harrowfield_silt_loam.sol"};
        if (withClimate) expected.push_back("climates/pluvex/fernhall_ridge_in.cli");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entries, expected) << withClimate;
    }
}

TEST_F(ProjectFiles, TheAnswerCopyNamesTheCopiedInputs) {
    ASSERT_EQ(start(), 1);
    project p(install + "/data/projects/uniform-corn-soybean.prj");
    ASSERT_TRUE(p.prepareRun());
    // The inputs must have been prepared before they can be copied. The copies carry an underscore
    // after the run number, so run 7 has "p7.slp" and the copy "p7_.slp".
    p.copyRunInputs();
    const std::string n = std::to_string(p.serialNumber());
    const std::string runs = install + "/runs/";
    for (const char* ext : {".slp", ".sol", ".man", ".cli"}) EXPECT_TRUE(fs::exists(runs + "p" + n + "_" + ext)) << ext;
    const std::string answers = testing_support::readText(runs + "p" + n + "_.run");
    // The line breaks on both sides make the name match as a whole line of the answers. The check
    // after the loop makes sure the uncopied management name is gone, not just joined by the new
    // one.
    for (const char* ext : {".man", ".slp", ".sol", ".cli"})
        EXPECT_NE(answers.find("\np" + n + "_" + ext + "\n"), std::string::npos) << ext;
    EXPECT_EQ(answers.find("\np" + n + ".man\n"), std::string::npos);
}

TEST(ProjectFile, CarriageReturnLineEndsReadAsPlainOnes) {
    project_test::ProjectSandbox box;
    std::string crlf;
    for (char c : project_test::kTwoByTwo) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    trov::RecordingReporter rec;
    project plain(box.writeProject("plain.prj", project_test::kTwoByTwo));
    project windows(box.writeProject("windows.prj", crlf));
    EXPECT_TRUE(rec.empty());
    ASSERT_TRUE(windows.isValid());
    std::ostringstream a, b;
    // Both are written without the header, whose time stamp could differ between the two calls.
    plain.write(a, false);
    windows.write(b, false);
    EXPECT_EQ(b.str(), a.str());
    EXPECT_EQ(windows.getName(), "twobytwo");
    EXPECT_EQ(windows.soilBreakAt(1)->file(), box.data("soils/fenwick_loam_over_till.sol"));
}

TEST(MissingFile, TheSubstitutionTableAnswersOnceTheUserHasChosen) {
    trov::RecordingReporter rec;
    std::string path = "/gone/soil.sol";
    rec.answerYesNo(false);
    EXPECT_FALSE(chooseMissingFile("/data/soils", "*.sol", path));
    EXPECT_EQ(path, "/gone/soil.sol");
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "Project refers to a file that does not exist");
    EXPECT_EQ(rec.entries()[0].text, "The soil file /gone/soil.sol could not be found.\n\nDo you want to choose an "
                                     "alternate file and continue loading the project?");

    // Choices are remembered only while this table exists. It is made here, after the refused
    // question, so that the choice below has a place to be kept.
    gFileNameMap = std::make_unique<FileNameMap>();
    rec.clear();
    rec.answerYesNo(true);
    rec.answerFile(std::string("other.sol"));
    EXPECT_TRUE(chooseMissingFile("/data/soils", "*.sol", path));
    EXPECT_EQ(path, "/data/soils/other.sol");
    // A second reference to the same missing file is replaced without asking.
    std::string again = "/gone/SOIL.sol";
    // The record is emptied so that the check below sees questions of this call alone. The path
    // differs from the first one in the case of its letters, so the lookup has to ignore case.
    rec.clear();
    EXPECT_TRUE(chooseMissingFile("/data/soils", "*.sol", again));
    EXPECT_EQ(again, "/data/soils/other.sol");
    EXPECT_TRUE(rec.empty());
    // The table is global: left in place, it would answer for the same missing file in later tests
    // of this process.
    gFileNameMap.reset();
}

TEST(MissingFile, TheChooserOpensInTheStartFolderAndItsAnswerKeepsSubfolders) {
    struct Case {
        const char* folder;
        const char* pattern;
        std::optional<std::string> chosen;
        const char* path;  // afterwards
        const char* prompt;
    };
    // The chosen name is joined to the start folder with one separator, whether or not the folder
    // ends in one, and backslashes come out as forward slashes: "\data\climates" and "x.cli" give
    // "/data/climates/x.cli".
    const Case cases[] = {
        {"/data/slopes/", "*.slp", std::string("a/b/hill.slp"), "/data/slopes/a/b/hill.slp",
         "Select a slope file:"},
        {"\\data\\climates", "*.cli", std::string("x.cli"), "/data/climates/x.cli", "Select a climate file:"},
        // Cancel leaves the caller's path alone, never a folder in its place.
        {"/data/managements", "*.rot", std::nullopt, "/gone/missing", "Select a management file:"},
    };
    for (const Case& c : cases) {
        trov::RecordingReporter rec;
        rec.answerYesNo(true);
        rec.answerFile(c.chosen);
        std::string path = "/gone/missing";
        EXPECT_EQ(chooseMissingFile(c.folder, c.pattern, path), c.chosen.has_value()) << c.pattern;
        EXPECT_EQ(path, c.path) << c.pattern;
        // Entry 0 is the question whether to choose another file, entry 1 the chooser itself.
        // Cancelling in the chooser still leaves both on record.
        ASSERT_EQ(rec.entries().size(), 2u);
        EXPECT_EQ(rec.entries()[1].kind, trov::RecordingReporter::Kind::ChooseFile);
        EXPECT_EQ(rec.entries()[1].caption, c.prompt);
        EXPECT_EQ(rec.entries()[1].text, trov::joinPath(trov::normalizeSeparators(c.folder), c.pattern));
    }
}
