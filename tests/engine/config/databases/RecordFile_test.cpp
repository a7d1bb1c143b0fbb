/*
 * Exercises the loading and saving of record files through several kinds of database. The tests
 * build small text files in a Sandbox, open a database on them and compare the records in list
 * order, or change records, save, and compare the user folder's file names and contents. Record
 * state sits at two levels, a modified flag on the record and a dirty flag on the database, and
 * the save tests follow both. Failures are checked in the returned status and in what a
 * RecordingReporter collected, so the reporter is created before the call it observes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <optional>
#include <vector>

#include "DatabaseTestSupport.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/text/LineSource.h"
#include "engine/config/records/RangeDB.h"
#include "platform/core/Reporter.h"
#include "support/SaveFault.h"

using database_test::defaultBody;
using database_test::filesIn;
using database_test::Sandbox;
using testing_support::readText;

namespace {

// A copy of what a record shows to its callers. The defaulted comparison covers every field, so a
// whole database can be checked against a literal list in one EXPECT_EQ.
struct Seen {
    std::string key, name;
    int locked;
    std::string c0, c1, c2;
    bool operator==(const Seen&) const = default;
};

// The numbers select which parameter block defaultBody builds. The graze number, 8, comes back as
// the type code of its records, in brackets in saved file names, and after the version on the
// first line of a saved file.
const int kRecordFileCrop = 0, kRecordFileRange = 3, kRecordFileContour = 5, kRecordFileGraze = 8, kChannel = 10;

// Collects the records in the order of the database's own iteration, which is name order and not
// file order. The position is kept by the database, so this must not be called from inside another
// firstRecord/nextRecord loop over the same object.
std::vector<Seen> seen(Database& db) {
    std::vector<Seen> out;
    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord())
        out.push_back({r->getKey(), r->getName(), r->lockedValue(), r->getComment(0), r->getComment(1), r->getComment(2)});
    return out;
}

}  // namespace

// A file is a version line, a count, and then for each record a key line, a name line, three
// comment lines and the parameter block. Blank and # lines are passed over only before the count
// and before a key line; the three lines after a name are taken as they come.
TEST(RecordFile, FrameSkipsBlankAndCommentLinesAndCarriesTheLockedValue) {
    Sandbox box;
    const std::string body = defaultBody(kRecordFileGraze);
    // Line ends are mixed on purpose: the first record's key and name end in \r\n and its comments
    // in \n, and neither may leave a stray character in the values.
    const std::string path = box.write("install/data/graze.db",
                                       "2004.1\n"
                                       "# comment before the count\n"
                                       "\n"
                                       "   4 records\n"
                                       "  # between records\n"
                                       "\r\n"
                                       "K1 1\r\n"
                                       "Winter\r\n"
                                       "c0 100%\n"
                                       "# taken as comment 1\n"
                                       "c2\n" +
                                           body +
                                           "\n"
                                           "K2\n"  // no number: the locked value of the record before
                                           "Spring\n"
                                           "\n\n\n" +
                                           body +
                                           "K3\tword\n"  // not a number: unlocked
                                           "Autumn\n"
                                           "a\nb\nc\n" +
                                           body +
                                           "K4  \n"
                                           "Summer pasture\n"
                                           "x\ny\nz\n" +
                                           body);
    GrazeDB db("GrazeDef", path, 1, true);
    EXPECT_EQ(db.getRecordCount(), 4);
    // Sorted by name, so the first record of the file comes last. K2 has no number and keeps the 1
    // of K1; K3 has a word and gets 0; K4 has only blanks after its key and gets 0, which is also
    // what K3 left. The percent sign of "c0 100%" comes back as a blank.
    EXPECT_EQ(seen(db), (std::vector<Seen>{{"K3", "Autumn", 0, "a", "b", "c"},
                                           {"K2", "Spring", 1, "", "", ""},
                                           {"K4", "Summer pasture", 0, "x", "y", "z"},
                                           {"K1", "Winter", 1, "c0 100 ", "# taken as comment 1", "c2"}}));
    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) EXPECT_EQ(r->getTypeCode(), 8);
    EXPECT_FALSE(db.isDirty());

    // The first record of a file without a number is unlocked.
    const std::string second = box.write("install/data/g2.db", "x\n1\nK\nName\n\n\n\n" + body);
    // The version line here is just "x", which does not stop a graze file from loading. K has no
    // earlier record to take a locked value from, so it starts at 0.
    GrazeDB db2("GrazeDef", second, 1, true);
    ASSERT_NE(db2.firstRecord(), nullptr);
    EXPECT_EQ(db2.firstRecord()->lockedValue(), 0);
}

// Three behaviours are compared: crop and range files change layout with the version, graze files
// ignore it, and contour and channel files are refused when it is too low or not a number.
TEST(RecordFile, VersionLineRulesOfTheKinds) {
    Sandbox box;
    // In the old layout the name line is comment 0, so two comment lines follow it.
    const std::string old = "98.5\n1\nC 1\n`Corn\nsecond\nthird\n";
    // The same record in the newer layout has one more line, because the name no longer doubles as
    // the first comment.
    const std::string current = "99.1\n1\nC 1\n`Corn\nfirst\nsecond\nthird\n";

    CropDB oldCrop("CropDef", box.write("install/data/old.db", old + defaultBody(kRecordFileCrop)), 1, true);
    // The old layout drops the leading backquote for the name, but comment 0 keeps the line as
    // written, backquote included.
    EXPECT_EQ(seen(oldCrop), (std::vector<Seen>{{"C", "Corn", 1, "`Corn", "second", "third"}}));
    RangeDB oldRange("RangeDef", box.write("install/data/oldrange.db", old + defaultBody(kRecordFileRange)), 1, true);
    ASSERT_NE(oldRange.firstRecord(), nullptr);
    EXPECT_EQ(oldRange.firstRecord()->getName(), "Corn");
    CropDB newCrop("CropDef", box.write("install/data/new.db", current + defaultBody(kRecordFileCrop)), 1, true);
    // With version 99.1 the backquote is an ordinary character and stays in the name.
    EXPECT_EQ(seen(newCrop), (std::vector<Seen>{{"C", "`Corn", 1, "first", "second", "third"}}));
    // The version is ignored: the name line is the name and three comment lines follow.
    GrazeDB graze("GrazeDef", box.write("install/data/oldgraze.db", old + "\n" + defaultBody(kRecordFileGraze)), 1, true);
    ASSERT_NE(graze.firstRecord(), nullptr);
    // The old text has only two lines after the name, so the extra newline above supplies the
    // third comment. The backquote survives because the graze kind never applies the old layout,
    // even at 98.5.
    EXPECT_EQ(graze.firstRecord()->getName(), "`Corn");

    // One first line and whether the kinds that check the version take the file.
    struct Case {
        std::string firstLine;
        bool accepted;
    };
    // 98.9 is refused and 99 is accepted, so the limit lies between them. A word or an empty line
    // counts as no version. The 5 behind 2004.1 is the contour kind's number, yet the channel
    // database accepts the same line, so that number is not matched against the kind.
    for (const Case& c : std::vector<Case>{{"98.9", false}, {"version", false}, {"", false}, {"99", true}, {"2004.1    5", true}}) {
        const std::string frame = c.firstLine + "\n1\nK\nName\n\n\n\n";
        ContourDB contour("ContourDef", box.write("install/data/contour.db", frame + defaultBody(kRecordFileContour)), 1, true);
        ChannelDB channel("ChannelDef", box.write("install/data/channel.db", frame + defaultBody(kChannel)), 1, true);
        EXPECT_EQ(contour.isCurrent(), c.accepted) << c.firstLine;
        EXPECT_EQ(channel.isCurrent(), c.accepted) << c.firstLine;
        // A refused file is not read any further: its one complete record does not reach the list.
        EXPECT_EQ(contour.getRecordCount(), c.accepted ? 1 : 0) << c.firstLine;
    }
}

// Damaged and odd files never crash, never overrun, and keep the count equal to the list.
TEST(RecordFile, BadInputTable) {
    Sandbox box;
    const std::string longName(5000, 'n');
    const std::string body = defaultBody(kRecordFileGraze);
    // One damaged text and the number of records that must survive it.
    struct Case {
        const char* what;
        std::string text;
        int records;
        bool bodyCut = false;  // the kind reports a record whose parameter lines are missing
    };
    // The count line is an upper limit and not a promise. Zero, a word, a negative number and one
    // too large for an int all load nothing, while 2147483647 loads the single record present and
    // stops at the end of the text. In the case declaring five, A and B are complete and C has a
    // key but no name, so two remain. A record cut off in its comments is still kept, because its
    // name was read.
    const std::vector<Case> cases{
        {"empty file", "", 0},
        {"version only", "2004.1\n", 0},
        {"count zero", "2004.1\n0\nK\nName\n\n\n\n" + body, 0},
        {"count not a number", "2004.1\nmany\nK\nName\n\n\n\n" + body, 0},
        {"count overflows", "2004.1\n99999999999\nK\nName\n\n\n\n" + body, 0},
        {"negative count", "2004.1\n-3\nK\nName\n\n\n\n" + body, 0},
        {"declared more than present", "2004.1\n5\nA\nOne\n\n\n\n" + body + "B\nTwo\n\n\n\n" + body + "C\n", 2},
        {"huge declared count", "2004.1\n2147483647\nA\nOne\n\n\n\n" + body, 1},
        {"ends inside the comments", "2004.1\n2\nA\nOne\nonly comment\n", 1, true},
        {"over-long name line", "2004.1\n1\nK 1\n" + longName + "\n\n\n\n" + body, 1},
        {"over-long key", "2004.1\n1\n" + std::string(5000, 'k') + " 1\nName\n\n\n\n" + body, 1},
        {"locked not a number", "2004.1\n1\nK 1x\nName\n\n\n\n" + body, 1},
    };
    // Declared before the databases so that it collects what their loading reports.
    trov::RecordingReporter rec;
    for (const Case& c : cases) {
        const std::string file = box.write("install/data/bad.db", c.text);
        GrazeDB db("GrazeDef", file, 1, true);
        EXPECT_EQ(db.getRecordCount(), c.records) << c.what;
        int listed = 0;
        for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) {
            ++listed;
            // Keys are cut to 31 characters, which the row with 5000 k's depends on. Names have no
            // such limit, as the check of longName below shows.
            EXPECT_LE(r->getKey().size(), 31u) << c.what;
        }
        EXPECT_EQ(listed, c.records) << c.what;
        // The frame itself reports nothing.
        EXPECT_EQ(rec.empty(), !c.bodyCut) << c.what;
        // Cleared on each pass, so that the report from the cut-off record is not counted against
        // the rows after it.
        rec.clear();
    }
    // A path that does not exist gives a usable, empty database, and the last check of this test
    // shows that it is not reported either.
    GrazeDB missing("GrazeDef", box.install() + "/data/none.db", 1, true);
    EXPECT_EQ(missing.getRecordCount(), 0);
    // Index 9 is the row with the over-long name line; a row inserted before it would move this
    // index.
    GrazeDB longOne("GrazeDef", box.write("install/data/long.db", cases[9].text), 1, true);
    ASSERT_NE(longOne.firstRecord(), nullptr);
    EXPECT_EQ(longOne.firstRecord()->getName(), longName);
    EXPECT_TRUE(rec.empty());
}

// Writing a loaded record takes both flags: the record must be modified and the database dirty.
// Each written record gets a file of its own, named after the record and its type code.
TEST(RecordFile, SavingWritesOnlyModifiedUnlockedRecords) {
    Sandbox box;
    const std::string body = defaultBody(kRecordFileGraze);
    // No key line carries a number, so the first record is unlocked and the other nine take over
    // its 0. All ten could be saved, which makes the single file below the work of the modified
    // flag alone.
    std::string text = "2004.1\n10\n";
    for (int i = 0; i < 10; ++i)
        text += "K" + std::to_string(i) + "\nRecord " + std::to_string(i) + "\n\n\n\n" + body;
    GrazeDB db("GrazeDef", box.write("install/data/graze.db", text), 1, true);
    ASSERT_NE(db.findRecord("Record 3"), nullptr);
    db.findRecord("Record 3")->setModified();
    db.setDirty();
    EXPECT_TRUE(db.save());
    ASSERT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"Record 3 (8).db"}));
    // The saved form is exact: version, four blanks and the type code, a count of 1, the key with
    // two blanks and the locked value, the name, three comment lines even when empty, then the
    // parameters.
    EXPECT_EQ(readText(box.userDb() + "/Record 3 (8).db"), "2004.1    8\n1\nK3  0\nRecord 3\n\n\n\n" + body);
    EXPECT_FALSE(db.findRecord("Record 3")->isModified());
    // With the file removed, anything written by the next two saves would show up. The first runs
    // on a clean database, the second on a dirty one without a modified record, and neither may
    // create a file.
    std::filesystem::remove(box.userDb() + "/Record 3 (8).db");
    EXPECT_TRUE(db.save());
    db.setDirty();
    EXPECT_TRUE(db.save());
    EXPECT_TRUE(filesIn(box.userDb()).empty());

    // A user record reads back unlocked with its comments.
    DatabaseRecord* r = db.findRecord("Record 5");
    ASSERT_NE(r, nullptr);
    r->setComment(0, "first");
    // Comment 1 is left empty between two filled ones, so the file needs a blank line in its place
    // or "third" would move up on reading.
    r->setComment(2, "third");
    r->setModified();
    db.setDirty();
    EXPECT_TRUE(db.save());
    GrazeDB back("GrazeDef", box.userDb() + "/Record 5 (8).db", 1, true);
    EXPECT_EQ(seen(back), (std::vector<Seen>{{"K5", "Record 5", 0, "first", "", "third"}}));
}

// No record is marked modified here; being unlocked is enough for saveAll.
TEST(RecordFile, SaveAllWritesEveryUnlockedRecord) {
    Sandbox box;
    const std::string body = defaultBody(kRecordFileGraze);
    // Locked values carry over from record to record: A sets 1, which B and C take over, and D
    // sets 0, which E takes over. That leaves d and e as the two files.
    const std::string file = box.write("install/data/graze.db", "2004.1\n5\nA 1\na\n\n\n\n" + body + "B\nb\n\n\n\n" + body +
                                                                    "C\nc\n\n\n\n" + body + "D 0\nd\n\n\n\n" + body +
                                                                    "E\ne\n\n\n\n" + body);
    GrazeDB db("GrazeDef", file, 1, true);
    EXPECT_TRUE(db.saveAll());
    EXPECT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"d (8).db", "e (8).db"}));
    EXPECT_FALSE(db.isDirty());
}

// Two names that share a file name each keep a file of their own.
TEST(RecordFile, RecordsOfOneFileNameGetDistinctFiles) {
    // The characters ?, / and * all become - in a file name, so the three names below ask for the
    // same "a-b (8).db". The later ones get a number behind the type code.
    Sandbox box;
    {
        // The block ends this database before the second one reads the files, so what follows
        // rests only on what is on disk.
        GrazeDB db("GrazeDef", "nowhere.db", 1, false);
        db.addRecord("Q", "a?b")->setModified();
        db.addRecord("S", "a/b")->setModified();
        db.addRecord("T", "a*b")->setModified();
        EXPECT_TRUE(db.save());
        EXPECT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"a-b (8) 2.db", "a-b (8) 3.db", "a-b (8).db"}));
    }
    // Merged back (as the manager does), edited and saved again: no file changes hands.
    GrazeDB db("GrazeDef", "nowhere.db", 1, false);
    // The stem goes in along with the text, because the name inside a file, such as a/b, does not
    // tell which of the three files it came from. The loading order differs from the name order.
    for (const std::string stem : {"a-b (8) 3", "a-b (8)", "a-b (8) 2"}) {
        auto in = TextLineSource::fromFile(box.userDb() + "/" + stem + ".db");
        ASSERT_TRUE(in);
        db.loadUserRecordFile(*in, stem);
    }
    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) r->setModified();
    db.setDirty();
    EXPECT_TRUE(db.save());
    EXPECT_EQ(filesIn(box.userDb()).size(), 3u);
    // Name order decides who came first: a*b, a/b, a?b.
    const std::string body = defaultBody(kRecordFileGraze);
    EXPECT_EQ(readText(box.userDb() + "/a-b (8).db"), "2004.1    8\n1\nT  0\na*b\n\n\n\n" + body);
    EXPECT_EQ(readText(box.userDb() + "/a-b (8) 2.db"), "2004.1    8\n1\nS  0\na/b\n\n\n\n" + body);
    EXPECT_EQ(readText(box.userDb() + "/a-b (8) 3.db"), "2004.1    8\n1\nQ  0\na?b\n\n\n\n" + body);

    // Deleting one removes its own file only.
    EXPECT_TRUE(db.deleteRecord("a/b"));
    EXPECT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"a-b (8) 3.db", "a-b (8).db"}));
    // Renaming one to a name of its own moves its file.
    EXPECT_TRUE(db.renameRecord("a*b", "c"));
    EXPECT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"a-b (8) 3.db", "c (8).db"}));
}

// A record file that cannot be written is reported with the step that failed
// and the system's reason; the others are written, and the database stays dirty
// for another try.
TEST(RecordFile, AFileThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
    // One way for a save to fail, with the step, caption and reason it must produce.
    struct Case {
        const char* why;
        RecordFileStep step;
        const char* caption;
        const char* fault;   // an injected failure of the writer, or none
        const char* reason;  // the writer's words after the folder
    };
    // The first two cases fail for real, through something in the way on disk. The other two need
    // an injected fault, since a refused write or close cannot be arranged with plain files.
    for (const Case& c :
         {Case{"a file where the folder belongs", RecordFileStep::Open, "Could not open file for writing", nullptr,
               ": Not a directory"},
          Case{"a folder in the way of the record's file", RecordFileStep::Replace, "Could not replace file", nullptr,
               "/blocked (8).db: Is a directory"},
          Case{"a write the disk refuses", RecordFileStep::Write, "Could not write file", "write",
               "/blocked (8).db: Input/output error"},
          Case{"a close that fails", RecordFileStep::Close, "Could not close file", "close",
               "/blocked (8).db: Input/output error"}}) {
        SCOPED_TRACE(c.why);
        Sandbox box;
        // For Open the target folder is itself a regular file. For Replace a directory holding an
        // entry occupies the record's file name, so the finished file cannot take its place.
        std::string folder = box.userDb();
        if (c.step == RecordFileStep::Open)
            folder = box.write("install/data/userdb-file", "");
        else if (c.step == RecordFileStep::Replace)
            std::filesystem::create_directories(folder + "/blocked (8).db/inside");
        // Optional because only two cases inject a fault. Being local to the loop body, it is
        // lifted before the next case begins.
        std::optional<testing_support::ScopedSaveFault> fault;
        if (c.fault) fault.emplace(c.fault, "blocked");
        GrazeDB db("GrazeDef", "nowhere.db", 1, false);
        db.addRecord("B", "blocked")->setModified();
        trov::RecordingReporter rec;
        const DatabaseSaveStatus status = db.save(folder);
        EXPECT_FALSE(status.ok());
        ASSERT_EQ(status.failures().size(), 1u);
        EXPECT_EQ(status.failures()[0].step, c.step);
        EXPECT_EQ(status.failures()[0].path, folder + "/blocked (8).db");
        // Only the end of the reason is compared, as the words before the path are not fixed here.
        // In the Open case the reason names the folder, although the failure's path still names
        // the record file.
        EXPECT_TRUE(status.failures()[0].reason.ends_with(folder + c.reason)) << status.failures()[0].reason;
        ASSERT_EQ(rec.errors().size(), 1u);
        EXPECT_EQ(rec.errors()[0].caption, c.caption);
        EXPECT_EQ(rec.errors()[0].text, folder + "/blocked (8).db\n" + status.failures()[0].reason);
        EXPECT_TRUE(db.isDirty());
        EXPECT_TRUE(db.findRecord("blocked")->isModified());
        // The folder must hold no leftovers of the attempt: one entry for Replace, which is the
        // directory in the way, and none for Write and Close. Open is skipped because its folder
        // is a file and cannot be listed.
        if (c.step != RecordFileStep::Open) {
            EXPECT_EQ(filesIn(folder).size(), c.step == RecordFileStep::Replace ? 1u : 0u);
        }
    }

    // Now two records in one save, of which only one is blocked. The flags separate per record:
    // "free" is written and no longer modified, while "blocked" keeps its flag and so keeps the
    // database dirty.
    Sandbox box;
    std::filesystem::create_directories(box.userDb() + "/blocked (8).db/inside");
    GrazeDB db("GrazeDef", "nowhere.db", 1, false);
    db.addRecord("B", "blocked")->setModified();
    db.addRecord("F", "free")->setModified();
    trov::RecordingReporter rec;
    EXPECT_FALSE(db.save());
    EXPECT_EQ(rec.errors().size(), 1u);
    EXPECT_TRUE(db.isDirty());
    EXPECT_TRUE(db.findRecord("blocked")->isModified());
    EXPECT_FALSE(db.findRecord("free")->isModified());
    EXPECT_TRUE(std::filesystem::is_directory(box.userDb() + "/blocked (8).db/inside"));
    EXPECT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"blocked (8).db", "free (8).db"}));
    // Once the way is clear, the next save writes it and the database is clean.
    std::filesystem::remove_all(box.userDb() + "/blocked (8).db");
    rec.clear();
    // Nothing is marked again before this call; the flags left by the failed save are enough to
    // make it write the missing file.
    EXPECT_TRUE(db.save());
    EXPECT_TRUE(rec.empty());
    EXPECT_FALSE(db.isDirty());
    EXPECT_FALSE(db.findRecord("blocked")->isModified());

    // A rename whose new file cannot be written keeps the old file, and the database stays dirty.
    std::filesystem::create_directories(box.userDb() + "/stuck (8).db");
    // The rename itself succeeds, since the name changes in memory, even though the new file
    // cannot be written. The failure shows only in the report and the dirty flag, and the file
    // under the old name stays so that the record is not lost from disk.
    EXPECT_TRUE(db.renameRecord("free", "stuck"));
    EXPECT_EQ(rec.errors().size(), 1u);
    EXPECT_TRUE(db.isDirty());
    EXPECT_TRUE(std::filesystem::is_regular_file(box.userDb() + "/free (8).db"));
    // Clears the flag so that the record no longer counts as waiting to be written when the
    // database goes out of scope.
    db.findRecord("stuck")->clearModified();
}

// The record files of a save reach the disk together: when that fails, one box
// says so and no record counts as saved; the next save writes them all again.
TEST(RecordFile, ASaveWhoseFilesCannotReachTheDiskLeavesEveryRecordModified) {
    // The two faults fall on either side of the replacement of the files, which decides what is on
    // disk afterwards.
    struct Case {
        const char* fault;
        const char* caption;
        const char* oldText;  // what a record's file holds after the failed save
    };
    const std::string body = defaultBody(kRecordFileGraze);
    for (const Case& c : {Case{"sync", "Could not save file to disk", "old"},
                          Case{"dirsync", "Could not save folder to disk", nullptr}}) {
        SCOPED_TRACE(c.fault);
        Sandbox box;
        const std::string a = box.userDb() + "/a (8).db";
        // An earlier version of one record's file, to show whether the failed save has already
        // replaced it.
        testing_support::writeText(a, "old");
        GrazeDB db("GrazeDef", "nowhere.db", 1, false);
        for (const char* name : {"a", "b", "c"}) db.addRecord(name, name)->setModified();
        trov::RecordingReporter rec;
        {
            // The fault matches only the file of b, yet all three records must count as failed.
            // The inner block lifts it again, so the second save below meets a working disk.
            const testing_support::ScopedSaveFault fault(c.fault, "b (8)");
            const DatabaseSaveStatus status = db.save();
            EXPECT_EQ(status.failures().size(), 3u);
            ASSERT_EQ(rec.errors().size(), 1u);
            EXPECT_EQ(rec.errors()[0].caption, c.caption);
            // The box names the folder and not a single file, because the failure concerns the
            // whole group.
            EXPECT_TRUE(rec.errors()[0].text.starts_with(box.userDb() + "\n")) << rec.errors()[0].text;
            EXPECT_TRUE(rec.errors()[0].text.ends_with(": Input/output error")) << rec.errors()[0].text;
        }
        EXPECT_TRUE(db.isDirty());
        for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(db.findRecord(name)->isModified()) << name;
        // When syncing a file fails, nothing has been replaced: a still holds "old", and b and c
        // have no file. When syncing the folder fails, all three files are already in place, but
        // the records stay modified because the change is not known to be lasting.
        if (c.oldText) {
            EXPECT_EQ(readText(a), c.oldText);
            EXPECT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"a (8).db"}));
        } else {
            EXPECT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"a (8).db", "b (8).db", "c (8).db"}));
        }
        rec.clear();
        EXPECT_TRUE(db.save());
        EXPECT_TRUE(rec.empty());
        EXPECT_FALSE(db.isDirty());
        EXPECT_EQ(readText(a), "2004.1    8\n1\na  0\na\n\n\n\n" + body);
        EXPECT_EQ(filesIn(box.userDb()), (std::vector<std::string>{"a (8).db", "b (8).db", "c (8).db"}));
    }
}

// loadMore returns how many records it added: 2 from the second file and 0 from a file that does
// not exist. With alpha from the first file that makes 3.
TEST(RecordFile, LoadMoreAddsRecordsWithoutMarkingTheDatabase) {
    Sandbox box;
    const std::string body = defaultBody(kRecordFileGraze);
    GrazeDB db("GrazeDef", box.write("install/data/a.db", "1\n1\nA\nalpha\n\n\n\n" + body), 1, true);
    EXPECT_EQ(db.loadMore(box.write("install/data/b.db", "1\n2\nB 1\nbeta\n\n\n\n" + body + "C\ngamma\n\n\n\n" + body)),
              2);
    EXPECT_EQ(db.loadMore(box.install() + "/data/none.db"), 0);
    EXPECT_EQ(db.getRecordCount(), 3);
    EXPECT_FALSE(db.isDirty());
    ASSERT_NE(db.findRecord("gamma"), nullptr);
    // C has no number of its own and takes the 1 of B before it, so the carrying over works in
    // loadMore as well.
    EXPECT_TRUE(db.findRecord("gamma")->isLocked());
}

TEST(RecordFile, LegacyUserFileIsFoundAndRetiredWhenTheProgramIsRecent) {
    Sandbox box;
    const std::string dbPath = box.write("install/data/crop.db", "99\n0\n");
    CropDB db("CropDef", dbPath, 1, true);
    EXPECT_EQ(db.findUserFile(), std::nullopt);
    const std::string user = box.write("install/data/crop_user.db", "99\n0\n");
    ASSERT_EQ(db.findUserFile(), user);

    // Without the program file, and with one from 2003, the file stays.
    EXPECT_FALSE(Database::retireUserFile(user));
    // The content does not matter; only the time set with utime below decides.
    const std::string program = box.write("install/trovdesk/trovdesk", "program");
    struct utimbuf old {};
    old.actime = old.modtime = 1057017600;  // 2003-07-01 UTC
    ASSERT_EQ(::utime(program.c_str(), &old), 0);
    EXPECT_FALSE(Database::retireUserFile(user));
    EXPECT_TRUE(std::filesystem::exists(user));

    struct utimbuf recent {};
    recent.actime = recent.modtime = 1072915200;  // 2004-01-01 00:00 UTC
    ASSERT_EQ(::utime(program.c_str(), &recent), 0);
    // The first moment of 2004 already counts as recent. Retiring renames the file instead of
    // deleting it: crop_user.db is gone and crop_user_user.olddb stands in the same folder.
    EXPECT_TRUE(Database::retireUserFile(user));
    EXPECT_FALSE(std::filesystem::exists(user));
    EXPECT_TRUE(std::filesystem::exists(box.install() + "/data/crop_user_user.olddb"));
}

// Each call consumes the lines it passes and the one it returns, so the next call goes on behind
// it. A # counts after leading blanks too, and a line of only a tab is blank. The returned line
// keeps its own leading blanks, and the end of the text gives nullopt.
TEST(RecordFile, SkipCommentsReturnsTheFirstOtherLine) {
    TextLineSource in("\n  # note\n\t\r\n  5 x\nnext\n");
    EXPECT_EQ(Database::skipComments(in), "  5 x");
    EXPECT_EQ(Database::skipComments(in), "next");
    EXPECT_EQ(Database::skipComments(in), std::nullopt);
}
