/*
 * Checks the rangeland form of the initial conditions, whose body is three comment lines, a
 * landuse line and 18 plain numbers. One test takes a record from file to print, management entry
 * and user file and back, another edits a record that stands alone without a database, and the
 * last looks at what is left on disk after a new record. No global is set here, and the files live
 * in a Sandbox.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/records/IniRangeDB.h"
#include "platform/core/Reporter.h"

using database_test::filesIn;
using database_test::Sandbox;

namespace {

// The two lines of nine numbers are the parameters 0 to 17, in this order.
const std::string kLines =
    "2  #landuse\n"
    "0.00000 0.02540 0.05000 0.40000 0.01000 0.00000 0.00000 0.10000 0.20000\n"
    "0.50000 0.30000 0.05000 0.05000 0.10000 0.10000 0.20000 0.20000 0.35000\n";
const std::string kComments = "Good condition\n\nlast comment\n";

// Without withKey this gives the record-file body; with it, the management entry, and the flag
// then decides whether the key is written.
std::string printed(const IniRangeRecord& r, std::optional<bool> withKey = std::nullopt) {
    std::ostringstream out;
    if (withKey)
        r.writeManagement(out, *withKey);
    else
        r.print(out);
    return out.str();
}

}  // namespace

TEST(IniRangeDB, BodyAndManagementEntry) {
    Sandbox box;
    trov::RecordingReporter rec;
    IniRangeDB db("IniRangeDef",
                  box.write("install/data/ini.db", "anything\n1\nGOOD 0\nShortgrass\n" + kComments + kLines), 1, true);
    ASSERT_EQ(db.getRecordCount(), 1);
    auto& r = *static_cast<IniRangeRecord*>(db.firstRecord());
    EXPECT_EQ(r.getLanduse(), 2);
    EXPECT_FLOAT_EQ(r.getParameter(1), 0.0254f);
    EXPECT_FLOAT_EQ(r.getParameter(17), 0.35f);
    EXPECT_EQ(printed(r), kComments + kLines);
    EXPECT_EQ(printed(r, false), kComments + kLines);
    // With the key, three fixed description lines take the place of the record's own comments; the
    // numbers stay the same.
    EXPECT_EQ(printed(r, true), "GOOD\ndescription 0\ndescription 1\ndescription 2\n" + kLines);
    EXPECT_TRUE(rec.empty());

    // Written as a user record and read back, the comments and values stay.
    ASSERT_TRUE(db.saveAll());
    IniRangeDB reread("IniRangeDef", box.install() + "/data/none.db", 1, false);
    // The file name joins the record's name and its type code 9, and the result is the number of
    // records loaded.
    ASSERT_EQ(reread.loadMore(box.userDb() + "/Shortgrass (9).db"), 1);
    EXPECT_EQ(printed(*static_cast<IniRangeRecord*>(reread.firstRecord())), kComments + kLines);
}

TEST(IniRangeDB, EditorTextsByUnit) {
    IniRangeRecord r("K", "N");
    r.setParameter(0, 1.0f);     // metres
    r.setParameter(1, 0.0254f);  // metres shown in mm
    r.setParameter(2, 0.1f);     // kg/m2
    r.setParameter(4, 0.0254f);  // metres shown in cm
    r.setParameter(9, 0.5f);     // fraction
    struct Case {
        int index;
        const char* metric;
        const char* english;
    };
    // Values are stored in metres and scaled by index: 0.0254 shows as 25.4 mm at index 1 but as
    // 2.54 cm at index 4, and both are 1 in. The fraction 0.5 shows as 50 in either system. Index
    // 18 is one past the last and gives an empty text.
    for (const Case& c : std::vector<Case>{{0, "1", "3.281"},
                                           {1, "25.4", "1"},
                                           {2, "0.1", "892.1"},
                                           {4, "2.54", "1"},
                                           {9, "50", "50"},
                                           {18, "", ""}}) {
        EXPECT_EQ(r.getParameterText(c.index, false), c.metric) << c.index;
        EXPECT_EQ(r.getParameterText(c.index, true), c.english) << c.index;
    }
    EXPECT_EQ(r.getParameterText(1, false, "1", true), "25.4");
    EXPECT_EQ(r.getParameterText(1, true, "25.4", false), "1");
    EXPECT_EQ(r.getParameterText(7, false, "1", true), "2.54");
    // A fraction has no unit to convert, so the typed text comes back whole, percent sign
    // included.
    EXPECT_EQ(r.getParameterText(9, true, "50 %", false), "50 %");
    // Typed texts are stored like the other kinds', from English units when asked.
    r.setParameterText(0, "5", false);
    EXPECT_FLOAT_EQ(r.getParameter(0), 5.0f);
    // 2 in are 50.8 mm, and the text that is no number afterwards leaves that value alone.
    r.setParameterText(1, "2", true);
    EXPECT_EQ(r.getParameterText(1, false), "50.8");
    r.setParameterText(1, "no number", false);
    EXPECT_EQ(r.getParameterText(1, false), "50.8");
}

TEST(IniRangeDB, ANewRecordIsNotSavedUnlessMarked) {
    Sandbox box;
    {
        IniRangeDB db("IniRangeDef", box.install() + "/data/none.db", 1, false);
        IniRangeRecord* r = db.addRecord("NEW", "New condition");
        EXPECT_EQ(r->getLanduse(), 2);
        EXPECT_EQ(r->getTypeCode(), 9);
        // The database counts as changed, yet destroying it at the end of the block writes no file
        // for the unmarked record. The IniDB records behave the other way and are saved even
        // unedited.
        EXPECT_TRUE(db.isDirty());
    }
    EXPECT_TRUE(filesIn(box.userDb()).empty());
}
