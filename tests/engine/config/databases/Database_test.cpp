/*
 * Drives databases of several record kinds through adding, finding, copying, renaming, deleting,
 * saving and printing records. A database keeps its records in one list with one shared cursor, so
 * a lookup or a walk moves the position of another walk. Saving writes modified records to the
 * user folder, one file each, and rename and delete keep that folder in step at once. Each test
 * builds its Sandbox first: it points gDirectories at fresh folders and, being destroyed last,
 * keeps them there until the databases are gone.
 */
#include "engine/config/databases/Database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/config/records/CropDB.h"
#include "engine/config/records/DailyIrrDB.h"
#include "engine/config/databases/DatabaseFactory.h"
#include "engine/config/databases/DatabaseKinds.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/IrrDB.h"
#include "engine/config/records/OperationsDB.h"
#include "DatabaseTestSupport.h"

using database_test::defaultBody;
using database_test::filesIn;
using database_test::Sandbox;

namespace {

// Collects the names in list order with the shared cursor, so a call in the middle of another walk
// would end that walk.
std::vector<std::string> names(Database& db) {
    std::vector<std::string> out;
    for (auto n = db.firstRecordName(); n; n = db.nextRecordName()) out.push_back(*n);
    return out;
}

}  // namespace

TEST(Database, RecordsKeepCaseInsensitiveNameOrderAndEarlierEqualsWin) {
    Sandbox box;
    GrazeDB db("GrazeDef", box.install() + "/data/graze.db", 1, false);
    db.addRecord("k1", "beta");
    DatabaseRecord* firstAlpha = db.addRecord("k2", "Alpha");
    DatabaseRecord* alpha = db.addRecord("k3", "alpha");
    db.addRecord("k4", "Gamma");
    db.addRecord("k5", "_under");
    // The order folds letters to lower case: the underscore (95 in ASCII) comes before a (97), but
    // would follow Z (90) in upper case. Alpha and alpha count as equal and stay in the order they
    // were added.
    EXPECT_EQ(names(db), (std::vector<std::string>{"_under", "Alpha", "alpha", "beta", "Gamma"}));
    EXPECT_EQ(db.findRecord("alpha"), alpha);
    EXPECT_EQ(db.findRecord("Alpha"), firstAlpha);
    // Lookup compares names exactly although the order does not, so ALPHA finds neither spelling.
    EXPECT_EQ(db.findRecord("ALPHA"), nullptr);
    EXPECT_EQ(db.getRecordCount(), 5);
    EXPECT_TRUE(db.isDirty());

    // A record equal to an existing name goes behind it.
    DatabaseRecord* second = db.insertSorted(std::make_unique<GrazeRecord>("k6", "alpha"));
    EXPECT_EQ(db.findRecord("alpha"), alpha);
    EXPECT_NE(second, alpha);
    EXPECT_EQ(db.getRecordCount(), 6);
}

TEST(Database, SortedInsertionAfterUnsortedAppendsFindsTheFirstGreaterName) {
    Sandbox box;
    IrrDB db("IrrDef", box.install() + "/data/irr.db", 1, false);
    db.addRecord("b", "b", 1, 1);
    db.addRecord("a", "a", 1, 1);  // appended: the list is [b, a]
    EXPECT_EQ(names(db), (std::vector<std::string>{"b", "a"}));
    // The list [b, a] is out of order, so the place must come from a walk: aa goes before b, the
    // first greater name, and c, with no greater one, goes to the end. A binary search could look
    // at a first and put aa last.
    db.insertSorted(std::make_unique<IrrRecord>("aa", "aa"));
    db.insertSorted(std::make_unique<IrrRecord>("c", "c"));
    EXPECT_EQ(names(db), (std::vector<std::string>{"aa", "b", "a", "c"}));
}

TEST(Database, AddRecordFollowsTheKindsTable) {
    Sandbox box;
    CropDB crop("CropDef", "nowhere.db", 1, false);
    IniDB ini("IniCropDef", "nowhere.db", 1, false);
    GrazeDB graze("GrazeDef", "nowhere.db", 1, false);
    IrrDB irr("IrrDef", "nowhere.db", 1, false);
    DailyIrrDB daily("DailyIrrDef", "nowhere.db", 1, false);

    // Whether a new record starts as modified depends on its kind. It matters because save()
    // leaves unmodified records without a file.
    EXPECT_TRUE(crop.addRecord("c", "c")->isModified());
    EXPECT_TRUE(ini.addRecord("i", "i")->isModified());
    GrazeRecord* g = graze.addRecord("g", "g");
    EXPECT_FALSE(g->isModified());
    EXPECT_EQ(g->getTypeCode(), 8);
    EXPECT_FALSE(g->isLocked());

    IrrRecord* i1 = irr.addRecord("z", "zeta", 2, 1);
    IrrRecord* i2 = irr.addRecord("a", "alpha", 1, 2);
    EXPECT_EQ(irr.firstRecord(), i1);
    EXPECT_EQ(irr.nextRecord(), i2);
    EXPECT_FALSE(i2->isModified());
    EXPECT_EQ(i1->irrSchedule, 2);
    EXPECT_EQ(i2->irrSystemType, 2);

    DailyIrrRecord* d1 = daily.addRecord("z", "zeta", 99, 2);
    daily.addRecord("a", "alpha", 0, 1);
    EXPECT_EQ(daily.firstRecord(), d1);
    EXPECT_EQ(d1->dailyType, 2);
    EXPECT_EQ(d1->getTypeCode(), 12);
    EXPECT_EQ(daily.getRecordCount(), 2);

    // Keep the sandbox clean of shutdown saves.
    for (Database* db : std::initializer_list<Database*>{&crop, &ini, &graze, &irr, &daily}) EXPECT_TRUE(db->save());
}

TEST(Database, LookupsByKeyAndNameAndTheSharedCursor) {
    Sandbox box;
    GrazeDB db("GrazeDef", "nowhere.db", 1, false);
    db.addRecord("K1", "one");
    db.addRecord("K2", "two");
    db.addRecord("K3", "three");
    EXPECT_EQ(db.findRecordByKey("K2")->getName(), "two");
    EXPECT_EQ(db.nameForKey("K3"), "three");
    EXPECT_EQ(db.keyForName("one"), "K1");
    EXPECT_EQ(db.nameForKey("K9"), std::nullopt);
    EXPECT_EQ(db.keyForName("four"), std::nullopt);
    EXPECT_EQ(db.findRecordNamed("two"), db.findRecord("two"));

    // A lookup inside a loop over the same database moves the loop's cursor.
    DatabaseRecord* first = db.firstRecord();  // one
    db.findRecord("three");                    // walks to "three", cursor behind it ("two")
    EXPECT_EQ(first->getName(), "one");
    // The list is sorted as one, three, two, so without the lookup this call would have returned
    // three.
    EXPECT_EQ(db.nextRecord()->getName(), "two");
    EXPECT_EQ(db.nextRecord(), nullptr);
    EXPECT_TRUE(db.save());
}

TEST(Database, DeleteRemovesTheRecordAndItsUserFileButNeverALockedOne) {
    Sandbox box;
    GrazeDB db("GrazeDef", "nowhere.db", 1, false);
    GrazeRecord* kept = db.addRecord("L", "locked one");
    kept->setLocked(1);
    GrazeRecord* mine = db.addRecord("M", "mine");
    mine->setModified();
    EXPECT_TRUE(db.save());
    ASSERT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"mine (8).db"}));

    // False means refused because of the lock. A name that is not there counts as done, so the
    // next delete returns true and leaves the count alone.
    EXPECT_FALSE(db.deleteRecord("locked one"));
    EXPECT_EQ(db.getRecordCount(), 2);
    EXPECT_TRUE(db.deleteRecord("nobody"));
    EXPECT_EQ(db.getRecordCount(), 2);
    EXPECT_TRUE(db.deleteRecord("mine"));
    EXPECT_EQ(db.getRecordCount(), 1);
    EXPECT_EQ(db.findRecord("mine"), nullptr);
    EXPECT_TRUE(filesIn(box.userDb()).empty());
    EXPECT_FALSE(db.isDirty());
}

TEST(Database, RenameWritesTheNewFileAndRemovesTheOld) {
    Sandbox box;
    GrazeDB db("GrazeDef", "nowhere.db", 1, false);
    db.addRecord("A", "old")->setModified();
    db.addRecord("B", "other");
    db.addRecord("L", "locked")->setLocked(1);
    EXPECT_TRUE(db.save());
    ASSERT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"old (8).db"}));

    // Each refusal has its own cause: the new name is taken, the record is locked, or there is no
    // such record. Unlike a delete, a rename of a missing name fails.
    EXPECT_FALSE(db.renameRecord("old", "other"));
    EXPECT_FALSE(db.renameRecord("locked", "free"));
    EXPECT_FALSE(db.renameRecord("missing", "new"));
    EXPECT_TRUE(db.renameRecord("old", "new"));
    EXPECT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"new (8).db"}));
    EXPECT_EQ(testing_support::readText(box.userDb() + "/new (8).db"),
              "2004.1    8\n1\nA  0\nnew\n\n\n\n" + defaultBody(8));
    ASSERT_NE(db.findRecord("new"), nullptr);
    EXPECT_EQ(db.findRecord("new")->getKey(), "A");

    // Two names of one file name: the file stays.
    db.addRecord("Q", "a?b")->setModified();
    EXPECT_TRUE(db.save());
    EXPECT_TRUE(db.renameRecord("a?b", "a/b"));
    EXPECT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"a-b (8).db", "new (8).db"}));
}

TEST(Database, CopyKeepsTheKeyAndCommentsOnlyWithinOneKind) {
    Sandbox box;
    CropDB crop("CropDef", "nowhere.db", 1, false);
    OperationsDB ops("OpCropDef", "nowhere.db", 1, false);
    IrrDB irr("IrrDef", "nowhere.db", 1, false);
    CropRecord* corn = crop.addRecord("CORN", "Corn");
    corn->setComment(1, "tall");
    ops.addRecord("CORN", "Corn");

    // The kinds differ, so nothing is copied even though both databases hold a Corn with the same
    // key. A missing source name adds nothing either.
    crop.copyRecordFrom(ops, "Corn", "Ops corn");
    EXPECT_EQ(crop.findRecord("Ops corn"), nullptr);
    crop.copyRecordFrom(crop, "Missing", "x");
    EXPECT_EQ(crop.getRecordCount(), 1);

    crop.copyRecordFrom(crop, "Corn", "Corn copy");
    DatabaseRecord* copy = crop.findRecord("Corn copy");
    ASSERT_NE(copy, nullptr);
    // A copy shares its key with the source, so a key need not be unique within a database.
    EXPECT_EQ(copy->getKey(), "CORN");
    EXPECT_EQ(copy->getComment(1), "tall");
    EXPECT_EQ(copy->getCommentPtr(0), nullptr);
    EXPECT_TRUE(copy->isModified());

    irr.addRecord("I", "plan", 2, 1);
    irr.copyRecordFrom(irr, "plan", "plan 2");
    auto* irrCopy = static_cast<IrrRecord*>(irr.findRecord("plan 2"));
    EXPECT_EQ(irrCopy->irrSchedule, 2);
    EXPECT_EQ(irrCopy->irrSystemType, 1);
    EXPECT_FALSE(irrCopy->isModified());
    for (Database* db : std::initializer_list<Database*>{&crop, &ops, &irr}) EXPECT_TRUE(db->save());
}

TEST(Database, PrintWritesTheCountAndEveryRecord) {
    Sandbox box;
    GrazeDB db("GrazeDef", "nowhere.db", 1, false);
    db.addRecord("b", "b")->setComment(0, "B");
    db.addRecord("a", "a")->setComment(0, "A");
    std::ostringstream out;
    db.print(out);
    const std::string body = defaultBody(8);
    // Sorting puts A first although b was added first. Each record prints its comment, two empty
    // lines for the unset ones, and then its parameters.
    EXPECT_EQ(out.str(), "\t2 total records\nA\n\n\n" + body + "B\n\n\n" + body);
    EXPECT_TRUE(db.save());
}

TEST(DatabaseKinds, TableAndKindTests) {
    Sandbox box;
    // The position in this list is the type code, and the tests vector below follows the same
    // order. Both loops run to kDatabaseKindCount, so a new kind needs an entry in both, or the
    // index runs past the end.
    const std::vector<std::string> catalogueNames{"CropDef",    "OpCropDef",   "IniCropDef", "RangeDef",   "IrrDef",
                                                  "ContourDef", "DrainDef",    "ResidueDef", "GrazeDef",   "IniRangeDef",
                                                  "ChannelDef", "ImpoundmentDef", "DailyIrrDef"};
    for (int code = 0; code < kDatabaseKindCount; ++code) {
        const DatabaseKind* kind = databaseKind(code);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->catalogueName, catalogueNames[static_cast<size_t>(code)]);
        EXPECT_EQ(typeCodeForKindWord(kind->catalogueName), code) << kind->catalogueName;
        std::unique_ptr<Database> db = createDatabase(code, kind->catalogueName, "nowhere.db", 1, false);
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->getTypeCode(), code);
        const std::vector<bool> tests{db->isCropDB(),     db->isOperationsDB(), db->isIniDB(),     db->isRangeDB(),
                                      db->isIrrDB(),      db->isContourDB(),    db->isDrainDB(),   db->isResidueDB(),
                                      db->isGrazeDB(),    db->isIniRangeDB(),   db->isChannelDB(), db->isImpoundDB(),
                                      db->isDailyIrrDB()};
        for (int t = 0; t < kDatabaseKindCount; ++t) EXPECT_EQ(tests[static_cast<size_t>(t)], t == code);
    }
    EXPECT_EQ(databaseKind(13), nullptr);
    EXPECT_EQ(databaseKind(-1), nullptr);
    EXPECT_EQ(createDatabase(13, "x", "y", 1, false), nullptr);
    // Some kinds answer to a second word besides the catalogue name, and the match respects case,
    // so cropdef is unknown.
    EXPECT_EQ(typeCodeForKindWord("DailyIrrigation"), 12);
    EXPECT_EQ(typeCodeForKindWord("IrrDef"), 4);
    EXPECT_EQ(typeCodeForKindWord("Residues"), 7);
    EXPECT_EQ(typeCodeForKindWord("cropdef"), std::nullopt);
    EXPECT_EQ(typeCodeForKindWord("Soils"), std::nullopt);
}

// The list must always be what walking it for the first greater name gives,
// whatever mix of insertions, deletions, renames and appends came before.
TEST(Database, InsertionMatchesTheListWalkThroughEditsAndAppends) {
    Sandbox box;
    IrrDB db("IrrDef", "nowhere.db", 1, false);
    std::vector<std::string> model;
    auto insertModel = [&](const std::string& name) {
        // The search has to be linear, since renames and appends leave the names unsorted.
        auto at = std::find_if(model.begin(), model.end(),
                               [&](const std::string& n) { return compareNamesIgnoringCase(n, name) > 0; });
        model.insert(at, name);
    };
    unsigned seed = 12345;
    auto next = [&](unsigned mod) {
        // Unsigned overflow wraps by definition, so the fixed seed gives the same steps on every
        // run.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % mod;
    };
    const std::vector<std::string> pool{"a", "B", "b", "c", "Ab", "aB", "_x", "[y", "zz", "M", "m", "q"};
    for (int step = 0; step < 400; ++step) {
        // Twelve stems and three digits give 36 names, so equal names and ones differing only in
        // case, such as Ab0 and aB0, come up often.
        const std::string name = pool[next(static_cast<unsigned>(pool.size()))] + std::to_string(next(3));
        const unsigned op = next(20);
        // Of the 20 values, 0 to 13 insert and 14 to 16 delete. Up to step 200 the others do
        // nothing, so the list stays sorted; from 201 to 300 they append; after that 17 and 18
        // rename and 19 appends. An empty model forces an insertion, because deleting and renaming
        // pick from it.
        if (op < 14 || model.empty()) {
            db.insertSorted(std::make_unique<IrrRecord>("k", name));
            insertModel(name);
        } else if (op < 17) {
            const std::string& victim = model[next(static_cast<unsigned>(model.size()))];
            ASSERT_TRUE(db.deleteRecord(victim));
            model.erase(std::find(model.begin(), model.end(), victim));
        } else if (op < 19 && step > 300) {
            const std::string from = model[next(static_cast<unsigned>(model.size()))];
            // The step number makes this name new, and no stem starts with r, so the rename cannot
            // clash. The record keeps its place, which breaks the sort order.
            const std::string to = "r" + std::to_string(step);
            ASSERT_TRUE(db.renameRecord(from, to));
            *std::find(model.begin(), model.end(), from) = to;
        } else if (step > 200) {
            db.addRecord("k", name, 1, 1);  // appended
            model.push_back(name);
        }
        ASSERT_EQ(names(db), model) << "step " << step;
    }
    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) r->clearModified();
}
