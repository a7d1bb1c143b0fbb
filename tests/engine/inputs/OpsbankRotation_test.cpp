/*
 * Checks how an OpsbankRotation turns a JSON management document into events and back into a
 * document. Reading happens in the constructor, from the path it is given; the getters, writeJson
 * and saveJson then work on the events held in memory, which the editor can also fill through
 * setEvent. Expected documents are compared as whole texts, with the object's own path in them, so
 * order and number format count too. Messages are caught by a RecordingReporter, which is handed
 * to nobody and so has to exist before the call it listens to.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/inputs/OpsbankRotation.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

namespace {

const std::string kOpsbankRotationFixtures = std::string(TROV_FIXTURES_DIR) + "/mgt/";

// The hand-written document expected for the fixture, with its path in place.
std::string expectedDocument(const std::string& path) {
    std::string text = readText(kOpsbankRotationFixtures + "corn_two_managements_written.mgt");
    // The mark @PATH@ is six characters long and only its first occurrence is replaced. If the
    // fixture lacked it, find would give npos and replace would throw.
    text.replace(text.find("@PATH@"), 6, path);
    return text;
}

struct OpsbankTest : testing::Test {
    TempDir tmp;
    // The tests save and overwrite files, so they work on a copy in the temporary folder and leave
    // the fixture as it is.
    std::string copyFixture() {
        const std::string path = (tmp / "corn.mgt").string();
        writeText(path, readText(kOpsbankRotationFixtures + "corn_two_managements.mgt"));
        return path;
    }
};

TEST_F(OpsbankTest, ReadsTheFirstManagementAndWritesTheDocumentAsSpecified) {
    const std::string path = copyFixture();
    OpsbankRotation rot(path);
    EXPECT_EQ(rot.getPath(), path);
    EXPECT_EQ(rot.getManagementName(), "Corn after soybean, \"mulch\" till");
    EXPECT_EQ(rot.getContours(), "rows 0.5 m");
    EXPECT_EQ(rot.getContourYears(), "1,2");
    ASSERT_EQ(rot.getEventCount(), 3);
    // Begin growth false: the crop object is dropped; "stir" as text reads as a number.
    EXPECT_EQ(rot.getCropName(0), "");
    EXPECT_FLOAT_EQ(rot.getEvent(0)->stir, 12.5f);
    EXPECT_FLOAT_EQ(rot.getEvent(1)->stir, 12.5f);
    // A residue object sets add residue whatever the operation says.
    EXPECT_TRUE(rot.getEvent(1)->addResidue);
    EXPECT_EQ(rot.getResidueName(1), "Corn stalks");
    EXPECT_EQ(rot.getCropName(1), "Corn, grain");
    EXPECT_EQ(rot.getYieldUnit(1), "bu/ac");
    EXPECT_EQ(rot.getYieldText(1), "150.0");
    // The amounts come as text with their own formats: one decimal for the yield, six for the
    // residue.
    EXPECT_EQ(rot.getResidueAmountText(1), "0.100000");
    EXPECT_TRUE(rot.getDetailFlag(1));
    EXPECT_EQ(rot.getDateMdy(2), "10/20/1");
    // An event without a residue or crop gives empty text, not a zero, so a caller can tell "none"
    // from an amount of 0.
    EXPECT_EQ(rot.getResidueAmountText(2), "");
    EXPECT_EQ(rot.getYieldText(2), "");
    EXPECT_EQ(rot.getResidueName(2), "");
    // The indexes lie just past the last event, below zero and beyond the limit of 200 events. The
    // getters answer with empty text or false, so no range check is needed before these calls.
    for (int beyond : {3, -1, 250}) {
        EXPECT_EQ(rot.getDateMdy(beyond), "");
        EXPECT_EQ(rot.getOperationName(beyond), "");
        EXPECT_EQ(rot.getYieldUnit(beyond), "");
        EXPECT_FALSE(rot.getDetailFlag(beyond));
    }
    EXPECT_EQ(rot.getColour(), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(rot.writeJson(), expectedDocument(path));
    // The service gets the same document that is written to disk, so a change to writeJson changes
    // the request too.
    EXPECT_EQ(rot.toServiceRequestText(), rot.writeJson());
    EXPECT_EQ(rot.buildServiceRequest(), rot.writeJson());
}

TEST_F(OpsbankTest, SavedDocumentReadsBackToTheSameDocument) {
    OpsbankRotation first(copyFixture());
    const std::string saved = (tmp / "saved.mgt").string();
    ASSERT_TRUE(first.saveJson(saved));
    // A successful save makes the new file the object's path, and the document carries that path.
    EXPECT_EQ(first.getPath(), saved);
    const std::string text = readText(saved);
    EXPECT_EQ(text.back(), '}');  // no line end after the document
    // The copy names its own file, not the one it was read from.
    EXPECT_EQ(text, expectedDocument(saved));

    OpsbankRotation second(saved);
    // Saving over the file just read and reading it again must change nothing, which shows that
    // one pass loses no value and adds none.
    ASSERT_TRUE(second.saveJson(saved));
    OpsbankRotation third(saved);
    EXPECT_EQ(third.writeJson(), second.writeJson());
    EXPECT_EQ(third.writeJson(), expectedDocument(saved));
    ASSERT_EQ(third.getEventCount(), first.getEventCount());
    for (int i = 0; i < first.getEventCount(); ++i) {
        EXPECT_EQ(third.getDateMdy(i), first.getDateMdy(i));
        EXPECT_EQ(third.getOperationName(i), first.getOperationName(i));
        EXPECT_EQ(third.getCropName(i), first.getCropName(i));
        EXPECT_EQ(third.getResidueAmountText(i), first.getResidueAmountText(i));
    }
}

TEST_F(OpsbankTest, RowsFromTheEditorBecomeEvents) {
    // No file exists at this path; the object starts without events and is filled from rows.
    OpsbankRotation rot((tmp / "new.mgt").string());
    EXPECT_EQ(rot.getEventCount(), 0);
    OpsbankEventRow plant;
    plant.date = "4/15/1";
    plant.operationName = "Planter";
    plant.cropName = "Soybeans";
    plant.yield = 45;
    plant.yieldUnit = "bu/ac";
    plant.beginGrowth = true;
    OpsbankEventRow till;
    till.date = "11/2/12";
    till.operationName = "Disk";
    till.stir = 0.1f;
    rot.clearEvents();
    rot.setEvent(0, plant);
    // An index equal to the current count appends a row.
    rot.setEvent(1, till);
    rot.setManagementName("Soybeans");
    rot.setContours("");
    ASSERT_EQ(rot.getEventCount(), 2);
    // Rows give dates as month/day/year and events keep them as year-month-day with a four-digit
    // year: 4/15/1 is stored as 0001-04-15, and getDateMdy turns it back.
    EXPECT_EQ(rot.getEvent(0)->date, "0001-04-15");
    EXPECT_EQ(rot.getDateMdy(0), "4/15/1");
    EXPECT_EQ(rot.getEvent(1)->date, "0012-11-02");
    // A name the row leaves unset is stored as absent, not as empty text.
    EXPECT_FALSE(rot.getEvent(1)->cropName.has_value());
    EXPECT_FALSE(rot.getEvent(1)->residueName.has_value());
    const std::string json = rot.writeJson();
    // Empty contours are left out of the document, key included.
    EXPECT_EQ(json.find("\"contours\""), std::string::npos);
    // The value is held as a float, and 0.1f written with the digits of a double is
    // 0.10000000149011612. Whole numbers keep a decimal, as 45.0 below.
    EXPECT_NE(json.find("\"stir\":0.10000000149011612"), std::string::npos);
    EXPECT_NE(json.find("\"crop\":{\"name\":\"Soybeans\",\"yield\":45.0,\"yieldUnit\":\"bu/ac\""), std::string::npos);
    rot.clearEvents();
    EXPECT_EQ(rot.getEventCount(), 0);
    EXPECT_EQ(rot.getOperationName(0), "");
}

TEST_F(OpsbankTest, FailedSaveKeepsThePathAndTheOldFile) {
    const std::string path = copyFixture();
    OpsbankRotation rot(path);
    const std::string before = readText(path);
    trov::RecordingReporter rec;
    // The first save fails because its folder does not exist, the second because the file name
    // alone has 264 characters. Unlike a successful save, neither may change the path.
    EXPECT_FALSE(rot.saveJson((tmp / "no/such/folder/x.mgt").string()));
    EXPECT_FALSE(rot.saveJson(tmp.str() + "/" + std::string(260, 'm') + ".mgt"));
    EXPECT_TRUE(rec.hasError("Path too long"));
    EXPECT_EQ(rot.getPath(), path);
    EXPECT_EQ(readText(path), before);
}

TEST_F(OpsbankTest, BadDocumentsGiveNoEventsAndNoMessage) {
    const std::string good = readText(kOpsbankRotationFixtures + "corn_two_managements.mgt");
    struct Case {
        const char* name;
        std::string text;  // empty: no file
        int events;
    };
    // The last case has five entries: the number, the text and the null are skipped, while the two
    // objects count as events even though their members have the wrong types.
    const Case cases[] = {
        {"missing file", "", 0},
        {"truncated", good.substr(0, good.size() / 2), 0},
        {"not JSON", "rotation: corn\n", 0},
        {"rotation not an object", R"({"rotation":[1,2]})", 0},
        {"managements not an array", R"({"rotation":{"managements":{"name":"x"}}})", 0},
        {"empty managements", R"({"rotation":{"managements":[]}})", 0},
        {"events not an array", R"({"rotation":{"managements":[{"name":"x","events":"none"}]}})", 0},
        {"events of every kind",
         R"({"rotation":{"managements":[{"events":[1,"x",null,{"date":5,"operation":"plow"},)"
         R"({"operation":{"name":"Disk","stir":"abc","begin_growth":"yes"},"crop":{"name":"Corn","yield":"lots"}}]}]}})",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = tmp / "bad.mgt";
        // The cases share one path, so a file left by the case before would be read in place of a
        // missing one.
        std::filesystem::remove(path);
        if (!c.text.empty()) writeText(path, c.text);
        trov::RecordingReporter rec;
        OpsbankRotation rot(path.string());
        EXPECT_EQ(rot.getEventCount(), c.events);
        EXPECT_TRUE(rec.empty());
        // Even without events there is a document to write.
        EXPECT_FALSE(rot.writeJson().empty());
    }
    writeText(tmp / "bad.mgt", cases[7].text);
    OpsbankRotation rot((tmp / "bad.mgt").string());
    // A date that is a number, not text, reads as zeros.
    EXPECT_EQ(rot.getDateMdy(0), "0/0/0");
    EXPECT_EQ(rot.getOperationName(0), "");
    EXPECT_EQ(rot.getOperationName(1), "Disk");
    // Text that is no number gives 0, while the fixture's numeric text for stir is read as its
    // value.
    EXPECT_FLOAT_EQ(rot.getEvent(1)->stir, 0.0f);
    EXPECT_EQ(rot.getCropName(1), "");
}

TEST_F(OpsbankTest, BoundedFieldsAreCutAndReported) {
    std::string events;
    // Five events more than the 200 that are kept.
    for (int i = 0; i < 205; ++i)
        events += std::string(i ? "," : "") + R"({"date":"0001-01-01","operation":{"name":"Op)" + std::to_string(i) + "\"}}";
    const std::string longName(600, 'n');
    writeText(tmp / "big.mgt", R"({"rotation":{"managements":[{"name":")" + longName + R"(","events":[)" + events + "]}]}}");
    trov::RecordingReporter rec;
    OpsbankRotation rot((tmp / "big.mgt").string());
    EXPECT_EQ(rot.getEventCount(), 200);
    EXPECT_EQ(rot.getOperationName(199), "Op199");
    EXPECT_EQ(rot.getManagementName().size(), OpsbankRotation::kNameLimit);
    EXPECT_TRUE(rec.hasError("Too many events", "more than 200 events"));
    EXPECT_TRUE(rec.hasError("Text too long", "The management name"));
    // The five surplus events bring one message between them, and the long name brings the other.
    EXPECT_EQ(rec.errors().size(), 2u);

    rec.clear();
    OpsbankEventRow row;
    row.date = "4/15/123456";
    row.yieldUnit = "kilograms per hectare";
    row.operationName = "Late";
    // Index 200 would be the 201st event, so it is refused and the count stays.
    rot.setEvent(200, row);
    EXPECT_EQ(rot.getEventCount(), 200);
    EXPECT_TRUE(rec.hasError("Too many events"));
    rot.clearEvents();
    rec.clear();
    rot.setEvent(0, row);
    // The stored form would be 123456-04-15; the cut leaves its first ten characters.
    EXPECT_EQ(rot.getEvent(0)->date, "123456-04-");
    EXPECT_EQ(rot.getYieldUnit(0), "kilograms");
    EXPECT_TRUE(rec.hasError("Text too long", "The date of an event"));
    EXPECT_TRUE(rec.hasError("Text too long", "The yield unit of an event"));

    rec.clear();
    // The last two bytes are one UTF-8 character, 533 bytes in all. Both bytes go, where a plain
    // cut might leave half of the character.
    rot.setManagementName(std::string(531, 'a') + "\xC3\xA9");  // cut never splits a character
    EXPECT_EQ(rot.getManagementName(), std::string(531, 'a'));
    rot.setManagementName(std::string(529, 'a') + "\xC3\xA9");
    EXPECT_EQ(rot.getManagementName().size(), 531u);
    // Only the first of the two names was too long: 529 letters and the two-byte character make
    // 531 bytes, which fit whole and bring no message.
    EXPECT_EQ(rec.errors().size(), 1u);
}

}  // namespace
