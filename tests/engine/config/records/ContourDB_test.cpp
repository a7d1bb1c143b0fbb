/*
 * Checks a contour record as it is read from and printed to the record file, written as a
 * management entry whose layout depends on the version, and shown or entered as editor text. The
 * version comes from the configuration unless the caller passes one.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "KindTesting.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/records/ContourDB.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"

using database_test::Sandbox;

namespace {

// Leaves out the version argument, so the configured one decides the layout.
std::string entry(const ContourRecord& r, int first, int last, bool withKey, int option) {
    std::ostringstream out;
    r.writeManagement(out, first, last, withKey, option);
    return out.str();
}

}  // namespace

TEST(ContourDB, BodyOfTheRecordFile) {
    Sandbox box;
    trov::RecordingReporter rec;
    // Three comment lines and one line of four numbers. The numbers already have five decimals, so
    // printing must give back exactly this text.
    const std::string body = "Rows 100 m long\n\n\n0.01000 0.10000 100.00000 0.76200\n";
    ContourDB db("ContourDef", box.write("install/data/c.db", "2004.1    5\n1\nC1  0\nContour 1%\n" + body), 1, true);
    ASSERT_EQ(db.getRecordCount(), 1);
    auto& r = *static_cast<ContourRecord*>(db.firstRecord());
    EXPECT_TRUE(db.isCurrent());
    EXPECT_FLOAT_EQ(r.getParameter(3), 0.762f);
    std::ostringstream out;
    r.print(out);
    EXPECT_EQ(out.str(), body);
    EXPECT_TRUE(rec.empty());
}

TEST(ContourDB, ManagementEntryByVersion) {
    Sandbox box;
    ContourRecord r("C1", "Contour");
    r.setComment(0, "first");
    r.setParameter(0, 0.01f);
    r.setParameter(1, 0.1f);
    r.setParameter(2, 100.0f);
    r.setParameter(3, 0.762f);
    const std::string head = "C1\nfirst\n\n\n1  #landuse\n";
    const std::string numbers = "0.01000 0.10000 100.00000 0.76200";

    // Without a configuration the entry ends after the four numbers, and the range passed in is
    // not written.
    EXPECT_EQ(entry(r, 0, 0, true, 0), head + numbers + "\n\n");  // no configuration: 98.4
    struct Case {
        const char* version;
        std::string tail;
    };
    // From 98.4 to 2017.1 the number line gains three fields: first, last and option.
    for (const Case& c :
         std::vector<Case>{{"98.4", "\n\n"}, {"2017.1", "  1 365 0\n\n"}, {"2024.5", "  1 365 0\n\n"}}) {
        kind_testing::ManagementVersion configured(c.version);
        EXPECT_EQ(entry(r, 1, 365, true, 0), head + numbers + c.tail) << c.version;
    }
    std::ostringstream out;
    // The version is passed as 20171, so no configuration is needed. Without the key the landuse
    // line is left out as well.
    r.writeManagement(out, 120, 280, false, 1, 20171);
    EXPECT_EQ(out.str(), "first\n\n\n" + numbers + "  120 280 1\n\n");
}

TEST(ContourDB, EditorTexts) {
    ContourRecord r("K", "N");
    // Index 0 is a fraction shown in percent in both systems. The others are lengths: 1 m shows as
    // 3.281 and 100 m as 328.1, four digits of the 3.2808 factor.
    r.setParameter(0, 0.02f);
    r.setParameter(1, 1.0f);
    EXPECT_EQ(r.getParameterText(0, false), "2");
    EXPECT_EQ(r.getParameterText(0, true), "2");
    EXPECT_EQ(r.getParameterText(1, false), "1");
    EXPECT_EQ(r.getParameterText(1, true), "3.281");
    // A percentage needs no conversion, so the typed "2.0" is not reformatted to "2".
    EXPECT_EQ(r.getParameterText(0, true, "2.0", false), "2.0");
    EXPECT_EQ(r.getParameterText(2, true, "100", false), "328.1");
    EXPECT_EQ(r.getParameterText(2, false, "3.2808", true), "1");
    EXPECT_EQ(r.getParameterText(4, false), "");

    r.setParameterText(0, "2", true);
    EXPECT_FLOAT_EQ(r.getParameter(0), 0.02f);
    r.setParameterText(0, "3", false);
    EXPECT_FLOAT_EQ(r.getParameter(0), 0.03f);
    r.setParameterText(3, "3.2808", true);
    EXPECT_FLOAT_EQ(r.getParameter(3), 1.0f);
    // Indexes 4 and -1 lie outside the four parameters; equal prints before and after show that
    // entering them changes nothing.
    std::ostringstream before, after;
    r.print(before);
    r.setParameterText(4, "9", false);
    r.setParameterText(-1, "9", false);
    r.print(after);
    EXPECT_EQ(after.str(), before.str());
}
