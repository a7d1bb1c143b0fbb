/*
 * Checks the text a rotation writes and the path it remembers afterwards. Fixture rotations are
 * read, written to a temporary folder and compared with stored text, once the time and build date
 * are masked; other rotations are built in memory, written in part or whole, and read back.
 * Failures are provoked through a missing folder and through a fault at single steps of the save.
 * Where a whole text is compared with a fixture, the version has to be set before the write, since
 * it shapes the output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "Rotation_test.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Reporter.h"
#include "support/SaveFault.h"

namespace {

namespace fs = std::filesystem;
using RotationWriterTest = rotation_test::RotationSessionTest;
using testing_support::readText;

std::string rotationWriterFixture(std::string_view name) {
    return std::string(TROV_FIXTURES_DIR) + "/rotations/" + std::string(name);
}

// The written text with the time of saving and the build date put back as the fixtures show them.
std::string masked(std::string text) {
    text = std::regex_replace(text, std::regex("saved on: [^\n]*"), "saved on: <time>");
    // The time can only be matched by a pattern, but the build date is known. It is replaced only
    // where it equals buildDateText(), so a wrong date stays in the text and fails the comparison.
    const std::string built = "verion: " + trov::buildDateText() + " ";
    const size_t at = text.find(built);
    if (at != std::string::npos) text.replace(at, built.size(), "verion: <build date> ");
    return text;
}

// The match covers the whole text, and the day may not begin with 0: "Mar 5 2020" fits, "Mar 05
// 2020" does not.
TEST(BuildInfo, BuildDateIsMonthDayYearWithoutPadding) {
    EXPECT_TRUE(std::regex_match(trov::buildDateText(), std::regex("[A-Z][a-z]{2} [1-9][0-9]? [0-9]{4}")))
        << trov::buildDateText();
}

TEST_F(RotationWriterTest, WritesEveryLineKindInItsLayout) {
    useVersion("2024.5");
    for (const char* name : {"every-cropland-line", "range-lines"}) {
        trov::RecordingReporter rec;
        rotation r(rotationWriterFixture(std::string(name) + ".rot"));
        const std::string out = (tmp / (std::string(name) + ".out")).string();
        ASSERT_TRUE(r.write(out, 0, 999));
        // A successful write makes its target the rotation's own path.
        EXPECT_EQ(r.getPath(), out);
        EXPECT_EQ(masked(readText(out)), readText(rotationWriterFixture(std::string(name) + ".written"))) << name;
        EXPECT_TRUE(rec.empty());
    }
}

TEST_F(RotationWriterTest, ReadingWhatWasWrittenGivesTheSameFile) {
    useVersion("2024.5");
    rotation first(rotationWriterFixture("every-cropland-line.rot"));
    const std::string a = (tmp / "a.rot").string(), b = (tmp / "b.rot").string();
    ASSERT_TRUE(first.write(a, 0, 999));
    // The second rotation knows only what the first one wrote. Equal texts a and b show that
    // writing loses nothing that reading takes in, even where the fixture itself is laid out
    // differently.
    rotation second(a);
    ASSERT_TRUE(second.write(b, 0, 999));
    EXPECT_EQ(masked(readText(a)), masked(readText(b)));
    // The irrigation end survives the trip.
    const rotationEvent* start = second.getFirstEvent();
    while (start && start->getType() != crop_event::StartIrrigation) start = start->getNext();
    // The loop also ends with null when no event starts irrigation, so this comes before the
    // values are read.
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getInt(0), 243);
    EXPECT_EQ(start->getInt(1), 2);
}

TEST_F(RotationWriterTest, WritesTheChosenListPositionsAndSavesToItsOwnPath) {
    rotation r;
    for (int i = 1; i <= 10; ++i) {
        rotationEvent& e = r.appendEvent(i, i, 1, 1);
        e.setType(crop_event::HarvestAnnual);
        e.setRecordKey("K" + std::to_string(i));
    }
    const std::string path = (tmp / "part.rot").string();
    // Positions count from 0 and both ends are included: 2 to 3 are the third and fourth events,
    // K3 and K4.
    ASSERT_TRUE(r.write(path, 2, 3));
    rotation part(path);
    ASSERT_EQ(part.countEvents(), 2);
    EXPECT_EQ(part.getFirstEvent()->getRecordKey(), "K3");
    EXPECT_EQ(part.getFirstEvent()->getNext()->getRecordKey(), "K4");

    // The last position may lie past the end. Of ten events, 8 to 50 leaves positions 8 and 9.
    ASSERT_TRUE(r.write(path, 8, 50));
    EXPECT_EQ(rotation(path).countEvents(), 2);

    // A save writes all ten events, not the range of the last write, and goes to the path that
    // write left behind.
    ASSERT_TRUE(r.save());
    EXPECT_EQ(rotation(path).countEvents(), 10);
    EXPECT_EQ(r.getPath(), path);
}

TEST_F(RotationWriterTest, AFileThatCannotBeWrittenFailsWithoutMessageAndKeepsThePath) {
    trov::RecordingReporter rec;
    rotation r;
    const std::string kept = (tmp / "kept.rot").string();
    ASSERT_TRUE(r.write(kept, 0, 999));
    std::string why;
    EXPECT_FALSE(r.write((tmp / "no/such/folder/x.rot").string(), 0, 999, &why));
    EXPECT_NE(why.find((tmp / "no/such/folder").string()), std::string::npos) << why;
    EXPECT_EQ(r.getPath(), kept);
    // A write that fails at any later step leaves the path as well, and the file it was to replace.
    const std::string other = (tmp / "other.rot").string();
    // Writing to other and then to kept leaves other.rot in place while the rotation's path is
    // kept again. A failed write that changed the path would then show as a difference.
    ASSERT_TRUE(r.write(other, 0, 999));
    ASSERT_TRUE(r.write(kept, 0, 999));
    const std::string otherText = readText(other);
    for (const char* step : {"write", "close", "sync", "rename"}) {
        // The fault is scoped to one turn of the loop, so each step is tried alone and the save
        // after the loop runs without it.
        testing_support::ScopedSaveFault refused(step, "other.rot");
        // Emptied each time, so that the reason of the turn before cannot satisfy the check below.
        why.clear();
        EXPECT_FALSE(r.write(other, 0, 999, &why)) << step;
        EXPECT_EQ(r.getPath(), kept) << step;
        EXPECT_NE(why.find(other + ": Input/output error"), std::string::npos) << step << ": " << why;
        EXPECT_EQ(readText(other), otherText) << step;
    }
    // Save still goes to the rotation's own file.
    ASSERT_TRUE(r.save());
    EXPECT_EQ(r.getPath(), kept);
    // The reasons came back through the string argument alone; nothing was reported to the user.
    EXPECT_TRUE(rec.empty());
    rotation unnamed;
    EXPECT_FALSE(unnamed.save());
}

TEST_F(RotationWriterTest, KeylessEventsWriteAnEmptyKeyAndInitialEventsAreLeftOut) {
    rotation r;
    r.setName("Edited");
    rotationEvent& plant = r.appendEvent(5, 1, 1, 1);
    plant.setType(crop_event::PlantAnnual);
    // Even with no database set, the written line must name CropDef, with nothing after the dot
    // where the key would stand.
    plant.setDatabase(nullptr);
    plant.setFloat(0, 0.5f);
    rotationEvent& initial = r.appendEvent(5, 2, 1, 1);
    initial.setType(crop_event::Initial);
    const std::string path = (tmp / "keyless.rot").string();
    ASSERT_TRUE(r.write(path, 0, 999));
    const std::string text = readText(path);
    EXPECT_NE(text.find("5  1  1  1 Plant-Annual\tCropDef.\t {0.500000}\n"), std::string::npos) << text;
    // The search begins at the operations because the InitialConditions line above them contains
    // the same word.
    EXPECT_EQ(text.find("Initial", text.find("Operations {")), std::string::npos) << text;
    EXPECT_NE(text.find("InitialConditions = IniCropDef. {0.000000, 0}\n"), std::string::npos);
    rotation back(path);
    ASSERT_EQ(back.countEvents(), 1);
    // The empty key comes back as an empty string, which differs from having no key at all.
    EXPECT_EQ(back.getFirstEvent()->getRecordKey(), "");
}

}  // namespace
