/*
 * Starts a DatabaseManager on sandbox installations and checks which databases it builds, which
 * records join them and what it leaves on disk. ManagerTest writes the catalogue, shipped files
 * and user record files that a start reads. They must be in place before the manager is
 * constructed, since loading, hiding and the migration of legacy user files happen there. Several
 * tests hold the manager in an inner block, because its destruction may write changed records and
 * the files are examined afterwards. A RecordingReporter that is to catch messages of the start
 * has to exist before the manager.
 */
#include "engine/config/databases/DatabaseManager.h"

#include <gtest/gtest.h>
#include <utime.h>

#include <filesystem>
#include <sstream>

#include "DatabaseTestSupport.h"
#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/text/LineSource.h"
#include "engine/config/records/RangeDB.h"
#include "engine/config/databases/SprinklerDB.h"
#include "engine/config/databases/RecordBodyReader.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;
using database_test::defaultBody;
using database_test::filesIn;
using database_test::Sandbox;
using testing_support::readText;

namespace {

// Type codes as defaultBody takes them. The same number follows the version in the first line of a
// user record file and stands in brackets in its name, as in "beta (8).db".
const int kCrop = 0, kRange = 3, kContour = 5, kGraze = 8;

// A record file of the kind with records named "<prefix> <i>".
std::string records(int typeCode, int count, const std::string& prefix, int locked = 1) {
    // Each record is a line with its code and locked value, a name line, three empty comment lines
    // and the body. Prefix "C" and i = 0 give "C0 1" and then "C 0", so a test looks the record up
    // as "C 0", with the blank.
    const std::string body = defaultBody(typeCode);
    std::string text = "2004.1\n" + std::to_string(count) + "\n";
    for (int i = 0; i < count; ++i)
        text += prefix + std::to_string(i) + " " + std::to_string(locked) + "\n" + prefix + " " + std::to_string(i) +
                "\n\n\n\n" + body;
    return text;
}

// catalogue(), data() and user() return the full path of the file they write, which tests pass on
// to the manager or compare with file names in messages.
class ManagerTest : public ::testing::Test {
protected:
    std::string catalogue(const std::string& text) { return box.write("install/trovdesk/database.txt", text); }
    std::string data(const std::string& name, const std::string& text) { return box.write("install/data/" + name, text); }
    std::string user(const std::string& name, const std::string& text) { return box.write("work/data/userdb/" + name, text); }
    // The migration tests call this before the manager starts, to put a program file with a fixed
    // modification time into the installation.
    void recentProgram() {
        const std::string program = box.write("install/trovdesk/trovdesk", "program");
        struct utimbuf t {};
        t.actime = t.modtime = 1100000000;  // 2004
        ::utime(program.c_str(), &t);
    }
    Sandbox box;
};

}  // namespace

// "GrazeDef=" lacks the blank before the equals sign, so that line is incomplete and makes no
// database; the unknown kind and the soils folder make none either. None of these lines makes the
// catalogue invalid. Lookup by name is case-sensitive, hence no result for "cropdef".
TEST_F(ManagerTest, CatalogueLinesMakeDatabasesOnlyWhenComplete) {
    data("crop.db", records(kCrop, 2, "C"));
    const std::string path = catalogue(
        "# comment\n\nDatabase CropDef = $(ROOTDATA)/crop.db\nDatabase GrazeDef= $(ROOTDATA)/graze.db\n"
        "Database Unknown = x.db\nDatabase Soils = $(ROOTDATA)/soils\n");
    DatabaseManager m(path);
    EXPECT_TRUE(m.isValid());
    EXPECT_EQ(m.versionText(), "");
    ASSERT_NE(m.findDatabase("CropDef"), nullptr);
    EXPECT_EQ(m.getCropDB(), m.findDatabase("CropDef"));
    EXPECT_EQ(m.getCropDB()->getRecordCount(), 2);
    EXPECT_EQ(m.getCropDB()->getFileName(), box.install() + "/data/crop.db");
    EXPECT_EQ(m.getGrazeDB(), nullptr);
    EXPECT_EQ(m.findDatabase("cropdef"), nullptr);
    EXPECT_EQ(m.getSprinklerDB(), nullptr);

    // A wrong keyword, unlike an incomplete line, makes the catalogue invalid, so a caller has to
    // ask isValid() and cannot conclude it from a database being there.
    DatabaseManager invalid(catalogue("Databank CropDef = $(ROOTDATA)/crop.db\nDatabase CropDef = $(ROOTDATA)/crop.db\n"));
    EXPECT_FALSE(invalid.isValid());
    EXPECT_NE(invalid.getCropDB(), nullptr);  // the rest is still read

    DatabaseManager missing(box.install() + "/trovdesk/none.txt");
    EXPECT_FALSE(missing.isValid());
    EXPECT_EQ(missing.getCropDB(), nullptr);
}

// The kind comes from the beginning of the name, so "CropSecond" is a crop database too. With two
// of a kind the getters differ: getCropDB() gives the last one and getGrazeDB() the first.
TEST_F(ManagerTest, TwoCropLinesAndWhereRecordsJoin) {
    data("a.db", records(kCrop, 1, "A"));
    data("b.db", records(kCrop, 1, "B"));
    data("g1.db", records(kGraze, 1, "G"));
    data("g2.db", records(kGraze, 1, "H"));
    user("mine (0).db", "2004.1    0\n1\nM  0\nmine\n\n\n\n" + defaultBody(kCrop));
    user("graze (8).db", "2004.1    8\n1\nU  0\nuser graze\n\n\n\n" + defaultBody(kGraze));
    const std::string extra = data("extra.db", records(kGraze, 1, "E", 0));
    const std::string extraCrop = data("extra crop.db", records(kCrop, 1, "E", 0));
    DatabaseManager m(catalogue("Database CropDef = $(ROOTDATA)/a.db\nDatabase CropSecond = $(ROOTDATA)/b.db\n"
                                "Database GrazeDef = $(ROOTDATA)/g1.db\nDatabase GrazeMore = $(ROOTDATA)/g2.db\n"));
    Database* first = m.findDatabase("CropDef");
    Database* second = m.findDatabase("CropSecond");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m.getCropDB(), second);
    EXPECT_NE(second->findRecord("mine"), nullptr);
    EXPECT_EQ(first->findRecord("mine"), nullptr);
    // User records join the last database of their kind, "add database" files the first.
    ASSERT_NE(m.findDatabase("GrazeMore"), nullptr);
    EXPECT_NE(m.findDatabase("GrazeMore")->findRecord("user graze"), nullptr);
    EXPECT_EQ(m.getGrazeDB(), m.findDatabase("GrazeDef"));
    // The added file goes to the database that the getter of its kind returns: the first for
    // grazing, the second for crops. "CropAnything" is in no catalogue line but is enough to name
    // the kind.
    EXPECT_EQ(m.addDatabaseFile("GrazeDef", extra, 0), 1);
    EXPECT_NE(m.findDatabase("GrazeDef")->findRecord("E 0"), nullptr);
    EXPECT_EQ(m.addDatabaseFile("CropAnything", extraCrop, 0), 1);
    EXPECT_NE(second->findRecord("E 0"), nullptr);
    // A result of 1 does not prove that records were added: a known kind without a database gives
    // 1 as well, while "Soils", which is no record kind, gives 0.
    EXPECT_EQ(m.addDatabaseFile("RangeDef", extra, 0), 1);  // no database of the kind
    EXPECT_EQ(m.addDatabaseFile("Soils", extra, 0), 0);
    // Added records do not count as changes, so the database is not marked for saving when the
    // manager goes.
    EXPECT_FALSE(m.findDatabase("GrazeDef")->isDirty());
}

TEST_F(ManagerTest, HiddenDatabasesGetNoShippedRecords) {
    data("crop.db", records(kCrop, 3, "C"));
    data("crop.db.par", "99.12\n1\n\"Height\" \"M\"\n");
    user("mine (0).db", "2004.1    0\n1\nM  0\nmine\n\n\n\n" + defaultBody(kCrop));
    // This path and the catalogue's differ in case, in separators and in how they name the data
    // folder, and have to match all the same. hiddenList() keeps the spelling given here, resolved
    // against the install folder.
    box.write("install/trovdesk/trovdesk.cfg", "# extension\nHIDE database Crop = ./data/CROP.DB\n");
    const std::string path = catalogue("Database CropDef = $(ROOTDATA)\\crop.db\n");
    {
        DatabaseManager shown(path);  // no marker: no hidden list
        ASSERT_NE(shown.getCropDB(), nullptr);
        EXPECT_TRUE(shown.hiddenList().empty());
        EXPECT_EQ(shown.getCropDB()->getRecordCount(), 4);
    }
    // The presence of this file is what switches the HIDE lines on; it needs no content.
    box.write("install/loadconfig.txt", "");
    DatabaseManager m(path);
    ASSERT_EQ(m.hiddenList().size(), 1u);
    ASSERT_NE(m.getCropDB(), nullptr);
    EXPECT_EQ(m.hiddenList()[0], box.install() + "/data/CROP.DB");
    // Hiding leaves out the three shipped records but keeps the database, so the user's record and
    // the definition from crop.db.par still load.
    EXPECT_EQ(m.getCropDB()->getRecordCount(), 1);
    EXPECT_NE(m.getCropDB()->findRecord("mine"), nullptr);
    EXPECT_EQ(m.getCropDB()->definitions().size(), 1u);

    std::string many;
    // Lines beyond the limit are dropped. The count of 60 has to stay above kMaxHidden for this to
    // show anything.
    for (int i = 0; i < 60; ++i) many += "HIDE database Crop = x" + std::to_string(i) + ".db\n";
    box.write("install/trovdesk/trovdesk.cfg", many);
    DatabaseManager full(path);
    EXPECT_EQ(full.hiddenList().size(), DatabaseManager::kMaxHidden);
}

TEST_F(ManagerTest, LegacyUserFileIsMigratedOnceWithoutReplacingNewerFiles) {
    const std::string body = defaultBody(kGraze);
    data("graze.db", records(kGraze, 1, "S"));
    // The three records cover three outcomes: "locked" is left out, "alpha" gives way to the newer
    // user file, and "beta" becomes a file of its own. B has no locked value on its line and takes
    // the 0 of the record before it, so it loads unlocked.
    data("graze_user.db", "1\n3\nL 1\nlocked\n\n\n\n" + body + "A 0\nalpha\nold comment\n\n\n" + body +
                              "B\nbeta\nold\n\n\n" + body);
    user("alpha (8).db", "2004.1    8\n1\nA  0\nalpha\nnewer comment\n\n\n" + body);
    recentProgram();
    const std::string path = catalogue("Database GrazeDef = $(ROOTDATA)/graze.db\n");
    {
        DatabaseManager m(path);
        Database* db = m.getGrazeDB();
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->getRecordCount(), 3);  // shipped, alpha (kept), beta (migrated)
        ASSERT_NE(db->findRecord("alpha"), nullptr);
        EXPECT_EQ(db->findRecord("alpha")->getComment(0), "newer comment");
        ASSERT_NE(db->findRecord("beta"), nullptr);
        EXPECT_FALSE(db->findRecord("beta")->isLocked());
        EXPECT_EQ(db->findRecord("locked"), nullptr);
        EXPECT_FALSE(db->isDirty());
    }
    EXPECT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"alpha (8).db", "beta (8).db"}));
    EXPECT_FALSE(fs::exists(box.install() + "/data/graze_user.db"));
    EXPECT_TRUE(fs::exists(box.install() + "/data/graze_user_user.olddb"));
    EXPECT_EQ(readText(box.userDb() + "/beta (8).db"), "2004.1    8\n1\nB  0\nbeta\nold\n\n\n" + body);

    // When the file cannot be retired, a later start still keeps the user's files.
    fs::rename(box.install() + "/data/graze_user_user.olddb", box.install() + "/data/graze_user.db");
    // With the program file gone, this start leaves the legacy file under its old name. The edited
    // beta file must still win over the legacy copy.
    fs::remove(box.install() + "/trovdesk/trovdesk");
    user("beta (8).db", "2004.1    8\n1\nB  0\nbeta\nedited\n\n\n" + body);
    {
        DatabaseManager m(path);
        ASSERT_NE(m.getGrazeDB(), nullptr);
        ASSERT_NE(m.getGrazeDB()->findRecord("beta"), nullptr);
        EXPECT_EQ(m.getGrazeDB()->findRecord("beta")->getComment(0), "edited");
    }
    EXPECT_TRUE(fs::exists(box.install() + "/data/graze_user.db"));
    EXPECT_EQ(readText(box.userDb() + "/beta (8).db"), "2004.1    8\n1\nB  0\nbeta\nedited\n\n\n" + body);
}

// "Mine?" and "Mine-" share the file name "Mine- (8)", which a newer user file
// already holds: each legacy record is placed (the newer copy of one kept, the
// other under a free name) before the legacy file is retired; a later start
// places nothing twice.
TEST_F(ManagerTest, LegacyRecordsSharingAFileNameWithANewerFileAreAllPlaced) {
    const std::string body = defaultBody(kGraze);
    data("graze.db", records(kGraze, 1, "S"));
    const std::string legacy = "1\n2\nQ 0\nMine?\nlegacy q\n\n\n" + body + "H 0\nMine-\nlegacy h\n\n\n" + body;
    struct Case {
        const char* newerName;
        std::vector<std::string> files;
        std::string question, hyphen;
    };
    // With "Mine-" in the newer file, the legacy "Mine-" is dropped and "Mine?" goes to the free
    // name ending in 2; with "Mine?" it is the other way round. "Mine|" is neither of them, so
    // both legacy records need new names, 2 and 3. The file lists are in byte order, where the
    // blank sorts before the dot.
    const std::vector<Case> cases{
        {"Mine-", {"Mine- (8) 2.db", "Mine- (8).db"}, "legacy q", "newer"},
        {"Mine?", {"Mine- (8) 2.db", "Mine- (8).db"}, "newer", "legacy h"},
        {"Mine|", {"Mine- (8) 2.db", "Mine- (8) 3.db", "Mine- (8).db"}, "legacy q", "legacy h"},
    };
    recentProgram();
    const std::string path = catalogue("Database GrazeDef = $(ROOTDATA)/graze.db\n");
    for (const Case& c : cases) {
        // Clears the numbered files of the round before, which would otherwise still occupy the
        // names this round expects to be free.
        fs::remove_all(box.userDb());
        fs::remove(box.install() + "/data/graze_user_user.olddb");
        data("graze_user.db", legacy);
        const std::string newer = "2004.1    8\n1\nN  0\n" + std::string(c.newerName) + "\nnewer\n\n\n" + body;
        user("Mine- (8).db", newer);
        // The second start meets the numbered files written by the first and has to recognise
        // their records, so the expected list of files is the same for both.
        for (int start = 0; start < 2; ++start) {
            trov::RecordingReporter rec;
            {
                DatabaseManager m(path);
                Database* db = m.getGrazeDB();
                ASSERT_NE(db, nullptr);
                ASSERT_NE(db->findRecord("Mine?"), nullptr) << c.newerName;
                ASSERT_NE(db->findRecord("Mine-"), nullptr) << c.newerName;
                EXPECT_EQ(db->findRecord("Mine?")->getComment(0), c.question) << c.newerName;
                EXPECT_EQ(db->findRecord("Mine-")->getComment(0), c.hyphen) << c.newerName;
            }
            EXPECT_TRUE(rec.empty()) << c.newerName;
            EXPECT_EQ(filesIn(box.userDb()), c.files) << c.newerName;
            EXPECT_EQ(readText(box.userDb() + "/Mine- (8).db"), newer) << c.newerName;
            EXPECT_FALSE(fs::exists(box.install() + "/data/graze_user.db")) << c.newerName;
            // The second start finds the legacy file again (as when it could not be retired).
            fs::rename(box.install() + "/data/graze_user_user.olddb", box.install() + "/data/graze_user.db");
        }
    }
}

// Twenty damaged user record files at start are one box that names each of
// them; their records still load. A single damaged file keeps its own box.
TEST_F(ManagerTest, DamagedUserRecordFilesAreToldInOneBox) {
    data("contour.db", records(kContour, 1, "K"));
    const std::string path = catalogue("Database ContourDef = $(ROOTDATA)/contour.db\n");
    std::vector<std::string> damaged;
    for (int i = 0; i < 20; ++i)
        damaged.push_back(user("bad " + std::to_string(i) + " (5).db",
                               "2004.1    5\n1\nB" + std::to_string(i) + "  0\nbad " + std::to_string(i) +
                                   "\n\n\n\nwide deep\n"));
    user("good (5).db", "2004.1    5\n1\nG  0\ngood\n\n\n\n" + defaultBody(kContour));
    {
        trov::RecordingReporter rec;
        DatabaseManager m(path);
        ASSERT_NE(m.getContourDB(), nullptr);
        // One shipped record, twenty from the damaged files and one from the good file.
        EXPECT_EQ(m.getContourDB()->getRecordCount(), 22);
        ASSERT_EQ(rec.entries().size(), 1u);
        EXPECT_EQ(rec.errors()[0].caption, kDamagedRecordCaption);
        const std::string text = rec.errors()[0].text;
        EXPECT_TRUE(text.starts_with("20 record files in " + box.userDb() +
                                     " hold damaged records; the values that could not be read were skipped:\n"))
            << text;
        for (int i = 0; i < 20; ++i)
            EXPECT_NE(text.find("\nbad " + std::to_string(i) + " (5).db, line 8: Contouring record \"B" +
                                std::to_string(i) + "\"\n"),
                      std::string::npos)
                << i;
        EXPECT_NE(text.find("\n\nThe first: /"), std::string::npos) << text;
        EXPECT_EQ(text.find("good (5).db"), std::string::npos);
    }
    // damaged[0] remains, so the next start has a single damaged file, and the message begins with
    // its full path instead of a summary of the folder.
    for (int i = 1; i < 20; ++i) fs::remove(damaged[static_cast<size_t>(i)]);
    trov::RecordingReporter rec;
    DatabaseManager m(path);
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].text.rfind(damaged[0] + ", line 8: Contouring record \"B0\": ", 0), 0u)
        << rec.errors()[0].text;
}

TEST_F(ManagerTest, UserFolderFilesJoinByTheirFirstLine) {
    data("range.db", records(kRange, 1, "R"));
    struct Case {
        const char* file;
        const char* firstLine;
        bool joins;
    };
    // A file joins when its extension is .db, in small or capital letters, and its first line
    // holds version 2004.1 and type code 3. The number in the name plays no part: "f.DB" joins
    // without one. An older version, code 13, a missing code or an empty first line keeps a file
    // out.
    const std::vector<Case> cases{
        {"a (3).db", "2004.1 3", true},       {"b (3).db", "99.12 3", false}, {"c (13).db", "2004.1 13", false},
        {"d.db", "2004.1", false},            {"e.db", "words", false},       {"f.DB", "2004.1    3", true},
        {"g.txt", "2004.1 3", false},         {"h.db", "", false},
    };
    // Each record is named after its file, so a lookup by file name tells whether that file
    // joined.
    for (const Case& c : cases)
        user(c.file, std::string(c.firstLine) + "\n1\nK  0\n" + c.file + "\n\n\n\n" + defaultBody(kRange));
    // A folder that carries the extension of a record file must be passed over.
    fs::create_directories(box.userDb() + "/folder.db");
    DatabaseManager m(catalogue("Database RangeDef = $(ROOTDATA)/range.db\n"));
    RangeDB* db = m.getRangeDB();
    ASSERT_NE(db, nullptr);
    for (const Case& c : cases) EXPECT_EQ(db->findRecord(c.file) != nullptr, c.joins) << c.file;
    EXPECT_EQ(db->getRecordCount(), 3);
}

TEST_F(ManagerTest, OldContourFileKeepsItsDatabaseOutOfTheList) {
    data("contour.db", "98\n1\nK\nold\n\n\n\n" + defaultBody(kContour));
    user("c (5).db", "2004.1    5\n1\nU  0\nuser contour\n\n\n\n" + defaultBody(kContour));
    DatabaseManager m(catalogue("Database ContourDef = $(ROOTDATA)/contour.db\n"));
    EXPECT_EQ(m.getContourDB(), nullptr);
    EXPECT_EQ(m.findDatabase("ContourDef"), nullptr);
    // Code 5 makes a ContourDef when there is none, as the next test shows. Here the database
    // refused for its version 98 still holds the place, so no new one appears and the lookup stays
    // empty.
    TextLineSource block("");
    EXPECT_EQ(m.readDefinitions(block, 5), 0);
    EXPECT_EQ(m.findDatabase("ContourDef"), nullptr);  // the slot's database took the block
}

TEST_F(ManagerTest, DefinitionBlocksMakeMissingDatabasesOfSomeKinds) {
    DatabaseManager m(catalogue("# nothing\n"));
    TextLineSource block("lines the block readers do not read\n");
    EXPECT_EQ(m.readDefinitions(block, 8), 0);
    Database* graze = m.findDatabase("GrazeDef");
    ASSERT_NE(graze, nullptr);
    // A database made for a block has no record file behind it, so it gets a placeholder name and
    // stays empty. A second block of the same kind uses it again instead of making another.
    EXPECT_EQ(graze->getFileName(), "not_a_database");
    EXPECT_EQ(graze->getRecordCount(), 0);
    EXPECT_EQ(m.getGrazeDB(), graze);
    m.readDefinitions(block, 8);
    EXPECT_EQ(m.findDatabase("GrazeDef"), graze);
    // A block makes no database for these kinds, and 13 and -1, which are no kinds at all, have to
    // be tolerated.
    for (int code : {0, 1, 2, 6, 10, 11, 13, -1}) m.readDefinitions(block, code);
    EXPECT_EQ(m.getCropDB(), nullptr);
    EXPECT_EQ(m.getDrainDB(), nullptr);
    EXPECT_EQ(m.getImpoundDB(), nullptr);
    for (int code : {3, 4, 5, 7, 9, 12}) m.readDefinitions(block, code);
    for (const char* name : {"RangeDef", "IrrDef", "ContourDef", "ResidueDef", "IniRangeDef", "DailyIrrDef"})
        EXPECT_NE(m.findDatabase(name), nullptr) << name;
}

TEST_F(ManagerTest, DestructionSavesChangedDatabasesButNeverTheSprinklers) {
    data("graze.db", records(kGraze, 2, "G", 0));
    data("sprinklers.db", "Spray|1|2|3|4|5|6\n");
    {
        DatabaseManager m(catalogue("Database GrazeDef = $(ROOTDATA)/graze.db\n"
                                    "Database CenterPivot = $(ROOTDATA)/sprinklers.db\n"));
        ASSERT_NE(m.getGrazeDB(), nullptr);
        ASSERT_NE(m.getSprinklerDB(), nullptr);
        DatabaseRecord* r = m.getGrazeDB()->findRecord("G 1");
        ASSERT_NE(r, nullptr);
        // The change is marked on the record and on its database before destruction. G 1 is then
        // written to the user folder, while the unmarked G 0 is not.
        r->setModified();
        m.getGrazeDB()->setDirty();
    }
    EXPECT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"G 1 (8).db"}));
    EXPECT_FALSE(fs::exists(box.install() + "/data/sprinklers_user.db"));
}

TEST_F(ManagerTest, AnOldCropDefinitionFileStopsTheStart) {
    data("crop.db", records(kCrop, 1, "C"));
    data("crop.db.par", "98.4\n0\n");
    data("graze.db", records(kGraze, 1, "G"));
    user("u (8).db", "2004.1    8\n1\nU  0\nuser\n\n\n\n" + defaultBody(kGraze));
    trov::RecordingReporter rec;
    // Version 98.4 in crop.db.par is too old, which ends the start at the crop line. The grazing
    // line after it is not loaded, the grazing user file brings no database either, and the user
    // sees a single message.
    DatabaseManager m(catalogue("Database CropDef = $(ROOTDATA)/crop.db\nDatabase GrazeDef = $(ROOTDATA)/graze.db\n"));
    EXPECT_TRUE(m.fatalDefinitionError());
    EXPECT_FALSE(m.isValid());
    EXPECT_TRUE(rec.hasError("A newer version of the crop parameter file is required", "Can not continue"));
    EXPECT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(m.getGrazeDB(), nullptr);
}

TEST_F(ManagerTest, ManyUserRecordFilesMergeIntoOneDatabase) {
    data("graze.db", records(kGraze, 500, "S"));
    const std::string body = defaultBody(kGraze);
    for (int i = 0; i < 1000; ++i)
        user("r" + std::to_string(i) + " (8).db",
             "2004.1    8\n1\nK" + std::to_string(i) + "  0\nr" + std::to_string(i) + "\n\n\n\n" + body);
    DatabaseManager m(catalogue("Database GrazeDef = $(ROOTDATA)/graze.db\n"));
    Database* db = m.getGrazeDB();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->getRecordCount(), 1500);
    std::string previous;
    int n = 0;
    // The walk gives names in order regardless of case: "r0" comes before "S 0", though a byte
    // comparison would put the capital first. previous begins empty, so the first comparison holds
    // for any name, and n checks that the walk reaches as many names as there are records.
    for (auto name = db->firstRecordName(); name; name = db->nextRecordName(), ++n) {
        EXPECT_LE(compareNamesIgnoringCase(previous, *name), 0);
        previous = *name;
    }
    EXPECT_EQ(n, 1500);
    ASSERT_NE(db->findRecord("r999"), nullptr);
    EXPECT_EQ(db->findRecord("r999")->userFileName(), "r999 (8)");
}

TEST(DatabaseManagerPaths, SubdirAndContainingDirUnderABase) {
    struct Case {
        const char* path;
        std::optional<std::string> sub;
        const char* containing;
    };
    const std::string base = "/data/managements";
    // The base is matched ignoring case and must be followed by a separator, so
    // "/data/managementsX" and the base itself are not under it.
    // "/DATA/Managements/sub/deeper/x.rot" gives "sub/deeper/" and, in the base's spelling,
    // "/data/managements/sub/deeper/". Backslashes in the sub-directory are kept. A file directly
    // in the base has an empty sub-directory, which is not the same as none: with none, the base
    // comes back without a closing slash.
    const std::vector<Case> cases{
        {"/data/managements\\sub\\x.rot", "sub\\", "/data/managements/sub\\"},
        {"/DATA/Managements/sub/deeper/x.rot", "sub/deeper/", "/data/managements/sub/deeper/"},
        {"/data/managements/x.rot", "", "/data/managements/"},
        {"/data/managementsX/x.rot", std::nullopt, "/data/managements"},
        {"/other/x.rot", std::nullopt, "/data/managements"},
        {"/data/managements", std::nullopt, "/data/managements"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DatabaseManager::subdirUnder(base, c.path), c.sub) << c.path;
        EXPECT_EQ(DatabaseManager::containingDirUnder(base, c.path), c.containing) << c.path;
    }
}

// A legacy file whose records could not all be written stays for the next start to try again.
TEST_F(ManagerTest, LegacyUserFileStaysWhenItsRecordsCannotBeWritten) {
    data("graze.db", records(kGraze, 1, "S"));
    data("graze_user.db", "1\n1\nB 0\nbeta\n\n\n\n" + defaultBody(kGraze));
    recentProgram();
    fs::remove_all(box.userDb());
    // A plain file under the folder's name makes opening a file below it fail, so beta cannot be
    // written.
    box.write("work/data/userdb", "a file where the user folder belongs");
    const std::string path = catalogue("Database GrazeDef = $(ROOTDATA)/graze.db\n");
    trov::RecordingReporter rec;
    {
        DatabaseManager m(path);
        ASSERT_NE(m.getGrazeDB(), nullptr);
    }
    EXPECT_TRUE(rec.hasError("Could not open file for writing", box.userDb() + "/beta (8).db"));
    EXPECT_TRUE(fs::exists(box.install() + "/data/graze_user.db"));
    EXPECT_FALSE(fs::exists(box.install() + "/data/graze_user_user.olddb"));
}

// A record that cannot be written leaves the migration unfinished, and nothing
// of it is saved again when the temporary database goes: a newer user record
// file keeps its bytes.
TEST_F(ManagerTest, AFailedMigrationNeverReplacesANewerUserRecord) {
    const std::string body = defaultBody(kGraze);
    const std::string tooLong(300, 'x');  // no file system takes a name this long
    data("graze.db", records(kGraze, 1, "S"));
    // alpha has a newer file and comes first; the failure comes from the second record. One record
    // that fails is enough to keep the whole legacy file under its name.
    data("graze_user.db", "1\n2\nA 0\nalpha\nold comment\n\n\n" + body + "B 0\n" + tooLong + "\nold\n\n\n" + body);
    const std::string newer = "2004.1    8\n1\nA  0\nalpha\nnewer comment\n\n\n" + body;
    user("alpha (8).db", newer);
    recentProgram();
    const std::string path = catalogue("Database GrazeDef = $(ROOTDATA)/graze.db\n");
    trov::RecordingReporter rec;
    {
        DatabaseManager m(path);
        ASSERT_NE(m.getGrazeDB(), nullptr);
    }
    EXPECT_TRUE(rec.hasError("Could not open file for writing", tooLong));
    EXPECT_EQ(readText(box.userDb() + "/alpha (8).db"), newer);
    EXPECT_EQ(filesIn(box.userDb()), std::vector<std::string>{"alpha (8).db"});
    EXPECT_TRUE(fs::exists(box.install() + "/data/graze_user.db"));
}
