/*
 * Building a Configuration reads trovdesk.cfg from the program folder, and these tests check what
 * its lines change. A profile line names the profile to load in any case, while title, rename and
 * hide lines count only when loadconfig.txt lies in the current folder. Rem lines move files on
 * disk, in a direction that depends on that same marker. Since the work is done during
 * construction, a test must write its files and marker before it calls make().
 */
#include <gtest/gtest.h>

#include <string>

#include "ConfigurationFixture.h"
#include "engine/config/session/Configuration.h"
#include "platform/core/Files.h"

namespace {

using config_testing::ConfigurationFixture;
using config_testing::readText;
using config_testing::writeText;
namespace fs = std::filesystem;

using ConfigurationExtensionTest = ConfigurationFixture;

// Mixes upper and lower case keywords and uneven blanks on purpose, so one text also covers how
// loosely the lines are parsed.
const char* const kExtensionLines =
    "# extension\n"
    "   title   My Extension Title  \n"
    "add database Crop = /db/crop.db\n"
    "RENAME_OP \"Burning\"   \"Fire\"\n"
    "hide_op \"Tillage\"\n";

TEST_F(ConfigurationExtensionTest, ExtensionLinesNeedTheMarker) {
    writeProgramFile("trovdesk.cfg", kExtensionLines);
    auto plain = make();
    EXPECT_EQ(plain->getTitle(), "TROV Model for Windows");
    EXPECT_EQ(plain->croplandOperationDisplayName("Burning"), "Burning");
    EXPECT_NE(plain->listVisibleOperationTypes(1).find("Tillage\n"), std::string::npos);

    enableExtension();
    auto extended = make();
    // Blanks before the title are dropped, but the two after it are kept.
    EXPECT_EQ(extended->getTitle(), "My Extension Title  ");
    // The type name is matched without regard to case, and the new name applies to cropland alone;
    // the rangeland name below is unchanged.
    EXPECT_EQ(extended->croplandOperationDisplayName("burning"), "Fire");
    EXPECT_EQ(extended->rangelandOperationDisplayName("Burning"), "Burning");
    EXPECT_EQ(extended->listVisibleOperationTypes(1).find("Tillage\n"), std::string::npos);
    std::vector<std::string> crop, range;
    extended->getOperationTypeNames(crop, range);
    // Hiding affects the visible list but not this one, which still starts with the hidden type.
    EXPECT_EQ(crop.front(), "Tillage");
}

TEST_F(ConfigurationExtensionTest, ProfileLineLoadsTheNamedProfileWithOrWithoutTheMarker) {
    writeProgramFile("Mine.PRO", "grid = no\n");
    writeProgramFile("default.pro", "units = english\nerosion = no\n");
    writeProgramFile("TrovDesk.cfg", "PROFILE = mine.pro\n");
    auto c = make();
    EXPECT_FALSE(c->getGrid());
    EXPECT_TRUE(c->getErosion());  // default.pro is not read when a profile is named
    EXPECT_EQ(c->getProfilePath(), (program() / "Mine.PRO").string());
    EXPECT_TRUE(c->saveProfile());  // reading cleared the mark
    // A real save would have written the time stamp and the other keys, so the unchanged text
    // shows that saveProfile returned true without writing.
    EXPECT_EQ(readText(program() / "Mine.PRO"), "grid = no\n");
}

TEST_F(ConfigurationExtensionTest, UsualProfileIsReadWhenNoLineNamesOne) {
    writeProgramFile("default.pro", "erosion = no\n");
    for (const char* cfg : std::initializer_list<const char*>{"# nothing\n", "profile mine.pro\n", nullptr}) {
        // Clears the previous case's file; otherwise the nullptr case would still find one.
        fs::remove(program() / "trovdesk.cfg");
        if (cfg) writeProgramFile("trovdesk.cfg", cfg);
        auto c = make();
        EXPECT_FALSE(c->getErosion()) << (cfg ? cfg : "no trovdesk.cfg");
        EXPECT_EQ(c->getProfilePath(), (program() / "default.pro").string());
    }
}

TEST_F(ConfigurationExtensionTest, BadLinesAreSkippedAndTheRestIsRead) {
    enableExtension();
    writeProgramFile("other.pro", "grid = no\n");
    // The bad lines include an overlong one, a path leading out of the folder, missing closing
    // quotes, a missing pair of quotes and keywords without a value. The valid profile line comes
    // last, so loading it proves that reading got past them.
    writeProgramFile("trovdesk.cfg", std::string(5000, 'a') + "\n" +
                                         "profile =\n"
                                         "profile = ../escape.pro\n"
                                         "RENAME_OP \"Burning\" \"Fire\n"
                                         "RENAME_OP \"Tillage\n"
                                         "HIDE_OP Silage\n"
                                         "add base Crop = x\n"
                                         "add database Crop\n"
                                         "title\n"
                                         "title " + std::string(600, 'T') + "\n"
                                         "profile = other.pro\n");
    auto c = make();
    EXPECT_EQ(c->croplandOperationDisplayName("Burning"), "Burning");
    EXPECT_NE(c->listVisibleOperationTypes(1).find("Silage"), std::string::npos);
    // The title is cut to 255 characters rather than refused, and the empty title line before it
    // does no harm.
    EXPECT_EQ(c->getTitle(), std::string(255, 'T'));
    EXPECT_FALSE(c->getGrid());
    EXPECT_EQ(c->getProfilePath(), (program() / "other.pro").string());
}

struct RemTest : ConfigurationFixture {
    fs::path shipped() const { return install() / "data" / "x.db"; }
    fs::path backup() const { return install() / "data" / "x.db_bak"; }
    void SetUp() override {
        ConfigurationFixture::SetUp();
        writeText(shipped(), "shipped");
        // Relative paths are taken against the current folder; make it the install folder.
        fs::current_path(install());
    }
};

TEST_F(RemTest, RemHidesWithTheMarkerAndRestoresWithout) {
    // Backslashes and trailing blanks in the path must be accepted too.
    writeProgramFile("trovdesk.cfg", "rem .\\data\\x.db   \n");
    writeText(install() / "loadconfig.txt", "");
    // The object is dropped at once, as the renaming is done while it is constructed.
    make();
    EXPECT_FALSE(fs::exists(shipped()));
    ASSERT_TRUE(fs::exists(backup()));
    EXPECT_TRUE(trov::isReadOnlyFile(backup()));

    fs::remove(install() / "loadconfig.txt");
    make();
    EXPECT_FALSE(fs::exists(backup()));
    ASSERT_TRUE(fs::exists(shipped()));
    EXPECT_TRUE(trov::isReadOnlyFile(shipped()));
    EXPECT_EQ(readText(shipped()), "shipped");
}

TEST_F(RemTest, RemActsOnlyInsideTheInstallFolder) {
    // The neighbour's folder name begins with the install folder's own, so a plain comparison of
    // path beginnings would wrongly count it as inside.
    writeText(install().string() + "2/data/x.db", "neighbour");
    writeText(install().parent_path() / "y.db", "outside");
    writeProgramFile("trovdesk.cfg",
                     "rem ./../install2/data/x.db\n"
                     "rem ./../y.db\n"
                     "rem data/x.db\n");  // not relative to "."
    // The marker is present, so an accepted line would have hidden its file; the files stay
    // because the paths are refused.
    writeText(install() / "loadconfig.txt", "");
    make();
    EXPECT_TRUE(fs::exists(install().string() + "2/data/x.db"));
    EXPECT_TRUE(fs::exists(install().parent_path() / "y.db"));
    EXPECT_TRUE(fs::exists(shipped()));
}

TEST_F(RemTest, RemNeverRenamesOverAnExistingFile) {
    // With both names taken, restoring would overwrite the shipped file, so neither may be
    // touched.
    writeText(backup(), "backup");
    writeProgramFile("trovdesk.cfg", "rem ./data/x.db\n");
    make();  // without the marker: the backup would be moved back over the shipped file
    EXPECT_EQ(readText(shipped()), "shipped");
    EXPECT_EQ(readText(backup()), "backup");
}

}  // namespace
