/*
 * Follows an initial-condition record from its record file into memory and out again: as the same
 * body, as a management file entry, as editor texts in two unit systems, as a table row and as a
 * saved user file. Most tests wrap the shared body with iniDBFileOf, replace a piece of it where
 * they need a variant, and load it from a Sandbox. Tests that turn crop names into keys use a
 * fixture with its own crop database. Two globals steer the results, gDatabaseManager for crops
 * and gConfiguration for the management version, so a test that sets one must put it back before
 * its object dies.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "KindTesting.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"

using database_test::Sandbox;
using kind_testing::printed;
using kind_testing::managementOf;
using testing_support::readText;

namespace {

// The record-file body of one record: comments, crop key, the parameter lines.
const char* const kIniDBBody =
    "Fall conditions\n"
    "after corn\n"
    "\n"
    "CORN\n"
    "1  #landuse\n"
    "1.10000 0.25000 200 30 0.01000 0.55000\n"
    "1 # mang annual\n"
    "381.00000 0.02000 0.55000 0.01000 0.76200\n"
    "1  # rtyp - temporary\n"
    "0.00000 0.02540 0.10000 0.20000 0.10000\n"
    "0.15000 0.20000 0.30000 0.40000\n"
    "\n\n";

// The same record's entry in the management file; the last line by version.
const char* const kEntryHead =
    "CORNRES\n"
    "Fall conditions\n"
    "after corn\n"
    "\n"
    "1  #landuse\n"
    "1.10000 0.25000 200 30 0.01000 0.55000\n"
    "3 # iresd  <CORN>\n"
    "1 # mang annual\n"
    "381.00000 0.02000 0.55000 0.01000 0.76200\n"
    "1  # rtyp - temporary\n"
    "0.00000 0.02540 0.10000 0.20000 0.10000\n";

std::string iniDBFileOf(const std::string& body, const std::string& key = "CORNRES") {
    return "2004.1\n1\n" + key + " 1\nCorn residue\n" + body;
}

// A session whose crop database holds Corn (key CORN) and Alfalfa (ALF).
class IniDBSession : public testing::Test {
protected:
    // The crops are added by hand, so the tests depend on no crop file. The former global manager
    // is remembered before it is replaced.
    void SetUp() override {
        manager_ = std::make_unique<DatabaseManager>(
            box.write("install/trovdesk/database.txt", "Database CropDef = $(ROOTDATA)/none.db\n"));
        manager_->getCropDB()->addRecord("CORN", "Corn");
        manager_->getCropDB()->addRecord("ALF", "Alfalfa");
        previous_ = gDatabaseManager;
        gDatabaseManager = manager_.get();
    }
    // Runs before the members are destroyed, so the global never points at a dead manager.
    void TearDown() override { gDatabaseManager = previous_; }

    // The returned reference lasts until the next load or the end of the fixture, because db_ owns
    // the database.
    IniDB& load(const std::string& body) {
        db_ = std::make_unique<IniDB>("IniCropDef", box.write("install/data/ini.db", iniDBFileOf(body)), 1, true);
        return *db_;
    }

    // Declared first and so destroyed last. A database writes its new records when it is
    // destroyed, and the folder must still be there then.
    Sandbox box;
    std::unique_ptr<DatabaseManager> manager_;
    std::unique_ptr<IniDB> db_;
    DatabaseManager* previous_ = nullptr;
};

}  // namespace

TEST(IniDB, TheBodyReadsAndPrintsAsTheFileHoldsIt) {
    Sandbox box;
    trov::RecordingReporter rec;
    IniDB db("IniCropDef", box.write("install/data/ini.db", iniDBFileOf(kIniDBBody)), 1, true);
    ASSERT_EQ(db.getRecordCount(), 1);
    const IniRecord& r = kind_testing::recordOf<IniRecord>(db, "Corn residue");
    EXPECT_EQ(r.getCropKey(), "CORN");
    EXPECT_EQ(r.getLanduse(), 1);
    // The comparison is exact, down to five decimals, the comments after the codes and the two
    // blank lines at the end.
    EXPECT_EQ(printed(r), kIniDBBody);
    EXPECT_TRUE(rec.empty());
}

TEST(IniDB, TheEntrysLastLineFollowsTheManagementVersion) {
    Sandbox box;
    IniDB db("IniCropDef", box.write("install/data/ini.db", iniDBFileOf(kIniDBBody)), 1, true);
    IniRecord& r = kind_testing::recordOf<IniRecord>(db, "Corn residue");
    // The index becomes the number on the iresd line, here "3 # iresd  <CORN>"; the key is only
    // repeated in the brackets.
    r.setCropIndex(3);
    const std::string head = kEntryHead;
    // The version is passed as a whole number without its point, so 98.4 is 984 and 2017.1 is
    // 20171. At 984 the last line has two covers, and at the two later versions it has four.
    EXPECT_EQ(managementOf(r, true, 984), head + "0.15000 0.20000\n\n\n");
    EXPECT_EQ(managementOf(r, true, 20171), head + "0.15000 0.20000 0.30000 0.40000\n\n\n");
    EXPECT_EQ(managementOf(r, true, 20245), head + "0.15000 0.20000 0.30000 0.40000\n\n\n");

    // Without a configuration the version is 98.4; with one, its version counts.
    ASSERT_EQ(gConfiguration, nullptr);
    EXPECT_EQ(managementOf(r, true), head + "0.15000 0.20000\n\n\n");
    Configuration config(box.install());
    config.setManagementVersion("2017.1");
    // The global now points at a local object, so it must be cleared before the test returns. The
    // checks up to that point are EXPECTs, which carry on after a failure; an ASSERT among them
    // could leave a dangling pointer.
    gConfiguration = &config;
    EXPECT_EQ(managementOf(r, true), head + "0.15000 0.20000 0.30000 0.40000\n\n\n");
    EXPECT_EQ(printed(r), kIniDBBody);
    config.setManagementVersion("98.4");
    EXPECT_EQ(printed(r), kIniDBBody);  // the body always carries four numbers
    gConfiguration = nullptr;
}

TEST(IniDB, AnOlderLastLineOfTwoNumbersLeavesTheUnderstoryCoversAtZero) {
    Sandbox box;
    std::string body = kIniDBBody;
    // 31 is the length of the replaced text: four numbers of seven characters and three spaces.
    body.replace(body.find("0.15000 0.20000 0.30000 0.40000"), 31, "0.15000 0.20000");
    trov::RecordingReporter rec;
    IniDB db("IniCropDef", box.write("install/data/ini.db", iniDBFileOf(body)), 1, true);
    const IniRecord& r = kind_testing::recordOf<IniRecord>(db, "Corn residue");
    EXPECT_EQ(r.getParameterText(21, false), "0");
    EXPECT_EQ(r.getParameterText(22, false), "0");
    // The missing covers are written out as zeros, so a two-number line comes back as a
    // four-number line when the record is printed.
    EXPECT_NE(printed(r).find("0.15000 0.20000 0.00000 0.00000\n"), std::string::npos);
    EXPECT_TRUE(rec.empty());
}

TEST_F(IniDBSession, DisplayTextsInMetricAndEnglishUnits) {
    IniRecord& r = kind_testing::recordOf<IniRecord>(load(kIniDBBody), "Corn residue");
    struct Shown {
        int index;
        const char* metric;
        const char* english;
    };
    // Index 0 is the crop, and the others follow the body's order, with the management code at 7
    // and the residue type at 13; the landuse has no index. Stored values are scaled for display:
    // 0.25 shows as 25, 0.762 m as 76.2 cm or 30 in, and 381 mm as 15 in. Texts carry about four
    // digits, so 0.15 kg/m2 shows as 1338 in English units. Indexes outside 0 to 22 give "huh?".
    const Shown shown[] = {
        {0, "Corn", "Corn"},       {1, "1.1", "1.1"},          {2, "25", "25"},        {3, "200", "200"},
        {4, "30", "30"},           {5, "1", "0.3937"},         {7, "Annual", "Annual"}, {8, "381", "15"},
        {12, "76.2", "30"},        {13, "Temporary", "Temporary"}, {15, "2.54", "1"},
        {19, "0.15", "1338"},      {22, "40", "40"},           {23, "huh?", "huh?"},   {-1, "huh?", "huh?"},
    };
    for (const Shown& s : shown) {
        EXPECT_EQ(r.getParameterText(s.index, false), s.metric) << s.index;
        EXPECT_EQ(r.getParameterText(s.index, true), s.english) << s.index;
    }
    // A typed text converted between the unit systems; other indexes keep the text.
    EXPECT_EQ(r.getParameterText(5, false, "1", true), "2.54");
    // The second argument is the unit system wanted and the last one is that of the typed text.
    // Here 2.54 cm becomes 1 in, and the stored value plays no part.
    EXPECT_EQ(r.getParameterText(5, true, "2.54", false), "1");
    EXPECT_EQ(r.getParameterText(8, false, "2", true), "50.8");
    EXPECT_EQ(r.getParameterText(19, true, "1", false), "8921");
    EXPECT_EQ(r.getParameterText(19, false, "8921", true), "1");
    EXPECT_EQ(r.getParameterText(2, false, "12.5", true), "12.5");
    // With the same unit system on both sides the text comes back as typed.
    EXPECT_EQ(r.getParameterText(5, true, "7", true), "7");
    EXPECT_EQ(r.getParameterText(23, false, "7", true), "huh?");
}

TEST_F(IniDBSession, EnteredTextsAreStoredMetric) {
    IniRecord& r = kind_testing::recordOf<IniRecord>(load(kIniDBBody), "Corn residue");
    r.setParameterText(5, "1", true);
    EXPECT_EQ(r.getParameterText(5, false), "2.54");
    r.setParameterText(9, "3", false);
    EXPECT_EQ(r.getParameterText(9, false), "3");
    r.setParameterText(8, "10", true);
    EXPECT_EQ(r.getParameterText(8, false), "254");
    // The English text is divided by the same factor that display multiplies by, about 8921, so
    // 892.14 is stored as 0.1.
    r.setParameterText(20, "892.14", true);
    EXPECT_EQ(r.getParameterText(20, false), "0.1");
    r.setParameterText(6, "80", false);
    EXPECT_EQ(r.getParameterText(6, false), "80");
    r.setParameterText(3, "45", false);
    r.setParameterText(1, "no number", false);  // left as it was
    EXPECT_EQ(r.getParameterText(3, false), "45");
    EXPECT_EQ(r.getParameterText(1, false), "1.1");

    // Management names match without regard to case and are shown with their own capitals.
    r.setParameterText(7, "perennial", false);
    EXPECT_EQ(r.getParameterText(7, false), "Perennial");
    r.setParameterText(7, "Pasture", false);  // not a management name: unchanged
    EXPECT_EQ(r.getParameterText(7, false), "Perennial");
    r.setParameterText(13, "TEMPORARY", false);
    EXPECT_EQ(r.getParameterText(13, false), "Temporary");
    // The residue type has no "unchanged" case like the management name: a text other than
    // "temporary" makes it permanent, and a shortened form is not recognised.
    r.setParameterText(13, "Temp", false);
    EXPECT_EQ(r.getParameterText(13, false), "Permanent");

    // The editor takes the crop's name, while the record stores its key, found through the
    // fixture's crop database.
    r.setParameterText(0, "Alfalfa", false);
    EXPECT_EQ(r.getCropKey(), "ALF");
    r.setParameterText(0, "Sorghum", false);  // no such crop: the record names none
    EXPECT_FALSE(r.getCropKey());
    EXPECT_EQ(r.getParameterText(0, false), " ");
}

TEST_F(IniDBSession, EveryParameterComesBackFromItsEnglishText) {
    IniRecord& r = kind_testing::recordOf<IniRecord>(load(kIniDBBody), "Corn residue");
    ASSERT_EQ(r.editorParameterCount(), 23);
    for (int i = 0; i < r.editorParameterCount(); ++i) {
        const std::string metric = r.getParameterText(i, false);
        // The English text is rounded, so the way back must round the same amount off again. Index
        // 5 shows 1 cm as 0.3937 in, which returns as 0.999998 and shows as 1; index 19 goes from
        // 0.15 to 1338 and back to 0.15.
        r.setParameterText(i, r.getParameterText(i, true), true);
        EXPECT_EQ(r.getParameterText(i, false), metric) << i;
    }
}

TEST(IniDB, CodesOutsideTheirNamesAndAnEmptyCropKey) {
    Sandbox box;
    std::string body = kIniDBBody;
    // The key line becomes blank but stays in place, because the reader expects a line there.
    body.replace(body.find("CORN\n"), 5, "\n");
    body.replace(body.find("1 # mang annual"), 15, "0 # mang");
    body.replace(body.find("1  # rtyp - temporary"), 21, "0");
    IniDB db("IniCropDef", box.write("install/data/ini.db", iniDBFileOf(body)), 1, true);
    IniRecord& r = kind_testing::recordOf<IniRecord>(db, "Corn residue");
    // The key is present but empty, unlike after entering an unknown crop name, where the record
    // has no key at all. Both show as a single space.
    EXPECT_EQ(r.getCropKey(), "");
    EXPECT_EQ(r.getParameterText(0, false), " ");
    // A management code without a name is shown as its number, and it prints with nothing after
    // "mang".
    EXPECT_EQ(r.getParameterText(7, false), "0");
    EXPECT_EQ(r.getParameterText(13, false), "Permanent");
    const std::string text = printed(r);
    EXPECT_NE(text.find("after corn\n\n\n1  #landuse\n"), std::string::npos);
    EXPECT_NE(text.find("0 # mang \n"), std::string::npos);
    // The residue code 0 is not kept: it counts as permanent and is printed as 2.
    EXPECT_NE(text.find("2  # rtyp - permanent\n"), std::string::npos);
    // Without a crop index the iresd number is 0, and the empty key leaves the brackets empty.
    EXPECT_NE(managementOf(r, true, 984).find("0 # iresd  <>\n"), std::string::npos);
}

TEST(IniDB, ExportWritesOneLinePerRecordWithoutTheUnderstoryCovers) {
    Sandbox box;
    IniDB db("IniCropDef", box.write("install/data/ini.db", iniDBFileOf(kIniDBBody)), 1, true);
    IniRecord* mine = db.addRecord("NEW", "A new one");
    // Tabs separate the columns of the table, so a tab inside a comment must come out as a space
    // or the later columns would shift.
    mine->setComment(1, "tab\there");
    const std::string table = (box.root() / "ini.txt").string();
    ASSERT_TRUE(db.exportTable(table));
    // The first column numbers the rows, and the added record comes ahead of the loaded one. Its
    // row shows the starting values of a new record: landuse 1, no crop, and zeros for the codes
    // and numbers.
    EXPECT_EQ(readText(table),
              "1\t2\tNEW\tA new one\t\ttab here\t\t\t1\t0.00000\t0.00000\t0\t0\t0.00000\t0.00000\t0\t"
              "0.00000\t0.00000\t0.00000\t0.00000\t0.00000\t0\t0.00000\t0.00000\t0.00000\t0.00000\t0.00000\t"
              "0.00000\t0.00000\n"
              "2\t2\tCORNRES\tCorn residue\tFall conditions\tafter corn\t\tCORN\t1\t1.10000\t0.25000\t200\t30\t"
              "0.01000\t0.55000\t1\t381.00000\t0.02000\t0.55000\t0.01000\t0.76200\t1\t0.00000\t0.02540\t0.10000\t"
              "0.20000\t0.10000\t0.15000\t0.20000\n");
    // Exporting to the same path shows that an empty database still succeeds and replaces the old
    // table with an empty file.
    IniDB empty("IniCropDef", "nowhere.db", 1, false);
    ASSERT_TRUE(empty.exportTable(table));
    EXPECT_EQ(readText(table), "");
    // A missing folder is not created; the export returns false.
    EXPECT_FALSE(empty.exportTable((box.root() / "no/such/folder/ini.txt").string()));
}

// A new record is saved at the end of the session even unedited; a copy names no crop.
TEST(IniDB, ANewRecordIsSavedAndACopyNamesNoCrop) {
    Sandbox box;
    {
        // The inner block matters, because the user files are written when this database is
        // destroyed at its end.
        IniDB db("IniCropDef", box.write("install/data/ini.db", iniDBFileOf(kIniDBBody)), 1, true);
        db.addRecord("NEW", "Saved unedited");
        db.copyRecordFrom(db, "Corn residue", "Copied");
        const IniRecord& copy = kind_testing::recordOf<IniRecord>(db, "Copied");
        EXPECT_FALSE(copy.getCropKey());
        EXPECT_EQ(copy.getParameterText(8, false), "381");
        // The copy keeps the key of its source, so in this database the key alone does not tell
        // the two records apart; the name does.
        EXPECT_EQ(copy.getKey(), "CORNRES");
    }
    // Each new record gets a file named after it. The loaded record was not edited and gets none.
    EXPECT_EQ(database_test::filesIn(box.userDb()),
              (std::vector<std::string>{"Copied (2).db", "Saved unedited (2).db"}));
    IniDB back("IniCropDef", box.userDb() + "/Copied (2).db", 1, true);
    std::string copied = kIniDBBody;
    copied.replace(copied.find("CORN\n"), 5, "\n");
    EXPECT_EQ(printed(kind_testing::recordOf<IniRecord>(back, "Copied")), copied);
}

TEST(IniDB, DamagedBodiesAreReportedAndTheRestLoads) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        const char* text;
    };
    const Case cases[] = {
        {"landuse not a number", "1  #landuse", "cropland", "line 9: Cropland initial-condition record \"BAD\": a number is missing"},
        {"short first line", "1.10000 0.25000 200 30 0.01000 0.55000", "1.1 0.25", "line 10: Cropland initial-condition record \"BAD\""},
        {"last line of one number", "0.15000 0.20000 0.30000 0.40000", "0.15", "line 15: Cropland initial-condition record \"BAD\""},
        {"days beyond int", "200 30 0.01000", "1e30 30 0.01000", "line 10: Cropland initial-condition record \"BAD\": a number is out of range"},
        {"mang beyond int", "1 # mang annual", "-1e30 # mang annual", "line 11: Cropland initial-condition record \"BAD\": a number is out of range"},
    };
    for (const Case& c : cases) {
        Sandbox box;
        trov::RecordingReporter rec;
        std::string bad = kIniDBBody;
        bad.replace(bad.find(c.from), std::string_view(c.from).size(), c.to);
        // The damaged record stands first, so the good one loads only if the reader finds the next
        // header after the damage.
        const std::string text = "2004.1\n2\nBAD 1\nbad\n" + bad + "GOOD 1\ngood\n" + kIniDBBody;
        IniDB db("IniCropDef", box.write("install/data/ini.db", text), 1, true);
        // The damaged record still counts, so both are in the database.
        EXPECT_EQ(db.getRecordCount(), 2) << c.what;
        EXPECT_EQ(printed(kind_testing::recordOf<IniRecord>(db, "good")), kIniDBBody) << c.what;
        kind_testing::expectDamagedBox(rec, c.text, c.what);
    }
    Sandbox box;
    trov::RecordingReporter rec;
    std::string cut = kIniDBBody;
    cut.resize(cut.find("1 # mang"));
    IniDB db("IniCropDef", box.write("install/data/ini.db", iniDBFileOf(cut)), 1, true);
    EXPECT_EQ(db.getRecordCount(), 1);
    kind_testing::expectDamagedBox(
        rec, "line 10: Cropland initial-condition record \"CORNRES\": the file ends inside the record", "cut");
}
