/*
 * Checks residue records, whose body changes shape with the kind number that follows the three
 * comment lines. The table kLayouts holds samples of these shapes, and residueDBFileOf turns a run
 * of them into a file; several tests load such a file and compare what the records print with the
 * table's own text. Others build records in memory, set values through the editor calls and look
 * at the resulting texts or the saved file. The last test feeds in damaged bodies and expects a
 * report with the line number while the other records stay loaded.
 */
#include <gtest/gtest.h>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "KindTesting.h"
#include "engine/config/records/ResidueDB.h"
#include "platform/core/Reporter.h"

using database_test::Sandbox;
using kind_testing::printed;
using kind_testing::managementOf;

namespace {

// One record of every layout, each body as the record file carries it: the
// comment lines, the kind, the value line and two empty lines.
struct Layout {
    // Also written to the file as the record's name and used to look it up, so it must be unique
    // in the table.
    const char* name;
    const char* body;
};
// Other tests pick entries by position: 0 is add plain, 1 add with implement, 7 burning. New
// layouts therefore go at the end, and the count of 11 checked below has to follow. In kinds 1, 2
// and 7 a leading 0 means no implement key; a nonzero number comes with one, in kind 1 ahead of
// the crop key. Amounts have six decimals because print must give back the same text.
const Layout kLayouts[] = {
    {"add plain", "c0\nc1\nc2\n1\n0 0.500000 CORN\n\n\n"},
    {"add with implement", "\n\n\n1\n1 0.300000 CHISEL WHEAT\n\n\n"},
    {"remove plain", "\n\n\n2\n0 0.150000\n\n\n"},
    {"remove with implement", "\n\n\n2\n2 0.100000 DISK\n\n\n"},
    {"two values", "\n\n\n3\n0.500000 0.250000\n\n\n"},
    {"one value", "\n\n\n4\n0.300000\n\n\n"},
    {"herbicide", "\n\n\n5\n1 0.400000 0.900000 0.200000 0.800000 1\n\n\n"},
    {"burning", "\n\n\n6\n0.300000 0.800000 0.700000 0.500000 0.100000\n\n\n"},
    {"fractions plain", "\n\n\n7\n0 0.000000 0.500000\n\n\n"},
    {"fractions with implement", "\n\n\n7\n1 0.600000 0.300000 SHRED\n\n\n"},
    {"kind of no layout", "\n\n\n9\n\n\n"},
};

// Takes a half-open range, so the count line is end - begin. The first two layouts give the
// version line, 2, then "K1 1", "add plain" and its body, then "K2 1" and the second.
std::string residueDBFileOf(const Layout* begin, const Layout* end, std::string_view firstLine = "2004.1") {
    std::string text = std::string(firstLine) + "\n" + std::to_string(end - begin) + "\n";
    int n = 0;
    for (const Layout* l = begin; l != end; ++l) text += "K" + std::to_string(++n) + " 1\n" + l->name + "\n" + l->body;
    return text;
}

}  // namespace

TEST(ResidueDB, EveryLayoutReadsAndPrintsAsTheFileHoldsIt) {
    Sandbox box;
    trov::RecordingReporter rec;
    ResidueDB db("ResidueDef", box.write("install/data/res.db", residueDBFileOf(std::begin(kLayouts), std::end(kLayouts))), 1,
                 true);
    ASSERT_EQ(db.getRecordCount(), 11);
    for (const Layout& l : kLayouts) EXPECT_EQ(printed(kind_testing::recordOf<ResidueRecord>(db, l.name)), l.body) << l.name;
    EXPECT_TRUE(rec.empty());

    const ResidueRecord& add = kind_testing::recordOf<ResidueRecord>(db, "add plain");
    EXPECT_EQ(add.getKind(), 1);
    EXPECT_EQ(add.getSourceKind(), 0);
    EXPECT_EQ(add.getCropKey(), "CORN");
    EXPECT_FALSE(add.getOperationKey());
    EXPECT_FLOAT_EQ(add.getAddedAmount(), 0.5f);
    const ResidueRecord& chisel = kind_testing::recordOf<ResidueRecord>(db, "add with implement");
    EXPECT_EQ(chisel.getOperationKey(), "CHISEL");
    EXPECT_EQ(chisel.getCropKey(), "WHEAT");
    EXPECT_EQ(kind_testing::recordOf<ResidueRecord>(db, "remove with implement").getOperationKey(), "DISK");
    EXPECT_FLOAT_EQ(kind_testing::recordOf<ResidueRecord>(db, "remove plain").getRemovedAmount(), 0.15f);
    // The accessor pairs are crossed: the "standing" pair holds the second number (flat).
    const ResidueRecord& shred = kind_testing::recordOf<ResidueRecord>(db, "fractions with implement");
    // In "1 0.600000 0.300000 SHRED" the first number comes back from getFlatRemovedFraction and
    // the second from getStandingRemovedFraction.
    EXPECT_FLOAT_EQ(shred.getFlatRemovedFraction(), 0.6f);
    EXPECT_FLOAT_EQ(shred.getStandingRemovedFraction(), 0.3f);
    EXPECT_EQ(shred.getOperationKey(), "SHRED");
}

// A key is one word of any length; a long line is read whole.
TEST(ResidueDB, ALongKeyIsKeptWhole) {
    Sandbox box;
    const std::string key(5000, 'k');
    const std::string body = "\n\n\n1\n1 0.100000 " + key + " CORN\n\n\n";
    trov::RecordingReporter rec;
    // The short record behind the long one checks that the reader is still on the right line
    // afterwards.
    ResidueDB db("ResidueDef",
                 box.write("install/data/res.db", "1\n2\nL 1\nlong\n" + body + "S 1\nshort\n" + kLayouts[0].body), 1,
                 true);
    EXPECT_EQ(kind_testing::recordOf<ResidueRecord>(db, "long").getOperationKey(), key);
    EXPECT_EQ(printed(kind_testing::recordOf<ResidueRecord>(db, "long")), body);
    EXPECT_EQ(printed(kind_testing::recordOf<ResidueRecord>(db, "short")), kLayouts[0].body);
    EXPECT_TRUE(rec.empty());
}

TEST(ResidueDB, AFirstLineThatIsNoVersionLoadsTheSame) {
    Sandbox box;
    // The slice stops before kLayouts[2], so two records go in; the wordy first line must not
    // disturb the count and header lines after it.
    ResidueDB db("ResidueDef", box.write("install/data/res.db", residueDBFileOf(kLayouts, kLayouts + 2, "residue treatments")),
                 1, true);
    ASSERT_EQ(db.getRecordCount(), 2);
    EXPECT_EQ(printed(kind_testing::recordOf<ResidueRecord>(db, "add with implement")), kLayouts[1].body);
}

TEST(ResidueDB, ManagementLinesOfHerbicideAndBurningOnly) {
    Sandbox box;
    ResidueDB db("ResidueDef", box.write("install/data/res.db", residueDBFileOf(std::begin(kLayouts), std::end(kLayouts))), 1,
                 true);
    // The record's six values are split over three lines: the leading flag, the four fractions,
    // the closing flag. The comparison is exact, down to the space after 0.8, which the burning
    // line does not have.
    EXPECT_EQ(managementOf(kind_testing::recordOf<ResidueRecord>(db, "herbicide")),
              "   1    # flag active herb\n"
              "   0.4 0.9 0.2 0.8 \n"
              "   1  # decomp flag\n");
    EXPECT_EQ(managementOf(kind_testing::recordOf<ResidueRecord>(db, "burning")), "   0.3 0.8 0.7 0.5 0.1\n");
    for (const char* other : {"add plain", "remove plain", "two values", "fractions with implement"})
        EXPECT_EQ(managementOf(kind_testing::recordOf<ResidueRecord>(db, other)), "") << other;
}

TEST(ResidueDB, EditorTextsOfHerbicideAndBurning) {
    ResidueDB db("ResidueDef", "nowhere.db", 1, false);
    ResidueRecord* herb = db.addRecord("H", "herb");
    herb->setKind(5);
    herb->setParameterText(5, 0, "1", false);
    // Stored as English, then read back as English and, in the generic view, as metric with the
    // same digits: no unit conversion applies to these values.
    herb->setParameterText(5, 2, "0.125", true);
    herb->setParameterText(5, 5, "2", false);
    herb->setParameterText(5, 3, "not a number", false);  // left as it was
    EXPECT_EQ(herb->getParameterText(5, 0, false), "1");
    EXPECT_EQ(herb->getParameterText(5, 2, true), "0.125");
    EXPECT_EQ(herb->getParameterText(5, 3, false), "0");
    EXPECT_EQ(herb->getParameterText(5, 5, false), "2");
    // Herbicide parameters run from 0 to 5; the index just past them gives an empty text, where
    // RangeRecord answers "huh?".
    EXPECT_EQ(herb->getParameterText(5, 6, false), "");
    EXPECT_EQ(herb->getParameterText(5, 1, false, "12.5", true), "12.5");  // a text is never converted
    // The generic view uses the record's own kind.
    EXPECT_EQ(herb->editorParameterCount(), 6);
    EXPECT_EQ(herb->getParameterText(2, false), "0.125");
    herb->setParameterText(4, "0.75", false);
    EXPECT_EQ(herb->getParameterText(5, 4, false), "0.75");

    ResidueRecord* burn = db.addRecord("B", "burn");
    burn->setKind(6);
    burn->setParameterText(6, 4, "0.3333333", false);
    burn->setParameterText(5, 0, "1", false);  // another kind's values are not this record's to show
    EXPECT_EQ(burn->getParameterText(4, false), "0.3333");
    EXPECT_EQ(burn->editorParameterCount(), 5);
    ResidueRecord* add = db.addRecord("A", "add");
    add->setKind(1);
    // Kind 1 has no editor parameters, so the 5 is dropped: the text stays empty and the printed
    // amount zero. The space after 0.000000 is written even with no crop key behind it.
    add->setParameterText(0, "5", false);
    EXPECT_EQ(add->editorParameterCount(), 0);
    EXPECT_EQ(add->getParameterText(0, false), "");
    EXPECT_EQ(printed(*add), "\n\n\n1\n0 0.000000 \n\n\n");
}

TEST(ResidueDB, ParameterNamesComeFromTheKindsDefinitions) {
    Sandbox box;
    std::string par = "99.12\n11\nHerbicide {\n";
    // The eleven definitions are numbered straight through both groups: 0 to 5 fall under
    // Herbicide, and at 6 that group is closed and Burning opened for 6 to 10.
    for (int i = 0; i < 11; ++i) {
        if (i == 6) par += "}\nBurning {\n";
        par += "  " + std::to_string(i) + " \"def " + std::to_string(i) + "\" \"\" \"0,1\"\n";
    }
    // Has to be written before the database is constructed, which finds it under its own path plus
    // ".par" even when no records are loaded.
    box.write("install/data/res.db.par", par + "}\n");
    ResidueDB db("ResidueDef", box.install() + "/data/res.db", 1, false);
    EXPECT_EQ(ResidueDB::parameterCount(5), 6);
    EXPECT_EQ(ResidueDB::parameterCount(6), 5);
    EXPECT_EQ(ResidueDB::parameterCount(1), 0);
    EXPECT_EQ(db.parameterName(5, 2), "def 2");
    EXPECT_EQ(db.parameterName(6, 0), "def 6");
    // Burning's index is shifted by the six herbicide definitions: 6 + 4 = 10. Index 5 lies past
    // the group and answers "?", while the one-argument form takes the running number directly.
    EXPECT_EQ(db.parameterName(6, 4), "def 10");
    EXPECT_EQ(db.parameterName(1, 0), "?");
    EXPECT_EQ(db.parameterName(6, 5), "?");
    EXPECT_EQ(db.parameterName(7), "def 7");
}

TEST(ResidueDB, AUserRecordReadsBackTheSameAndACopyOwnsItsKeys) {
    Sandbox box;
    {
        // The enclosing scope ends this database before the file is read again, so what is checked
        // afterwards comes from disk.
        ResidueDB db("ResidueDef", "nowhere.db", 1, false);
        ResidueRecord* r = db.addRecord("MINE", "my removal");
        r->setKind(7);
        r->setSourceKind(1);
        r->setOperationKey("CHISEL");
        r->setFlatRemovedFraction(0.25f);
        r->setStandingRemovedFraction(0.75f);
        r->setComment(0, "made here");
        r->setModified();
        // The database is its own source here. The key changed on the original afterwards must not
        // reach the copy, and the copy does not take over the modified mark.
        db.copyRecordFrom(db, "my removal", "my copy");
        ResidueRecord& copy = kind_testing::recordOf<ResidueRecord>(db, "my copy");
        r->setOperationKey("OTHER");
        EXPECT_EQ(copy.getOperationKey(), "CHISEL");
        EXPECT_FALSE(copy.isModified());
        EXPECT_TRUE(db.save(box.userDb()));
    }
    ResidueDB back("ResidueDef", box.userDb() + "/my removal (7).db", 1, true);
    // The database held two records, but this file carries just the one it is named after, with
    // the key that was set after the copy.
    ASSERT_EQ(back.getRecordCount(), 1);
    EXPECT_EQ(printed(kind_testing::recordOf<ResidueRecord>(back, "my removal")), "made here\n\n\n7\n1 0.250000 0.750000 OTHER\n\n\n");
}

// Damaged bodies are reported with the file, the line and the record; the records after them still load.
TEST(ResidueDB, DamagedBodiesAreReportedAndTheRestLoads) {
    struct Case {
        const char* what;
        const char* record;  // the damaged record, after its header and name lines
        const char* text;    // expected in the report, after the file's name
    };
    const Case cases[] = {
        {"kind not a number", "\n\n\nfive\n0 0.5 CORN\n\n\n", "line 8: Residue record \"BAD\": a number is missing or is not a number"},
        {"amount not a number", "\n\n\n2\n0 lots\n\n\n", "line 9: Residue record \"BAD\": a number is missing"},
        {"herbicide short", "\n\n\n5\n1 0.5 0.5\n\n\n", "line 9: Residue record \"BAD\": a number is missing"},
        {"fractions short", "\n\n\n7\n1 0.5\n\n\n", "line 9: Residue record \"BAD\": a number is missing"},
    };
    for (const Case& c : cases) {
        Sandbox box;
        trov::RecordingReporter rec;
        const std::string text = std::string("2004.1\n2\nBAD 1\nbad\n") + c.record + "GOOD 1\ngood\n" + kLayouts[7].body;
        const std::string path = box.write("install/data/res.db", text);
        ResidueDB db("ResidueDef", path, 1, true);
        EXPECT_EQ(db.getRecordCount(), 2) << c.what;
        EXPECT_EQ(printed(kind_testing::recordOf<ResidueRecord>(db, "good")), kLayouts[7].body) << c.what;
        kind_testing::expectDamagedBox(rec, path + ", " + c.text, c.what);
    }
    // A file that ends inside a record keeps the records read and says where it ended.
    Sandbox box;
    trov::RecordingReporter rec;
    ResidueDB db("ResidueDef", box.write("install/data/res.db", "2004.1\n2\nA 1\na\n\n\n\n6\n0.1 0.2 0.3 0.4 0.5\n\n\nB 1\nb\n\n\n\n5\n"),
                 1, true);
    EXPECT_EQ(db.getRecordCount(), 2);
    kind_testing::expectDamagedBox(rec, "line 17: Residue record \"B\": the file ends inside the record", "ends");
}
