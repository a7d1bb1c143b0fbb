// The rangeland plant, rangeland initial-condition, contouring and drainage
// kinds together: the sample databases, the editor's round trip through English
// units, and damaged record bodies.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/records/ContourDB.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/IniRangeDB.h"
#include "engine/config/records/RangeDB.h"
#include "engine/config/databases/RecordBodyReader.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

using database_test::Sandbox;

namespace {

// What one sample database must turn out to be: typeCode picks the class in open, and records is
// the exact count the load has to give.
struct RangeKindsKind {
    const char* file;  // the sample database
    int typeCode;
    int records;
};

const std::vector<RangeKindsKind> kKinds{
    {"rangeplants.db", 3, 5}, {"rangeinitial.db", 9, 4}, {"contours.db", 5, 4}, {"drainage.db", 6, 3}};

// Codes other than 3, 9 and 5 fall to DrainDB, so a new kind in kKinds needs a case of its own or
// it is read as drainage. With load false the database starts empty.
std::unique_ptr<Database> open(int typeCode, const std::string& path, bool load = true) {
    switch (typeCode) {
        case 3: return std::make_unique<RangeDB>("RangeDef", path, 1, load);
        case 9: return std::make_unique<IniRangeDB>("IniRangeDef", path, 1, load);
        case 5: return std::make_unique<ContourDB>("ContourDef", path, 1, load);
        default: return std::make_unique<DrainDB>("DrainDef", path, 1, load);
    }
}

std::string samplePath(const char* file) {
    return std::string(TROV_SOURCE_DIR) + "/sample/install/data/databases/" + file;
}

std::string rangeKindsPrinted(const DatabaseRecord& r) {
    std::ostringstream out;
    r.print(out);
    return out.str();
}

// The English number a definition's unit code expects for a metric number; nothing
// for units shown alike in both systems.
std::optional<double> englishFor(int unitCode, double metric) {
    // Works the conversion out apart from the records' own code, so an error in either shows as a
    // mismatch. For code 4, 0.1 gives 0.1 * 2.2046 * 0.8361 * 4840 = 892.14; for code 3, 100 gives
    // 100 * 9 / 5 + 32 = 212.
    switch (unitCode) {
        case 3: return metric * 9 / 5 + 32;
        case 4: return metric * 2.2046 * 0.8361 * 4840;
        case 6: return metric * 3.2808;
        case 7: return metric / 25.4;
        case 8: return metric / 2.54;
        default: return std::nullopt;
    }
}

}  // namespace

TEST(RangeKinds, SampleRangeIniRangeContourAndDrainDatabasesLoadQuietlyAndFitTheirDefinitions) {
    trov::RecordingReporter rec;
    for (const RangeKindsKind& k : kKinds) {
        std::unique_ptr<Database> db = open(k.typeCode, samplePath(k.file));
        ASSERT_EQ(db->getRecordCount(), k.records) << k.file;
        for (DatabaseRecord* r = db->firstRecord(); r; r = db->nextRecord()) {
            EXPECT_TRUE(r->isLocked()) << r->getName();
            const int count = r->editorParameterCount();
            // Fatal because the loop below indexes definitions() by parameter number and would run
            // past the end if there were fewer.
            ASSERT_EQ(db->definitions().size(), static_cast<size_t>(count)) << k.file;
            for (int i = 0; i < count; ++i) {
                const ParameterDefinition& d = db->definitions()[static_cast<size_t>(i)];
                EXPECT_EQ(d.fieldNumber, i) << k.file;
                const std::string metric = r->getParameterText(i, false);
                const std::string english = r->getParameterText(i, true);
                EXPECT_TRUE(db->isValidValue(i, metric)) << r->getName() << " " << d.name << " " << metric;
                if (k.typeCode == 6) continue;  // drainage labels come from DrainDB::unitName
                // The expected value is computed from the metric text, so both texts may be
                // rounded; the relative 1e-3 covers that, and the fixed 1e-3 keeps values near
                // zero from needing an exact match. Units without a conversion must show identical
                // text.
                if (const std::optional<double> expected = englishFor(d.unitCode, std::stod(metric)))
                    EXPECT_NEAR(std::stod(english), *expected, std::abs(*expected) * 1e-3 + 1e-3) << d.name;
                else
                    EXPECT_EQ(english, metric) << d.name;
            }
        }
    }
    EXPECT_TRUE(rec.empty());
}

// Every editor parameter shown in English and stored back shows the same metric text.
TEST(RangeKinds, EditorRoundTripThroughEnglishUnitsOfRangeIniRangeContourAndDrain) {
    for (const RangeKindsKind& k : kKinds) {
        std::unique_ptr<Database> db = open(k.typeCode, samplePath(k.file));
        for (DatabaseRecord* r = db->firstRecord(); r; r = db->nextRecord()) {
            for (int i = 0; i < r->editorParameterCount(); ++i) {
                const std::string before = r->getParameterText(i, false);
                // Texts are compared, not stored numbers, because the rounded English text may
                // shift the number slightly: 0.1 kg/m2 shows as 892.1 and comes back as 892.1 /
                // 8921.41 = 0.099995, which still shows as 0.1.
                r->setParameterText(i, r->getParameterText(i, true), true);
                EXPECT_EQ(r->getParameterText(i, false), before) << r->getName() << " parameter " << i;
                r->setParameterText(i, before, false);
                EXPECT_EQ(r->getParameterText(i, false), before) << r->getName() << " parameter " << i;
            }
        }
    }
}

// Every sample record copied into a user record and read back prints the same body.
TEST(RangeKinds, UserRecordsOfRangeIniRangeContourAndDrainReadBackEqual) {
    Sandbox box;
    for (const RangeKindsKind& k : kKinds) {
        std::unique_ptr<Database> shipped = open(k.typeCode, samplePath(k.file));
        std::unique_ptr<Database> user = open(k.typeCode, box.install() + "/data/none.db", false);
        std::vector<std::string> bodies;
        // The bodies are collected in a walk of their own because the position of firstRecord and
        // nextRecord is kept inside the database. In the next loop the walk goes on after each
        // copy, so copyRecordFrom must leave the source's position alone.
        for (DatabaseRecord* r = shipped->firstRecord(); r; r = shipped->nextRecord()) bodies.push_back(rangeKindsPrinted(*r));
        for (std::optional<std::string> name = shipped->firstRecordName(); name; name = shipped->nextRecordName())
            user->copyRecordFrom(*shipped, *name, *name);
        ASSERT_TRUE(user->saveAll());
        std::unique_ptr<Database> reread = open(k.typeCode, box.install() + "/data/none.db", false);
        // Each saved record lies in a file of its own, named by fileName(). Loading them in the
        // user database's order lets the two vectors be compared directly, which also checks the
        // order and number of records.
        for (DatabaseRecord* r = user->firstRecord(); r; r = user->nextRecord())
            reread->loadMore(box.userDb() + "/" + r->fileName() + ".db");
        std::vector<std::string> again;
        for (DatabaseRecord* r = reread->firstRecord(); r; r = reread->nextRecord()) again.push_back(rangeKindsPrinted(*r));
        EXPECT_EQ(again, bodies) << k.file;
    }
}

// Damaged bodies are reported with the line and the record, never read past, and
// the records after them still load where the layout allows.
TEST(RangeKinds, DamagedBodiesOfRangeIniRangeContourAndDrainRecords) {
    Sandbox box;
    // The numbers count up from 1, so parameter i holds i + 1, and a last value of 33 shows that
    // no line was dropped or shifted.
    const std::string rangeLines =
        "2  #landuse\n1 2 3 4 5 6 7 8 9 10\n11 12 13 14 15 16 17 18 19 20\n21 22 23 24 25 26 27 28 29 30\n31 32 33\n\n";
    const std::string iniLines = "2  #landuse\n1 2 3 4 5 6 7 8 9\n10 11 12 13 14 15 16 17 18\n";
    // Follows ten good numbers on one line: the surplus has to be passed over without a report and
    // without upsetting the lines after it.
    const std::string longLine(200000, '7');
    // An empty text stands for a file that does not exist, an empty message for a load without a
    // report, and an empty check for nothing further to test.
    struct Case {
        const char* what;
        int typeCode;
        std::string text;
        int records;
        std::string message;  // part of the box's text after the file's name; empty when none
        std::function<void(Database&)> check;
    };
    // Builds a check that the undamaged record After got its right last value. The inner lambda
    // copies its captures because it runs after this call has returned, and a failed ASSERT in it
    // leaves that lambda, not the test.
    auto lastParameter = [](int typeCode, double expected) {
        return [typeCode, expected](Database& db) {
            DatabaseRecord* r = db.findRecord("After");
            ASSERT_NE(r, nullptr);
            const int last = r->editorParameterCount() - 1;
            EXPECT_EQ(r->getParameterText(last, false), trov::strprintf("%g", expected)) << typeCode;
        };
    };
    const std::string head = "2004.1\n2\nA 1\nDamaged\n\n\n\n";
    const std::string after = "B 1\nAfter\n\n\n\n";
    // Changes the first match; a pattern that is not found makes string::replace throw
    // std::out_of_range.
    auto replaced = [](std::string text, std::string_view from, std::string_view to) {
        return text.replace(text.find(from), from.size(), to);
    };
    const std::vector<Case> cases{
        {"range: file ends in the body", 3, "2004.1\n1\nA 1\nDamaged\n\n\n\n2  #landuse\n", 1,
         "line 8: Rangeland plant record \"A\": the file ends inside the record", nullptr},
        {"range: a word among the numbers", 3, head + replaced(rangeLines, "1 2 3", "1 2 x") + after + rangeLines, 2,
         "line 9: Rangeland plant record \"A\": a number is missing", lastParameter(3, 33)},
        {"range: a parameter line missing", 3,
         head + replaced(rangeLines, "11 12 13 14 15 16 17 18 19 20\n", "") + after + rangeLines, 2,
         "line 11: Rangeland plant record \"A\": a number is missing", lastParameter(3, 33)},
        {"range: an over-long parameter line", 3,
         "2004.1\n1\nB 1\nAfter\n\n\n\n2  #landuse\n1 2 3 4 5 6 7 8 9 10 " + longLine +
             "\n11 12 13 14 15 16 17 18 19 20\n21 22 23 24 25 26 27 28 29 30\n31 32 33\n",
         1, "", lastParameter(3, 33)},
        {"rangeland initial: landuse is not a number", 9,
         head + replaced(iniLines, "2  #landuse", "rangeland") + after + iniLines, 2,
         "line 8: Rangeland initial-condition record \"A\": a number is missing", lastParameter(9, 1800)},
        {"rangeland initial: file ends in the body", 9, "1\n1\nA 1\nDamaged\n\n\n\n2\n", 1,
         "line 8: Rangeland initial-condition record \"A\": the file ends", nullptr},
        {"contour: too few numbers", 5,
         "2004.1\n2\nA 1\nDamaged\n\n\n\n0.01 0.1\nB 1\nAfter\n\n\n\n0.01 0.1 100 0.762\n", 2,
         "line 8: Contouring record \"A\": a number is missing", lastParameter(5, 0.762)},
        {"contour: file ends after the name", 5, "2004.1\n1\nA 1\nDamaged\n", 1,
         "line 4: Contouring record \"A\": the file ends", nullptr},
        {"drainage: parameters are words", 6,
         "1\n2\nA 1\nDamaged\n\n\n\n1  #landuse\ndeep wide\n\n\nB 1\nAfter\n\n\n\n1  #landuse\n1 0.01 0.1 20 \n", 2,
         "line 9: Drainage record \"A\": a number is missing", lastParameter(6, 20)},
        {"drainage: no records at all", 6, "1\n", 0, "", nullptr},
        {"contour: missing file", 5, "", 0, "", nullptr},
    };
    for (const Case& c : cases) {
        trov::RecordingReporter rec;
        const std::string path =
            c.text.empty() ? box.install() + "/data/missing.db" : box.write("install/data/bad.db", c.text);
        std::unique_ptr<Database> db = open(c.typeCode, path);
        int listed = 0;
        for (DatabaseRecord* r = db->firstRecord(); r; r = db->nextRecord()) ++listed;
        EXPECT_EQ(db->getRecordCount(), c.records) << c.what;
        EXPECT_EQ(listed, db->getRecordCount()) << c.what;
        if (c.message.empty()) {
            EXPECT_TRUE(rec.empty()) << c.what;
        } else {
            // One damaged record must give a single report. The check is fatal because the failure
            // text below reads errors()[0].
            ASSERT_EQ(rec.errors().size(), 1u) << c.what;
            EXPECT_TRUE(rec.hasError(kDamagedRecordCaption, path + ", " + c.message)) << c.what << ": " << rec.errors()[0].text;
        }
        if (c.check) c.check(*db);
    }
}
