#include <gtest/gtest.h>

#include <string>

#include "DatabaseTestSupport.h"
#include "engine/config/databases/RecordBodyReader.h"
#include "engine/config/records/ContourDB.h"
#include "platform/core/Reporter.h"

using database_test::Sandbox;

namespace {

// A contouring file of `bad` records whose parameter line is words, then one good record.
std::string contourFile(int bad) {
    std::string text = "2004.1\n" + std::to_string(bad + 1) + "\n";
    for (int i = 0; i < bad; ++i) text += "B" + std::to_string(i) + " 1\nBad " + std::to_string(i) + "\n\n\n\nwide deep\n";
    return text + "G 1\nGood\n\n\n\n0.01 0.1 100 0.762\n";
}

}  // namespace

// Many damaged records of one file are one box that names the file, the count
// and the first fault; every record still loads, and each file has its own box.
TEST(DamagedRecordFile, OneBoxPerFileNamesTheFileAndTheCount) {
    Sandbox box;
    trov::RecordingReporter rec;
    const std::string many = box.write("install/data/many.db", contourFile(300));
    ContourDB db("ContourDef", many, 1, true);
    EXPECT_EQ(db.getRecordCount(), 301);
    EXPECT_NE(db.findRecord("Good"), nullptr);
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].caption, kDamagedRecordCaption);
    EXPECT_EQ(rec.errors()[0].text, many +
                                        ": 300 damaged records; the values that could not be read were skipped.\n"
                                        "The first: line 8: Contouring record \"B0\": a number is missing or is "
                                        "not a number");

    rec.clear();
    const std::string one = box.write("install/data/one.db", contourFile(1));
    EXPECT_EQ(db.loadMore(one), 2);
    EXPECT_EQ(db.loadMore(box.write("install/data/clean.db", contourFile(0))), 1);
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].text,
              one + ", line 8: Contouring record \"B0\": a number is missing or is not a number");
}
