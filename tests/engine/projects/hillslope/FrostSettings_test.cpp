/*
 * Checks the settings kept in a two-line text: three integers, then three factors and the limits.
 * Loading a missing file gives the defaults silently, while a malformed one gives the defaults and
 * an error naming the line. An older form with a single limit is still accepted, with a notice.
 * Saving writes the same text that text() returns.
 */
#include <gtest/gtest.h>

#include "engine/projects/hillslope/FrostSettings.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

namespace {

using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

const char* const kDefaultsText = "1 10 10\n1.000000 1.000000 1.000000 0.000010 0.000010 0.500000\n";
const char* const kLine1Caption = "Error reading winter customization file, will use default settings";
const char* const kLine2Caption = "Error reading winter customization file, will use default settings.";

TEST(FrostSettings, DefaultsAreWrittenInTheModelsFormat) { EXPECT_EQ(FrostSettings{}.text(), kDefaultsText); }

TEST(FrostSettings, LoadReadsBothFormsAndFallsBackOnBadFiles) {
    FrostSettings six;
    six.redistribution = 0;
    six.topLayers = 3;
    six.bottomLayers = 4;
    six.snowFactor = 1.5f;
    six.cropLimit = 0.0001f;
    six.pastureLimit = 0.0002f;
    six.forestLimit = 0.25f;
    FrostSettings older = six;
    older.bottomLayers = 3;
    // The older form holds one limit, which is applied to crop, pasture and forest alike, here
    // 0.0001 for all three.
    older.pastureLimit = older.forestLimit = older.cropLimit;
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        FrostSettings want;
        const char* errorCaption;  // nullptr: none
        const char* errorText;
        bool olderBox;
    };
    const Case cases[] = {
        {"no file", nullptr, {}, nullptr, nullptr, false},
        {"six limits", "0 3 4\n1.5 1 1 0.0001 0.0002 0.25\n", six, nullptr, nullptr, false},
        {"one limit", "0 3 3\r\n1.5 1 1 0.0001\r\n", older, nullptr, nullptr, true},
        {"two integers", "0 3", {}, kLine1Caption, "Error in line 1 of frost.txt", false},
        {"a word for a count", "0 x 3\n1 1 1 1 1 1\n", {}, kLine1Caption, "Error in line 1 of frost.txt", false},
        {"empty file", "", {}, kLine1Caption, "Error in line 1 of frost.txt", false},
        {"five floats", "1 10 10\n1 1 1 0.1 0.1\n", {}, kLine2Caption, "Error in line 2 of frost.txt", false},
        {"three floats", "1 10 10\n1 1 1\n", {}, kLine2Caption, "Error in line 2 of frost.txt", false},
        {"a word for a factor", "1 10 10\n1 1 soil 1 1 1\n", {}, kLine2Caption, "Error in line 2 of frost.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = (dir / "frost.txt").string();
        if (c.text) writeText(path, c.text);
        trov::RecordingReporter rec;
        EXPECT_EQ(FrostSettings::load(path), c.want);
        if (c.errorCaption) {
            EXPECT_TRUE(rec.hasError(c.errorCaption, c.errorText));
        } else {
            EXPECT_TRUE(rec.errors().empty());
        }
        // The notice for the older form is recorded as an entry but not as an error, so errors()
        // is empty in that case and the entries are searched instead.
        const bool olderBox = !rec.entries().empty() && rec.entries().front().caption == "Older frost setting";
        EXPECT_EQ(olderBox, c.olderBox);
    }
}

TEST(FrostSettings, StartUpCheckWantsThreeIntegersAndFourNumbers) {
    EXPECT_TRUE(FrostSettings::isWellFormed("1 10 10\n1 1 1 0.00001\n"));
    EXPECT_TRUE(FrostSettings::isWellFormed(kDefaultsText));
    EXPECT_FALSE(FrostSettings::isWellFormed("1 10 10\n1 1 1\n"));
    EXPECT_FALSE(FrostSettings::isWellFormed("1 10\n"));
    EXPECT_FALSE(FrostSettings::isWellFormed(""));
}

TEST(FrostSettings, SaveReplacesTheFileAndReportsAFailure) {
    TempDir dir;
    const std::string path = (dir / "frost.txt").string();
    writeText(path, "old");
    FrostSettings s;
    // One field is changed from its default so that the saved text differs from kDefaultsText; it
    // appears as the second integer.
    s.topLayers = 5;
    ASSERT_TRUE(s.save(path));
    EXPECT_EQ(readText(path), "1 5 10\n1.000000 1.000000 1.000000 0.000010 0.000010 0.500000\n");

    trov::RecordingReporter rec;
    // The parent directory does not exist, so opening for writing fails; the message carries the
    // path as its text.
    const std::string nowhere = (dir / "missing" / "frost.txt").string();
    EXPECT_FALSE(s.save(nowhere));
    EXPECT_TRUE(rec.hasError("Could not open file for writing", nowhere));
}

TEST(FrostSettings, RemovingAMissingFileCountsAsDone) {
    TempDir dir;
    const std::string path = (dir / "frost.txt").string();
    // No file exists at this point and the result is still true, so a caller need not check for
    // the file first.
    EXPECT_TRUE(FrostSettings::remove(path));
    writeText(path, kDefaultsText);
    EXPECT_TRUE(FrostSettings::remove(path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
