/*
 * Checks how a sprinkler table is read from two bar-separated text files, a main one and a user
 * one whose name is derived from it. The tests write the files into a temporary folder, load them
 * through the constructor or load(), and look at the records by position, by name and through the
 * name cursor. Where reports matter, a RecordingReporter is created before the load and asked
 * afterwards.
 */
#include "engine/config/databases/SprinklerDB.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

namespace {

// The cursor lives in the database, so this takes a non-const reference and starts again with
// firstName(); an empty optional ends the walk.
std::vector<std::string> sprinklerDBNames(SprinklerDB& db) {
    std::vector<std::string> out;
    for (auto n = db.firstName(); n; n = db.nextName()) out.push_back(*n);
    return out;
}

}  // namespace

TEST(SprinklerDB, ReadsTheMainFileThenTheUserFile) {
    TempDir tmp;
    writeText(tmp / "sprinklers.db",
              "# name|values\n"
              "\n"
              "Spray, fixed|0.92|0.52|3.10|0.85|7|8\n"
              "  Short |1|2| 3 |4\n"
              "spray, FIXED|9|9|9|9|9|9\n");
    writeText(tmp / "sprinklers_user.db", "Mine|1.5|||4\n");
    trov::RecordingReporter rec;
    SprinklerDB db("CenterPivot", (tmp / "sprinklers.db").string(), 1, false);  // hidden is still read
    EXPECT_TRUE(db.isValid());
    // Names keep their spaces and their case, and a repeated name stays a record of its own.
    EXPECT_EQ(sprinklerDBNames(db), (std::vector<std::string>{"Spray, fixed", "  Short ", "spray, FIXED", "Mine"}));
    EXPECT_EQ(db.userPath(), (tmp / "sprinklers_user.db").string());
    const SprinklerRecord* s = db.find("SPRAY, fixed");
    ASSERT_NE(s, nullptr);
    // find() ignores case and returns the first match, so the later "spray, FIXED" at position 2
    // is not reached by name.
    EXPECT_EQ(s, db.record(0));
    EXPECT_FLOAT_EQ(s->value(1), 0.92f);
    EXPECT_FLOAT_EQ(s->value(4), 0.85f);
    EXPECT_FLOAT_EQ(s->value(6), 8.0f);
    // Values are numbered from 1; a seventh, which the line does not have, reads as 0.
    EXPECT_EQ(s->value(7), 0.0f);
    EXPECT_EQ(db.find("spray, fixed"), s);
    const SprinklerRecord* shortOne = db.record(1);
    EXPECT_FLOAT_EQ(shortOne->value(3), 3.0f);
    EXPECT_EQ(shortOne->value(5), 0.0f);
    // The line is "1.5|||4": empty fields read as 0 but keep their place, so the 4 is value 4 and
    // not value 2.
    EXPECT_EQ(db.record(3)->value(2), 0.0f);
    EXPECT_FLOAT_EQ(db.record(3)->value(4), 4.0f);
    EXPECT_EQ(db.find("nothing"), nullptr);
    EXPECT_EQ(db.record(4), nullptr);
    EXPECT_TRUE(rec.empty());
}

TEST(SprinklerDB, ABadValueStopsTheFileWithItsLineNumber) {
    TempDir tmp;
    writeText(tmp / "s.db", "A|1|2|3|4|5|6\nB|1|2|3|4|5|6\nC|1|x|3|4|5|6\nD|1|2|3|4|5|6\n");
    writeText(tmp / "s_user.db", "# mine\nU|1|2\n\nV|1|2|3|4|5|six\nW|1\n");
    trov::RecordingReporter rec;
    SprinklerDB db;
    db.load((tmp / "s.db").string());
    // The record with the bad value is dropped whole and the rest of its file is not read, but a
    // fault in the main file does not keep the user file from being read.
    EXPECT_EQ(sprinklerDBNames(db), (std::vector<std::string>{"A", "B", "U"}));
    ASSERT_EQ(rec.errors().size(), 2u);
    EXPECT_EQ(rec.errors()[0].caption, "Error in center pivot database file");
    EXPECT_EQ(rec.errors()[0].text, "Line: 3");
    EXPECT_EQ(rec.errors()[1].text, "Line: 4");
}

TEST(SprinklerDB, BadInputTable) {
    TempDir tmp;
    struct Case {
        const char* what;
        std::string text;
        int records;
        int boxes;
    };
    // A missing bar ends the reading without a report, while a letter in a short field gives one.
    // A last line without a line end still makes a record.
    const std::vector<Case> cases{
        {"empty", "", 0, 0},
        {"only comments", "# a\n\n", 0, 0},
        {"no bar ends the reading", "A|1\nno bar here\nB|2\n", 1, 0},
        {"over-long line", "A|1\n" + std::string(5000, 'n') + "|1|2\nB|" + std::string(5000, '1') + "\n", 3, 0},
        {"over-long junk field", "A|" + std::string(40, '1') + "x\n", 1, 0},
        {"letter in a field", "A|1\nB|1|2|z\n", 1, 1},
        {"truncated line", "A|1|2|3|4|5|6\nB|1|2", 2, 0},
    };
    for (const Case& c : cases) {
        writeText(tmp / "s.db", c.text);
        trov::RecordingReporter rec;
        SprinklerDB db;
        db.load((tmp / "s.db").string());
        EXPECT_EQ(db.count(), c.records) << c.what;
        EXPECT_EQ(static_cast<int>(rec.errors().size()), c.boxes) << c.what;
        EXPECT_EQ(db.isValid(), c.records > 0) << c.what;
    }
    SprinklerDB missing;
    missing.load((tmp / "missing.db").string());
    EXPECT_FALSE(missing.isValid());
    EXPECT_EQ(missing.firstName(), std::nullopt);
    EXPECT_EQ(missing.userPath(), "");
}

TEST(SprinklerDB, AnEmptyMainFileSkipsTheUserFile) {
    TempDir tmp;
    writeText(tmp / "s.db", "# none\n");
    writeText(tmp / "s_user.db", "U|1\n");
    SprinklerDB db;
    db.load((tmp / "s.db").string());
    EXPECT_EQ(db.count(), 0);
    EXPECT_FALSE(db.isValid());
}

TEST(SprinklerDB, TheTableHoldsTwoHundredRecords) {
    TempDir tmp;
    std::string text;
    for (int i = 0; i < 210; ++i) text += "S" + std::to_string(i) + "|1\n";
    writeText(tmp / "s.db", text);
    writeText(tmp / "s_user.db", "U|1\n");
    trov::RecordingReporter rec;
    SprinklerDB db;
    db.load((tmp / "s.db").string());
    EXPECT_EQ(db.count(), 200);
    EXPECT_EQ(db.find("U"), nullptr);
    // One report covers all ten surplus lines.
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].text, "Line: 201: only 200 sprinklers can be kept");
}

TEST(SprinklerDB, TheUserFileIsOnlyRead) {
    TempDir tmp;
    writeText(tmp / "s.db", "A|1|2|3|4|5|6.5\n");
    writeText(tmp / "s_user.db", "U|1\n");
    {
        // The inner scope destroys the database before the file is compared, so a write on closing
        // would show as well.
        SprinklerDB db("CenterPivot", (tmp / "s.db").string(), 1, true);
        EXPECT_EQ(db.count(), 2);
    }
    EXPECT_EQ(readText(tmp / "s_user.db"), "U|1\n");
    // Without an extension "_user" goes at the very end of the name; with one it goes before the
    // dot.
    std::filesystem::path noExtension = tmp / "pivots";
    writeText(noExtension, "P|2\n");
    SprinklerDB plain("CenterPivot", noExtension.string(), 1, true);
    EXPECT_EQ(plain.userPath(), (tmp / "pivots_user").string());
}
