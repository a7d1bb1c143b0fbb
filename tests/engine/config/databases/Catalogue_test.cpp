/*
 * Checks how catalogue text is read, first line by line and then through a whole start. The parser
 * tests call free functions on single strings and need no files. The last test fills a sandbox
 * installation from a fixture, adds a generated record file for each kind, and lets a
 * DatabaseManager load it all. The manager is destroyed before the test looks for messages and
 * user files, so the checks cover its destruction as well as its loading.
 */
#include "engine/config/databases/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>
#include <vector>

#include "DatabaseTestSupport.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/databases/DatabaseKinds.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/databases/SprinklerDB.h"
#include "platform/core/Reporter.h"

using database_test::Sandbox;
using Kind = CatalogueLine::Kind;

TEST(Catalogue, LineTable) {
    struct Case {
        std::string line;
        Kind kind;
        const char* kindWord;
        const char* path;
    };
    // The keyword is case-sensitive and matched on its beginning: "DatabaseX" passes, while
    // "Databank" and "database" are Invalid. The equals sign has to stand as a word of its own, so
    // "CropDef= c.db" is Incomplete. The path ends at the next blank, so "g.db  trailing words"
    // gives "g.db".
    const std::vector<Case> cases{
        {"", Kind::Skip, "", ""},
        {"  \t", Kind::Skip, "", ""},
        {"  # note", Kind::Skip, "", ""},
        {"Database CropDef = $(ROOTDATA)\\crop.db", Kind::Entry, "CropDef", "$(ROOTDATA)\\crop.db"},
        {"\tDatabase\tGrazeDef\t=\tg.db  trailing words", Kind::Entry, "GrazeDef", "g.db"},
        {"DatabaseX CropDef = c.db", Kind::Entry, "CropDef", "c.db"},
        {"Database CropDef= c.db", Kind::Incomplete, "", ""},
        {"Database CropDef =", Kind::Incomplete, "", ""},
        {"Database CropDef", Kind::Incomplete, "", ""},
        {"Database", Kind::Incomplete, "", ""},
        {"Databank CropDef = c.db", Kind::Invalid, "", ""},
        {"database CropDef = c.db", Kind::Invalid, "", ""},
        {"Data", Kind::Invalid, "", ""},
        {"Database " + std::string(5000, 'K') + " = p", Kind::Entry, nullptr, "p"},
    };
    for (const Case& c : cases) {
        CatalogueLine l = parseCatalogueLine(c.line);
        EXPECT_EQ(l.kind, c.kind) << c.line;
        // A null kindWord marks the row with the 5000-letter name, where just the kind and the
        // path are compared; a std::string must not be compared with a null pointer.
        if (c.kindWord) {
            EXPECT_EQ(l.kindWord, c.kindWord) << c.line;
        }
        EXPECT_EQ(l.path, c.path) << c.line;
    }
}

// Unlike a Database line, a HIDE line is matched without regard to case, and its path runs to the
// end of the line, so "a b.db" keeps its blank.
TEST(Catalogue, HideLines) {
    EXPECT_EQ(parseHideLine("HIDE database Crop = ./data/crop.db"), "./data/crop.db");
    EXPECT_EQ(parseHideLine("  hide DATABASE Crop   =   $(ROOTDATA)\\a b.db"), "$(ROOTDATA)\\a b.db");
    EXPECT_EQ(parseHideLine("HIDE database Crop=x.db"), std::nullopt);
    EXPECT_EQ(parseHideLine("HIDE databases Crop = x.db"), std::nullopt);
    EXPECT_EQ(parseHideLine("# HIDE database Crop = x.db"), std::nullopt);
    EXPECT_EQ(parseHideLine("add database Crop = x.db"), std::nullopt);
}

// Case is ignored and "Management" counts as its plural, but a shorter beginning such as "Manage"
// is no match.
TEST(Catalogue, FolderWords) {
    EXPECT_EQ(folderWordOf("soils"), FolderWord::Soils);
    EXPECT_EQ(folderWordOf("Management"), FolderWord::Managements);
    EXPECT_EQ(folderWordOf("Managements"), FolderWord::Managements);
    EXPECT_EQ(folderWordOf("Manage"), FolderWord::None);
    EXPECT_EQ(folderWordOf("USERDB"), FolderWord::User);
    EXPECT_EQ(folderWordOf("Crop"), FolderWord::None);
}

namespace {

// The record files the sample catalogue names, by type code, with the version
// lines they begin with: two records each, the second taking the first's
// locked value, and the kind's own parameter lines after the comments.
void writeSampleRecordFiles(const Sandbox& box) {
    // Indexed by type code without a bounds check, so the rows have to follow the order of the
    // codes, and a new kind needs a row here before the loop reaches it.
    const std::vector<std::pair<const char*, const char*>> files{
        {"crop.db", "99.1"},    {"operations.db", "99.1"}, {"initial.db", "98"},    {"range.db", "99.1"},
        {"irrigation.db", "95.7"}, {"contour.db", "99.1"}, {"drainage.db", "1"},    {"residue.db", "2004.1"},
        {"graze.db", "2004.1"}, {"inirange.db", "1"},      {"channel.db", "99.2"},  {"impound.db", "1"},
        {"dailyirr.db", "1"}};
    for (int code = 0; code < kDatabaseKindCount; ++code) {
        const std::string kind(databaseKind(code)->catalogueName);
        std::string prefix = kind.substr(0, 3);
        std::transform(prefix.begin(), prefix.end(), prefix.begin(), [](unsigned char c) { return std::toupper(c); });
        const std::string body = database_test::defaultBody(code);
        const auto& [file, version] = files[static_cast<size_t>(code)];
        box.write(std::string("install/data/") + file,
                  std::string(version) + "\n# two records of the " + kind + " kind\n2\n" +  //
                      prefix + "_B 1\nSecond " + kind + "\nfirst comment\n\n\n" + body +     //
                      prefix + "_A\nFirst " + kind + "\n\nsecond comment\n\n" + body);
    }
}

}  // namespace

// The sample catalogue names every kind and the sprinklers, each file with two
// records: everything loads and nothing is reported.
TEST(Catalogue, SampleCatalogueOfEveryKindLoadsWithoutAMessage) {
    Sandbox box;
    const std::filesystem::path fixture = std::filesystem::path(TROV_FIXTURES_DIR) / "databases" / "sample";
    // This copy has no overwrite option and fails on a file that is already there, so the
    // generated record files are written after it.
    std::filesystem::copy(fixture, box.install() + "/data", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(fixture / "database.txt", box.install() + "/trovdesk/database.txt");
    writeSampleRecordFiles(box);
    trov::RecordingReporter rec;
    {
        DatabaseManager manager(box.install() + "/trovdesk/database.txt");
        EXPECT_TRUE(manager.isValid());
        EXPECT_FALSE(manager.fatalDefinitionError());
        for (int code = 0; code < kDatabaseKindCount; ++code) {
            const DatabaseKind* kind = databaseKind(code);
            Database* db = manager.findDatabase(kind->catalogueName);
            ASSERT_NE(db, nullptr) << kind->catalogueName;
            EXPECT_EQ(db->getTypeCode(), code);
            EXPECT_EQ(db->getRecordCount(), 2) << kind->catalogueName;
            // "First" stands second in its file, on a line without a locked value, so this also
            // checks that the 1 of the record before it is taken over.
            DatabaseRecord* first = db->findRecord(std::string("First ") + std::string(kind->catalogueName));
            ASSERT_NE(first, nullptr) << kind->catalogueName;
            EXPECT_TRUE(first->isLocked());
        }
        ASSERT_NE(manager.getCropDB(), nullptr);
        EXPECT_EQ(manager.getCropDB()->definitions().size(), 1u);
        ASSERT_NE(manager.getSprinklerDB(), nullptr);
        EXPECT_EQ(manager.getSprinklerDB()->count(), 2);
    }
    EXPECT_TRUE(rec.empty());
    EXPECT_TRUE(database_test::filesIn(box.userDb()).empty());
}
