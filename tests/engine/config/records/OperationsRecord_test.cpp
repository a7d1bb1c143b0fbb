/*
 * Checks operation records: how their bodies are read, printed and written into the management
 * file, how damaged ones are reported, how editor texts convert, and how the built-in burning,
 * shredding, herbicide and silage operations are made and written. An implement code of 3 brings
 * an extra cultivator position line ahead of the values, so most reading goes through two bodies,
 * one with and one without it. Of the nine values on the last line, the final two stay in the
 * printed body but are left out of the operation section under version 98.4.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "KindTesting.h"
#include "engine/config/records/OperationsDB.h"
#include "platform/core/Reporter.h"

using kind_testing::ManagementVersion;
using kind_testing::printed;
using kind_testing::sampleDatabase;
using database_test::Sandbox;

namespace {

// Parameters count from the second line: 0 to 2 are its three numbers, 3 is the implement code, 4
// the cultivator position, and 5 to 13 the nine values, so 0.0762 is parameter 5 and 0.05 is
// parameter 13.
const std::string kCultivatorBody =
    "1  #landuse\n"
    "0.35 0.25 6\n"
    "3 # pcode - cultivator\n"
    "1 # cultposition\n"
    "0.0762 0.762 0.35 0.25 0.0127 0.85 0.0508 0.2 0.05\n";
// Without a position line the values come one line earlier, but their parameter numbers stay the
// same and the position reads as 0.
const std::string kOtherBody =
    "1  #landuse\n"
    "0.7 0.5 1\n"
    "4 # pcode - other \n"
    "0.1016 0.3048 0.7 0.5 0.0254 1 0.1524 0.6 0.1\n";

std::string operationsFile(const std::string& body, const std::string& version = "2004.1") {
    return version + "\n1\nOP 1\nOperation\nc0\nc1\nc2\n" + body;
}

class OperationsRecordTest : public ::testing::Test {
protected:
    // Each call writes the same file and replaces db_, which ends the records of the call before.
    // A returned reference is good only until the next load.
    OperationsRecord& load(const std::string& body) {
        db_ = std::make_unique<OperationsDB>("OpCropDef", box.write("install/data/ops.db", operationsFile(body)), 1, true);
        return *static_cast<OperationsRecord*>(db_->firstRecord());
    }
    Sandbox box;
    std::unique_ptr<OperationsDB> db_;
};

std::string operationsRecordManagement(const OperationsRecord& op) {
    std::ostringstream out;
    op.writeManagement(out, true);
    return out.str();
}

// Takes the writing call as a function, so that blocks written by differently named methods can be
// compared as text.
template <class Write>
std::string written(Write write) {
    std::ostringstream out;
    write(out);
    return out.str();
}

}  // namespace

TEST_F(OperationsRecordTest, OperationSectionFollowsTheManagementVersionAndTheBodyKeepsAllValues) {
    const std::string head = "OP\nc0\nc1\nc2\n";
    const std::string cultivator =
        "1  #landuse\n0.3500 0.2500 6\n3 # pcode - cultivator\n1 # cultposition\n"
        "0.0762 0.7620 0.3500 0.2500 0.0127 0.8500 0.0508";
    const std::string other = "1  #landuse\n0.7000 0.5000 1\n4 # pcode - other \n0.1016 0.3048 0.7000 0.5000 0.0254 1.0000 0.1524";
    // The last two values are kept apart from the other lines because the body has them in each
    // case and the section only in some.
    struct Case {
        std::string body, lines, values12And13;
    };
    for (const Case& c : std::vector<Case>{{kCultivatorBody, cultivator, " 0.2000 0.0500"}, {kOtherBody, other, " 0.6000 0.1000"}}) {
        const OperationsRecord& op = load(c.body);
        EXPECT_EQ(operationsRecordManagement(op), head + c.lines + "\n\n");  // no configuration: 98.4
        for (const char* version : {"98.4", "2017.1", "2024.5"}) {
            // Puts the version into gConfiguration for this pass only; the earlier pointer comes
            // back when v goes out of scope.
            ManagementVersion v(version);
            const bool short984 = std::string(version) == "98.4";
            EXPECT_EQ(operationsRecordManagement(op), head + c.lines + (short984 ? "" : c.values12And13) + "\n\n") << version;
            EXPECT_EQ(printed(op), "c0\nc1\nc2\n" + c.lines + c.values12And13 + "\n\n") << version;
        }
    }
}

TEST_F(OperationsRecordTest, ReadsShortValueLinesAndTheCultivatorPosition) {
    struct Case {
        const char* what;
        std::string body;
        float value11, value12, value13;
        int position;
    };
    // Keeps the three lines before the values, so that a case can bring a value line of its own
    // length.
    const std::string otherHead = kOtherBody.substr(0, kOtherBody.find("0.1016"));
    // Seven values are required; the eighth and ninth, parameters 12 and 13, read as 0 when the
    // line ends early. A position of 2.9 is cut to 2, not rounded.
    const std::vector<Case> cases{
        {"nine values", kOtherBody, 0.1524f, 0.6f, 0.1f, 0},
        {"seven values", otherHead + "0.1016 0.3048 0.7 0.5 0.0254 1 0.1524\n", 0.1524f, 0.0f, 0.0f, 0},
        {"eight values", otherHead + "0.1016 0.3048 0.7 0.5 0.0254 1 0.1524 0.6\n", 0.1524f, 0.6f, 0.0f, 0},
        {"position with a fraction", "1\n0.35 0.25 6.9\n3\n2.9\n0.0762 0.762 0.35 0.25 0.0127 0.85 0.0508\n", 0.0508f, 0.0f,
         0.0f, 2},
    };
    for (const Case& c : cases) {
        trov::RecordingReporter rec;
        const OperationsRecord& op = load(c.body);
        EXPECT_EQ(op.getValue(12), c.value12) << c.what;
        EXPECT_EQ(op.getValue(13), c.value13) << c.what;
        EXPECT_EQ(op.getCultivatorPosition(), c.position) << c.what;
        EXPECT_EQ(op.getValue(11), c.value11) << c.what;
        EXPECT_TRUE(rec.empty()) << c.what;
    }
    // The last case gives 6.9 rows, which are cut to 6 as well.
    EXPECT_EQ(load(cases.back().body).getValue(2), 6.0f);

    // In the old layout the name line is comment line 0 as well.
    OperationsDB old("OpCropDef", box.write("install/data/old.db", "98.2\n1\nOP 1\n`Disk\nc1\nc2\n" + kOtherBody), 1, true);
    // The backtick is dropped from the name but stays in the comment.
    ASSERT_NE(old.findRecord("Disk"), nullptr);
    EXPECT_EQ(old.findRecord("Disk")->getComment(0), "`Disk");
    // This header is one line shorter, so finding implement code 4 shows that the body was still
    // read from its right line.
    EXPECT_EQ(static_cast<OperationsRecord*>(old.findRecord("Disk"))->getImplementCode(), 4);
}

TEST_F(OperationsRecordTest, DamagedBodiesAreReportedAndTheOtherRecordsLoad) {
    const std::string second = "SECOND 1\nSecond\na\nb\nc\n" + kOtherBody;
    // The second record directly follows the first body. It reads correctly only if the reader
    // takes the right number of lines from the damaged one.
    auto twoRecords = [&](const std::string& firstBody) { return "2004.1\n2\nOP 1\nOperation\nc0\nc1\nc2\n" + firstBody + second; };
    kind_testing::expectDamagedFiles<OperationsDB>(box, {
        {"truncated before the position line", operationsFile("1\n0.35 0.25 6\n3\n"), 1,
         "line 10: Operation record \"OP\": the file ends inside the record"},
        {"a word among the first numbers", twoRecords("1\n0.35 many 6\n4\n0 0 0 0 0 0 0\n"), 2,
         "line 9: Operation record \"OP\": a number is missing or is not a number"},
        {"rows out of range", twoRecords("1\n0.35 0.25 1e30\n4\n0 0 0 0 0 0 0\n"), 2,
         "line 9: Operation record \"OP\": a number is out of range"},
        {"six values", twoRecords("1\n0.35 0.25 6\n4\n0 0 0 0 0 0\n"), 2,
         "line 11: Operation record \"OP\": a number is missing or is not a number"},
        {"implement not a number", twoRecords("1\n0.35 0.25 6\nplanter\n0 0 0 0 0 0 0\n"), 2,
         "line 10: Operation record \"OP\": a number is missing or is not a number"},
        {"an over-long line", twoRecords("1\n0.35 0.25 6" + std::string(100000, ' ') + "\n4\n0 0 0 0 0 0 0\n"), 2, ""},
    }, [](OperationsDB& db, const char* what) {
        // 0.1 is the very last number of the second body, so a shift by a line would show here.
        EXPECT_EQ(static_cast<OperationsRecord*>(db.findRecord("Second"))->getValue(13), 0.1f) << what;
    });
}

// Asking again with the same amounts must give the same object, as its key is built from them.
// These records count in the database like others, but saving writes no file for them.
TEST_F(OperationsRecordTest, BuiltInOperationsAreMadeOnceAndNeverSaved) {
    OperationsDB db("OpCropDef", "not_a_database", 1, false);
    OperationsRecord* herb = db.getHerbicideOp();
    EXPECT_EQ(db.getHerbicideOp(), herb);
    EXPECT_EQ(herb->getKey(), "000_HERB");
    EXPECT_EQ(herb->getName(), "Herbicide");
    EXPECT_EQ(db.getSilageOp()->getKey(), "000_SILAGE");
    EXPECT_EQ(db.getSilageOp()->getName(), "Silage");

    struct Burn {
        float standing, flat;
        const char* key;
    };
    // The key holds each percentage times 100 as a whole number: 12.5 and 0.3 become 1250 and 30,
    // which keeps two decimals without a point in the key.
    for (const Burn& b : std::vector<Burn>{{50, 25, "5000_2500_BURN"}, {12.5f, 0.3f, "1250_30_BURN"}, {0, 100, "0_10000_BURN"}}) {
        OperationsRecord* burn = db.getBurnOp(b.standing, b.flat);
        EXPECT_EQ(burn->getKey(), b.key);
        EXPECT_EQ(burn->getName(), "Burn");
        EXPECT_EQ(burn->getBurnedStanding(), b.standing);
        EXPECT_EQ(burn->getBurnedFlat(), b.flat);
        EXPECT_EQ(db.getBurnOp(b.standing, b.flat), burn);
    }
    OperationsRecord* shred = db.getShredOp(0.3f);
    EXPECT_EQ(shred->getKey(), "30_SHRED");
    EXPECT_EQ(shred->getName(), "Shredding");
    EXPECT_EQ(db.getShredOp(0.3f), shred);
    // Herbicide, silage, three burns and one shredding: the repeated calls added none.
    EXPECT_EQ(db.getRecordCount(), 6);

    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) {
        EXPECT_EQ(r->getComment(0), "comment...");
        EXPECT_EQ(r->getComment(1), "comment...");
        EXPECT_EQ(r->getComment(2), "comment..");
        EXPECT_FALSE(r->isLocked());
        EXPECT_FALSE(r->isModified());
        EXPECT_EQ(r->getTypeCode(), 1);
    }
    // Adding records marks the database as changed although no record counts as modified, so save
    // has a reason to run and must still leave the user folder empty.
    EXPECT_TRUE(db.isDirty());
    EXPECT_TRUE(db.save());
    EXPECT_TRUE(database_test::filesIn(box.userDb()).empty());
}

TEST_F(OperationsRecordTest, BuiltInBlocks) {
    OperationsDB db("OpCropDef", "not_a_database", 1, false);
    // What the four kinds have in common after the key line. The code line that follows tells them
    // apart: 14 shredding, 15 burning, 16 silage, 17 herbicide.
    const std::string shared =
        "comment...\ncomment...\ncomment..\n1  # landuse <CROPLAND>\n0 0 0  # place holder for interrill frag,non-frag, rows\n";
    // Percentages go in and fractions come out: 50 and 25 are written as 0.5 and 0.25. The
    // expected text includes the spaces after them.
    OperationsRecord* burn = db.getBurnOp(50, 25);
    EXPECT_EQ(written([&](std::ostream& o) { burn->writeBurning(o); }),
              "5000_2500_BURN    # Burning\n" + shared + "15  # burning\n0 0 0 0 0 0 0 0 0\n0.5 \n0.25  \n\n\n");
    OperationsRecord* shred40 = db.getShredOp(40);
    EXPECT_EQ(written([&](std::ostream& o) { shred40->writeShredding(o); }),
              "4000_SHRED    # Shredding\n" + shared + "14  # shredding\n0 0 0 0 0 0 0 0 0\n0.4  # amount\n\n\n");
    // A percentage is a percentage however small.
    OperationsRecord* shred1 = db.getShredOp(1);
    EXPECT_EQ(written([&](std::ostream& o) { shred1->writeShredding(o); }),
              "100_SHRED    # Shredding\n" + shared + "14  # shredding\n0 0 0 0 0 0 0 0 0\n0.01  # amount\n\n\n");
    // Herbicide and silage have no amount, so their blocks end after the line of nine zeros.
    OperationsRecord* herb = db.getHerbicideOp();
    EXPECT_EQ(written([&](std::ostream& o) { herb->writeHerbicide(o); }),
              "000_HERB    # Herbicide\n" + shared + "17  # herbicide\n0 0 0 0 0 0 0 0 0\n\n\n");
    OperationsRecord* silage = db.getSilageOp();
    EXPECT_EQ(written([&](std::ostream& o) { silage->writeSilage(o); }),
              "000_SILAGE    # Silage\n" + shared + "16  # silage\n0 0 0 0 0 0 0 0 0\n\n\n");
}

TEST_F(OperationsRecordTest, ResidueOperationBlocksByEventType) {
    const OperationsRecord& op = load(kCultivatorBody);
    // The residue gives the second half of the key, OP_RES, and the comments. Comment 1 is left
    // unset and must still take up its line, or the lines after it would move up.
    DatabaseRecord residue("RES", "Residue");
    residue.setComment(0, "r0");
    residue.setComment(2, "r2");
    const std::string head = "OP_RES\nr0\n\nr2\n1  #landuse\n0.3500 0.2500 6\n";
    const std::string values = "0.0762 0.7620 0.3500 0.2500 0.0127 0.8500 0.0508 0.2000 0.0500\n";
    struct Case {
        int event;
        std::string text;
    };
    ManagementVersion v("98.4");  // all nine values whatever the version
    // The event picks the code line and the amounts: 0.25 is the amount of events 6 and 7 and the
    // standing part of 25, 0.6 only its flat part, and the plant index 2 appears for event 6
    // alone. Event 3 has neither code line nor amount. The cultivator's own code and position
    // lines are left out in all four.
    for (const Case& c : std::vector<Case>{
             {6, head + "12   # residue addition - disturb\n" + values + "2  # plant index\n0.25 # amount\n\n\n"},
             {7, head + "13  # residue removal (flat) - disturb \n" + values + "0.2500 #  amount\n\n\n"},
             {25, head + "19  # residue removal (tand and flat) - disturb \n" + values +
                      "0.6000 #  amount flat\n0.2500 #  amount standing\n\n\n"},
             {3, head + values}}) {
        EXPECT_EQ(written([&](std::ostream& o) { op.writeResidueOperation(residue, c.event, 1, 0.25f, 0.6f, 2, o); }), c.text)
            << c.event;
    }
}

TEST_F(OperationsRecordTest, EditorTextsShowConvertAndEnter) {
    OperationsRecord& op = load(kCultivatorBody);
    EXPECT_EQ(op.editorParameterCount(), 14);
    struct Shown {
        int index;
        const char* metric;
        const char* english;
    };
    // Fractions are shown as percentages in both unit systems, lengths in centimetres or inches:
    // 0.0762 is "7.62" or "3". Index 14 lies past the last parameter and gives an empty text.
    for (const Shown& s : std::vector<Shown>{{0, "35", "35"},
                                             {2, "6", "6"},
                                             {3, "Cultivator", "Cultivator"},
                                             {4, "Front mounted", "Front mounted"},
                                             {5, "7.62", "3"},
                                             {6, "76.2", "30"},
                                             {10, "85", "85"},
                                             {13, "5", "5"},
                                             {14, "", ""}}) {
        EXPECT_EQ(op.getParameterText(s.index, false), s.metric) << s.index;
        EXPECT_EQ(op.getParameterText(s.index, true), s.english) << s.index;
        // The same pairs must convert both ways as typed texts, words included.
        EXPECT_EQ(op.getParameterText(s.index, true, s.metric, false), s.english) << s.index;
        EXPECT_EQ(op.getParameterText(s.index, false, s.english, true), s.metric) << s.index;
    }
    // A text already in the wanted unit keeps its typed form, here the extra zero; so does a
    // percentage, which is the same in both.
    EXPECT_EQ(op.getParameterText(5, true, "7.620", true), "7.620");
    EXPECT_EQ(op.getParameterText(0, true, "35.0", false), "35.0");

    op.setParameterText(3, "cultivator", false);  // not a word of the list: unchanged
    EXPECT_EQ(op.getImplementCode(), 3);
    // The words stand in code order, so words[code - 1] is the text for codes 1 to 4.
    for (int code = 1; code <= 4; ++code) {
        const char* words[] = {"Planter", "Drill", "Cultivator", "Other"};
        op.setParameterText(3, words[code - 1], true);
        EXPECT_EQ(op.getImplementCode(), code);
    }
    // The spelling counts here too, but with another result: this lower-case text sets position 2,
    // where the unknown implement word changed nothing.
    op.setParameterText(4, "front mounted", false);
    EXPECT_EQ(op.getCultivatorPosition(), 2);
    EXPECT_EQ(op.getParameterText(4, false), "Rear mounted");
    op.setParameterText(4, "Front mounted", false);
    EXPECT_EQ(op.getCultivatorPosition(), 1);
    op.setParameterText(2, "12", false);
    EXPECT_EQ(op.getValue(2), 12.0f);
    op.setParameterText(7, "40", true);
    EXPECT_FLOAT_EQ(op.getValue(7), 0.4f);
    // One inch is 0.0254 and 5 centimetres are 0.05; a word that is no number then leaves the 0.05
    // in place.
    op.setParameterText(9, "1", true);
    EXPECT_NEAR(op.getValue(9), 0.0254f, 1e-5);
    op.setParameterText(9, "5", false);
    EXPECT_FLOAT_EQ(op.getValue(9), 0.05f);
    op.setParameterText(9, "rough", false);
    EXPECT_FLOAT_EQ(op.getValue(9), 0.05f);
    // setValue takes a code outside 1 to 4, and such a code has no word to show.
    op.setValue(3, 7.0f);
    EXPECT_EQ(op.getParameterText(3, false), "");
}

TEST_F(OperationsRecordTest, SampleRecordsSurviveTheEditorAndTheUserRecordFile) {
    // Seven records and 14 definitions, one for each editor parameter.
    kind_testing::expectSampleSurvives<OperationsDB>(box, "operations.db", 7, 14);
}

TEST_F(OperationsRecordTest, ExportWritesOneLinePerRecordWithoutParameters12And13) {
    // The record itself is not needed, only the database that load leaves in db_.
    load(kCultivatorBody);
    const std::string path = box.root().string() + "/export.txt";
    ASSERT_TRUE(db_->exportTable(path));
    // Columns are separated by tabs and the numbers formatted as in the management section. The
    // cultivator position, 1, follows implement code 3.
    EXPECT_EQ(testing_support::readText(path),
              "1\t1\tOP\tOperation\tc0\tc1\tc2\t1\t0.3500\t0.2500\t6\t3\t1\t"
              "0.0762\t0.7620\t0.3500\t0.2500\t0.0127\t0.8500\t0.0508\n");
}
