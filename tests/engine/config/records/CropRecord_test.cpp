/*
 * Checks a crop record through the record file, the plant section of a management, the editor
 * texts and the table export. The tests build small crop files from one shared body text, change a
 * single spot in it and load the result through CropDB. Parameter 0 is a text and 1 to 33 are
 * numbers; the last of them is the one the layouts treat differently. The database tests also
 * cover older layouts, damaged files and the joining of a second file.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "KindTesting.h"
#include "engine/config/records/CropDB.h"
#include "platform/core/Reporter.h"

using kind_testing::ManagementVersion;
using kind_testing::printed;
using kind_testing::sampleDatabase;
using database_test::Sandbox;

namespace {

// After the landuse and the text come 10, 8, 1, 10 and 4 numbers, which are parameters 1 to 33 in
// that order. The lone 2 is thus parameter 19, the 30 is parameter 28 and the final 0.125 is
// parameter 33.
const std::string kBody =
    "1  #landuse\n"
    "bu/a\n"
    "3.5 3.2 33 10 2.3 60 0 0.3048 0.65 0.0508\n"
    "0.8 0.98 0.65 0.99 0 1600 0.5 2.4384\n"
    "2  # mfo - <non fragile>\n"
    "0.0065 0.0065 25 0.25 0.2032 1.524 0.25 0 30 0\n"
    "-5 3.5 0.85 0.125\n";

// A crop file of one record with the given body.
std::string cropFile(const std::string& body, const std::string& version = "2004.1") {
    return version + "\n1\nCORN 1\nCorn\nfirst\nsecond\nthird\n" + body;
}

// The lines every layout shares, after the comment lines.
const std::string kSharedLines =
    "1  #landuse\n"
    "bu/a\n"
    "3.50000 3.20000 33.00000 10.00000 2.30000 60.00000 0.00000 0.30480 0.65000 0.05080\n"
    "0.80000 0.98000 0.65000 0.99000 0.00000 1600.00000 0.50000 2.43840\n"
    "2  # mfo - <non fragile>\n"
    "0.00650 0.00650 25.00000 0.25000 0.20320 1.52400 0.25000 0.00000 30 0.00000\n";

// No version is passed, so the section follows the configured one.
std::string management(const CropRecord& crop, bool withKey) {
    std::ostringstream out;
    crop.writeManagement(out, withKey);
    return out.str();
}

}  // namespace

TEST(CropRecord, PlantSectionFollowsTheManagementVersionAndTheBodyKeepsParameter33) {
    Sandbox box;
    CropDB db("CropDef", box.write("install/data/crop.db", cropFile(kBody)), 1, true);
    auto* corn = static_cast<CropRecord*>(db.findRecord("Corn"));
    ASSERT_NE(corn, nullptr);
    const std::string comments = "first\nsecond\nthird\n";
    // The last line has three numbers up to parameter 32, or four with parameter 33.
    const std::string three = "-5.00000 3.50000 0.85000\n\n";
    const std::string four = "-5.00000 3.50000 0.85000 0.12500\n\n";

    EXPECT_EQ(management(*corn, true), "CORN\n" + comments + kSharedLines + three);  // no configuration: 98.4
    struct Case {
        const char* version;
        std::string lastLine;
    };
    // Version 98.4 gets the short last line, the same as with no configuration; 2017.1 and 2024.5
    // get the long one.
    for (const Case& c : std::vector<Case>{{"98.4", three}, {"2017.1", four}, {"2024.5", four}}) {
        ManagementVersion version(c.version);
        EXPECT_EQ(management(*corn, true), "CORN\n" + comments + kSharedLines + c.lastLine) << c.version;
        EXPECT_EQ(management(*corn, false), comments + kSharedLines + c.lastLine) << c.version;
        // The record file has its own layout: all four numbers are written whatever version is
        // configured, so parameter 33 is not lost on saving.
        EXPECT_EQ(printed(*corn), comments + kSharedLines + four) << c.version;
    }

    // Any code but 1 is non-fragile.
    for (const char* text : {"Non-Fragile", "fragile", ""}) {
        // The comparison is with the exact word "Fragile", so "fragile" in lower case and an empty
        // text both store 2.
        corn->setParameterText(19, text, false);
        EXPECT_EQ(corn->getValue(19), 2.0f);
        EXPECT_EQ(corn->getParameterText(19, false), "Non-Fragile");
    }
    // The stored code is printed as it is, and the words beside it are derived from it: 0 stays 0
    // but is labelled non fragile.
    corn->setValue(19, 0.0f);
    EXPECT_NE(printed(*corn).find("\n0  # mfo - <non fragile>\n"), std::string::npos);
    corn->setParameterText(19, "Fragile", true);
    EXPECT_EQ(corn->getParameterText(19, true), "Fragile");
    EXPECT_NE(management(*corn, false).find("\n1  # mfo - <fragile>\n"), std::string::npos);
}

TEST(CropDB, ReadsTheLayoutsOfOlderFiles) {
    Sandbox box;
    struct Case {
        const char* what;
        std::string file;
        std::string name, comment0;
        float parameter33;
        int parameter28;
    };
    // Cuts the body at its last "-5", the start of the last line, and puts back that line without
    // its fourth number.
    const std::string threeValues = kBody.substr(0, kBody.rfind("-5")) + "-5 3.5 0.85\n";
    std::string ninth = kBody;
    // Parameter 28 is a whole number: 30.7 in the file must load as 30, with the fraction cut off
    // and not rounded.
    ninth.replace(ninth.find(" 30 0\n"), 6, " 30.7 0\n");
    // In the old layout the name line, marked by a backquote, is also the first comment. The name
    // loses the mark, the comment keeps it, and only two more comment lines follow.
    const std::vector<Case> cases{
        {"current", cropFile(kBody), "Corn", "first", 0.125f, 30},
        {"three values on the last line", cropFile(threeValues), "Corn", "first", 0.0f, 30},
        {"ninth number with a fraction", cropFile(ninth), "Corn", "first", 0.125f, 30},
        {"old layout", "98\n1\nCORN 1\n`Corn\nsecond\nthird\n" + kBody, "Corn", "`Corn", 0.125f, 30},
    };
    for (const Case& c : cases) {
        trov::RecordingReporter rec;
        CropDB db("CropDef", box.write("install/data/crop.db", c.file), 1, true);
        ASSERT_EQ(db.getRecordCount(), 1) << c.what;
        auto* crop = static_cast<CropRecord*>(db.firstRecord());
        EXPECT_EQ(crop->getName(), c.name) << c.what;
        EXPECT_EQ(crop->getComment(0), c.comment0) << c.what;
        EXPECT_EQ(crop->getComment(2), "third") << c.what;
        // A last line with three numbers leaves parameter 33 at 0.
        EXPECT_EQ(crop->getValue(33), c.parameter33) << c.what;
        EXPECT_EQ(crop->getValue(28), static_cast<float>(c.parameter28)) << c.what;
        EXPECT_EQ(crop->getValue(32), 0.85f) << c.what;
        EXPECT_EQ(crop->getLanduse(), 1) << c.what;
        // Older layouts are not damage, so none of these files may raise a report.
        EXPECT_TRUE(rec.empty()) << c.what;
    }

    CropDB db("CropDef", "not_a_database", 1, false);
    CropRecord* r = db.addRecord("K", "K");
    // The text parameter holds 15 characters. Both ways of setting it cut the rest: these 20
    // characters end after "characte".
    r->setParameterText(0, "twenty characters!!!", false);
    EXPECT_EQ(r->getTextParameter(), "twenty characte");
    r->setTextParameter("0123456789abcdefghij");
    EXPECT_EQ(r->getParameterText(0, true), "0123456789abcde");
}

// Damaged files never crash: the damage is reported once per record, naming the
// file, the line and the record, and the records around it still load.
TEST(CropDB, DamagedBodiesAreReportedAndTheOtherRecordsLoad) {
    Sandbox box;
    // This record follows the damaged one and is valid itself, so it loads properly only if
    // reading goes on at the right line.
    const std::string second = "SOY 1\nSoybeans\na\nb\nc\n" + kBody;
    auto twoRecords = [&](const std::string& firstBody) {
        return "2004.1\n2\nCORN 1\nCorn\nfirst\nsecond\nthird\n" + firstBody + second;
    };
    std::string wordInLine3 = kBody;
    wordInLine3.replace(wordInLine3.find("33 10"), 5, "33 xx");
    // 1e30 fits a float but not an integer, and parameter 28 is read as an integer, so it is
    // reported as out of range and not as a missing number.
    std::string huge = kBody;
    huge.replace(huge.find(" 30 0\n"), 6, " 1e30 0\n");
    // A text line of 100000 characters is no fault and must not disturb the lines after it.
    std::string overLong = kBody;
    overLong.replace(overLong.find("bu/a"), 4, std::string(100000, 'u'));

    kind_testing::expectDamagedFiles<CropDB>(box, {
        {"truncated inside the body", cropFile(kBody.substr(0, kBody.find("2  # mfo"))), 1,
         "line 11: Crop record \"CORN\": the file ends inside the record"},
        {"truncated after the name", "2004.1\n1\nCORN 1\nCorn\n", 1,
         "line 4: Crop record \"CORN\": the file ends inside the record"},
        {"a word among the numbers", twoRecords(wordInLine3), 2,
         "line 10: Crop record \"CORN\": a number is missing or is not a number"},
        {"an integer out of range", twoRecords(huge), 2, "line 13: Crop record \"CORN\": a number is out of range"},
        {"an over-long text line", twoRecords(overLong), 2, ""},
        {"landuse not a number", twoRecords("x\n" + kBody.substr(kBody.find('\n') + 1)), 2,
         "line 8: Crop record \"CORN\": a number is missing or is not a number"},
    }, [](CropDB& db, const char* what) {
        // Parameter 33 is the last number of the second record, so a line lost or read twice in
        // the first one would show here.
        EXPECT_EQ(static_cast<CropRecord*>(db.findRecord("Soybeans"))->getValue(33), 0.125f) << what;
    });
}

TEST(CropRecord, EditorTextsShowConvertAndEnter) {
    Sandbox box;
    CropDB db("CropDef", "not_a_database", 1, false);
    CropRecord* r = db.addRecord("K", "K");
    // One text and 33 numbers, indexes 0 to 33. Outside that range the editor text is "huh?", even
    // when a typed text is passed in.
    EXPECT_EQ(r->editorParameterCount(), 34);
    // The value is stored in metres and shown in centimetres or inches: 0.3 gives 30 and 11.81.
    r->setValue(8, 0.3f);
    EXPECT_EQ(r->getParameterText(8, false), "30");
    EXPECT_EQ(r->getParameterText(8, true), "11.81");
    EXPECT_EQ(r->getParameterText(34, false), "huh?");
    EXPECT_EQ(r->getParameterText(34, true, "5", false), "huh?");
    EXPECT_EQ(r->getParameterText(-1, false), "huh?");

    struct Shown {
        int index;
        float stored;
        const char* metric;
        const char* english;
    };
    // Texts have four significant digits. Temperatures need an offset as well as a factor: 10
    // becomes 10 * 1.8 + 32 = 50, and -5 becomes 23. Index 25 is a length, 1.524 m, shown as 152.4
    // cm or 60 inches. Fractions such as 0.65 read 65 in both systems.
    for (const Shown& s : std::vector<Shown>{{1, 3.5f, "3.5", "3.5"},
                                             {3, 33.0f, "33", "0.07675"},
                                             {4, 10.0f, "10", "50"},
                                             {5, 2.3f, "2.3", "0.0002578"},
                                             {7, 0.5f, "0.5", "4461"},
                                             {9, 0.65f, "65", "65"},
                                             {25, 1.524f, "152.4", "60"},
                                             {30, -5.0f, "-5", "23"},
                                             {33, 0.125f, "12.5", "12.5"}}) {
        r->setValue(s.index, s.stored);
        EXPECT_EQ(r->getParameterText(s.index, false), s.metric) << s.index;
        EXPECT_EQ(r->getParameterText(s.index, true), s.english) << s.index;
        // A typed text converts between the systems without touching the record.
        EXPECT_EQ(r->getParameterText(s.index, true, s.metric, false), s.english) << s.index;
        // The four digits are enough to come back to the same metric text, for example from "4461"
        // to "0.5".
        EXPECT_EQ(r->getParameterText(s.index, false, s.english, true), s.metric) << s.index;
        EXPECT_EQ(r->getParameterText(s.index, true, "text", false), "text") << s.index;
        EXPECT_EQ(r->getValue(s.index), s.stored);
    }
    EXPECT_EQ(r->getParameterText(4, true, "10.000", true), "10.000");  // same systems: unchanged
    EXPECT_EQ(r->getParameterText(9, true, "65.00", false), "65.00");   // percentages: unchanged
    // Typed text is not cut to a whole number here; that happens only when it is stored, as in the
    // last case below.
    EXPECT_EQ(r->getParameterText(28, true, "30.7", false), "30.7");

    struct Entered {
        int index;
        const char* text;
        bool english;
        float stored;
    };
    // Entry undoes the display: 140 becomes (140 - 32) / 1.8 = 60, 12 inches become 12 / 39.37 =
    // 0.304801 m, and 99 percent becomes 0.99. Both entries for index 8 end in metres.
    for (const Entered& e : std::vector<Entered>{{2, "3.2", true, 3.2f},
                                                 {3, "0.0465174", true, 20.0f},
                                                 {6, "140", true, 60.0f},
                                                 {8, "30", false, 0.3f},
                                                 {8, "12", true, 0.304801f},
                                                 {14, "99", true, 0.99f},
                                                 {27, "8921.4", true, 1.0f},
                                                 {28, "30.7", false, 30.0f}}) {
        r->setParameterText(e.index, e.text, e.english);
        // Converted values are rounded floats, so they are compared within a small margin and not
        // exactly.
        EXPECT_NEAR(r->getValue(e.index), e.stored, 1e-5) << e.index;
    }
    r->setParameterText(8, "deep", false);  // not a number: unchanged
    EXPECT_NEAR(r->getValue(8), 0.304801f, 1e-5);
    r->setParameterText(40, "1", false);  // nothing to store
}

TEST(CropRecord, SampleRecordsSurviveTheEditorAndTheUserRecordFile) {
    Sandbox box;
    // 34 is the number of editor parameters, the text at index 0 included.
    kind_testing::expectSampleSurvives<CropDB>(box, "crops.db", 5, 34);
}

TEST(CropDB, ExportWritesOneLinePerRecordWithoutParameter33) {
    Sandbox box;
    CropDB db("CropDef", box.write("install/data/crop.db", cropFile(kBody)), 1, true);
    // A tab separates the columns of the export, so one inside a comment must become a space or
    // every later column would shift.
    db.firstRecord()->setComment(1, "with\ttab");
    const std::string path = box.root().string() + "/export.txt";
    ASSERT_TRUE(db.exportTable(path));
    // The whole record goes on one line, with the three comments in columns of their own. The last
    // column is parameter 32.
    EXPECT_EQ(testing_support::readText(path),
              "1\t0\tCORN\tCorn\tfirst\twith tab\tthird\t1\tbu/a\t"
              "3.50000\t3.20000\t33.00000\t10.00000\t2.30000\t60.00000\t0.00000\t0.30480\t0.65000\t0.05080\t"
              "0.80000\t0.98000\t0.65000\t0.99000\t0.00000\t1600.00000\t0.50000\t2.43840\t2\t"
              "0.00650\t0.00650\t25.00000\t0.25000\t0.20320\t1.52400\t0.25000\t0.00000\t30\t0.00000\t"
              "-5.00000\t3.50000\t0.85000\n");
    // A file that cannot be written is a failed export, with the reason.
    std::string why;
    // The export begins with a temporary file in the target folder, so a folder that does not
    // exist already fails there, and the reason names the folder and not the export file.
    EXPECT_FALSE(db.exportTable(box.root().string() + "/no/such/folder/export.txt", &why));
    EXPECT_EQ(why, "Could not create a temporary file in " + box.root().string() +
                       "/no/such/folder: No such file or directory");

    // Extra files join the database and mark it dirty.
    EXPECT_TRUE(db.loadExtra(box.write("install/data/more.db", "2004.1\n1\nSOY 1\nSoybeans\n\n\n\n" + kBody)));
    // The record from the extra file is added to the one already loaded, which stays in place.
    EXPECT_EQ(db.getRecordCount(), 2);
    EXPECT_TRUE(db.isDirty());
}
