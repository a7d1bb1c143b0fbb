/*
 * Checks that a drainage body is printed as it was read, and that the editor's texts convert
 * between stored metres and the displayed units. The first test loads a record from a file and
 * compares both of its outputs with the file's text; the second works on a record in memory,
 * through getParameterText and setParameterText.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/records/DrainDB.h"
#include "platform/core/Reporter.h"

using database_test::Sandbox;

TEST(DrainDB, BodyKeepsItsLanduseAndTheBlankBeforeTheLineEnd) {
    Sandbox box;
    trov::RecordingReporter rec;
    // The body starts with three lines of description. The blank after 20.00000 is part of the
    // expected print, so trimming it would fail the comparison.
    const std::string body = "10 cm drains\n\n\n2  #landuse\n1.20000 0.01270 0.10000 20.00000 \n\n\n";
    DrainDB db("DrainDef", box.write("install/data/d.db", "1\n1\nT12 1\nTile 1.2 m\n" + body), 1, true);
    ASSERT_EQ(db.getRecordCount(), 1);
    auto& r = *static_cast<DrainRecord*>(db.firstRecord());
    EXPECT_EQ(r.getLanduse(), 2);
    EXPECT_FLOAT_EQ(r.getParameter(3), 20.0f);
    std::ostringstream out, entry;
    r.print(out);
    EXPECT_EQ(out.str(), body);
    // The management entry is the key on a line of its own, then the same text that print gives.
    r.writeManagement(entry, true);
    EXPECT_EQ(entry.str(), "T12\n" + body);
    EXPECT_TRUE(rec.empty());

    DrainRecord* added = db.addRecord("NEW", "New drains");
    EXPECT_EQ(added->getLanduse(), 1);
    EXPECT_EQ(added->getTypeCode(), 6);
    EXPECT_FALSE(added->isModified());
}

TEST(DrainDB, EditorTextsAndUnitLabels) {
    DrainRecord r("K", "N");
    r.setParameter(0, 1.0f);
    r.setParameter(1, 0.01f);
    r.setParameter(3, 1.0f);
    struct Case {
        int index;
        const char* metric;
        const char* english;
        const char* metricUnit;
        const char* englishUnit;
    };
    // Parameter 1 is stored in metres but shown in millimetres or inches: 0.01 gives "10" and
    // "0.3937". Index 4 is past the last parameter and gives empty texts and units.
    for (const Case& c : std::vector<Case>{{0, "1", "39.37", "meters", "inches"},
                                           {1, "10", "0.3937", "mm/day", "inches/day"},
                                           {2, "0", "0", "meters", "inches"},
                                           {3, "1", "3.281", "meters", "feet"},
                                           {4, "", "", "", ""}}) {
        EXPECT_EQ(r.getParameterText(c.index, false), c.metric) << c.index;
        EXPECT_EQ(r.getParameterText(c.index, true), c.english) << c.index;
        EXPECT_EQ(DrainDB::unitName(c.index, false), c.metricUnit) << c.index;
        EXPECT_EQ(DrainDB::unitName(c.index, true), c.englishUnit) << c.index;
    }
    // With a text as third argument the call converts that text instead of the stored value, and
    // the last flag says whether it is English: 0.5 inches is 12.7 mm.
    EXPECT_EQ(r.getParameterText(1, false, "0.5", true), "12.7");
    EXPECT_EQ(r.getParameterText(1, true, "12.7", false), "0.5");
    EXPECT_EQ(r.getParameterText(0, false, "39.3696", true), "1");

    r.setParameterText(1, "10", false);
    EXPECT_FLOAT_EQ(r.getParameter(1), 0.01f);
    r.setParameterText(1, "0.5", true);
    EXPECT_NEAR(r.getParameter(1), 0.0127, 1e-6);
    r.setParameterText(2, "0.15", false);
    EXPECT_FLOAT_EQ(r.getParameter(2), 0.15f);
    // 65.616 / 3.2808 is 20. A foot of 0.3048 m would give 19.99976, too far off for
    // EXPECT_FLOAT_EQ.
    r.setParameterText(3, "65.616", true);
    EXPECT_FLOAT_EQ(r.getParameter(3), 20.0f);
}
