/*
 * Tests reading and writing of soil files across their versions. Fixtures are read, written to a
 * temporary folder and read again, with both the text and the fields compared. Further tests feed
 * damaged or oversized input and check what the soil keeps and which reports a RecordingReporter
 * catches; it is constructed before the soil it is to watch. Unlike a slope, a soil with a bad
 * file keeps the parts read up to the fault.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/inputs/Soil.h"
#include "platform/core/Reporter.h"
#include "SlopeSoil_test.h"
#include "support/TestSupport.h"

namespace {

using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

std::string soilFixture(const std::string& name) { return slope_soil_test::fixturePath("soils", name); }

// The creation line changes from run to run, so it is left out of text comparisons.
std::vector<std::string> soilLinesWithoutTimestamp(const std::string& text) {
    return slope_soil_test::linesWithoutTimestamp(text, "# Created by Ridgel,");
}

// Numbers are compared exactly, not with a tolerance, so a value that loses digits in the written
// text fails here. The layer count is asserted first because the loop reads both soils by it;
// layers are numbered from 1.
void expectSameSoil(const soil& a, const soil& b) {
    EXPECT_EQ(a.getName(), b.getName());
    EXPECT_EQ(a.getTexture(), b.getTexture());
    EXPECT_EQ(a.getDescription(), b.getDescription());
    EXPECT_EQ(a.getVersionMajor(), b.getVersionMajor());
    EXPECT_EQ(a.getVersionMinor(), b.getVersionMinor());
    EXPECT_EQ(a.getLineFlag(), b.getLineFlag());
    EXPECT_EQ(a.getAlbedo(), b.getAlbedo());
    EXPECT_EQ(a.getInitialSaturation(), b.getInitialSaturation());
    EXPECT_EQ(a.getInterrillErodibility(), b.getInterrillErodibility());
    EXPECT_EQ(a.getRillErodibility(), b.getRillErodibility());
    EXPECT_EQ(a.getCriticalShear(), b.getCriticalShear());
    EXPECT_EQ(a.getEffectiveConductivity(), b.getEffectiveConductivity());
    EXPECT_EQ(a.hasRestrictingLayer(), b.hasRestrictingLayer());
    EXPECT_EQ(a.getRestrictingKind(), b.getRestrictingKind());
    EXPECT_EQ(a.getRestrictingValue(), b.getRestrictingValue());
    EXPECT_EQ(a.getRestrictingConductivity(), b.getRestrictingConductivity());
    EXPECT_EQ(a.getColor(), b.getColor());
    ASSERT_EQ(a.getLayerCount(), b.getLayerCount());
    for (int n = 1; n <= a.getLayerCount(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(a.getLayerDepth(n), b.getLayerDepth(n));
        EXPECT_EQ(a.getLayerSand(n), b.getLayerSand(n));
        EXPECT_EQ(a.getLayerClay(n), b.getLayerClay(n));
        EXPECT_EQ(a.getLayerOrganic(n), b.getLayerOrganic(n));
        EXPECT_EQ(a.getLayerCec(n), b.getLayerCec(n));
        EXPECT_EQ(a.getLayerRock(n), b.getLayerRock(n));
        EXPECT_EQ(a.getLayerBulkDensity(n), b.getLayerBulkDensity(n));
        EXPECT_EQ(a.getLayerKsat(n), b.getLayerKsat(n));
        EXPECT_EQ(a.getLayerFieldCapacity(n), b.getLayerFieldCapacity(n));
        EXPECT_EQ(a.getLayerWiltingPoint(n), b.getLayerWiltingPoint(n));
        EXPECT_EQ(a.getLayerAnisotropy(n), b.getLayerAnisotropy(n));
    }
}

// Covers each layout with two layers. Older versions without a description line of their own still
// yield a text, "soil", and only the 7777 and 7778 layouts carry a bulk density.
TEST(SoilFile, EveryVersionSurvivesReadWriteReadUnchanged) {
    struct Case {
        const char* file;
        int major, minor;
        const char* description;
        float firstBulkDensity;  // 0 where the layout carries none
    };
    const Case cases[] = {
        {"v94_1.sol", 94, 1, "soil", 0},
        {"v95_1.sol", 95, 1, "soil", 0},
        {"v95_7.sol", 95, 7, "Loamy soil from the test plot", 0},
        {"v2006_1.sol", 2006, 1, "Description kept over a write", 0},
        {"v2006_2.sol", 2006, 2, "Any comments:", 0},
        {"v7777.sol", 7777, 0, "Ten values per layer", 1.4f},
        {"v7778.sol", 7778, 0, "Eleven values, bedrock below", 1.4f},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        trov::RecordingReporter rec;
        soil first(soilFixture(c.file));
        EXPECT_EQ(first.getPath(), soilFixture(c.file));
        EXPECT_EQ(first.getVersionMajor(), c.major);
        EXPECT_EQ(first.getVersionMinor(), c.minor);
        EXPECT_EQ(first.getDescription(), c.description);
        EXPECT_EQ(first.getLayerCount(), 2);
        EXPECT_FLOAT_EQ(first.getLayerBulkDensity(1), c.firstBulkDensity);
        const std::string out = (dir / "out.sol").string();
        // The soil's own name is passed because the name argument is what goes into the file;
        // another one would break the text comparison.
        ASSERT_TRUE(first.write(out, first.getName()));
        // Requires the fixtures to be laid out exactly as the writer does it, down to the blanks.
        EXPECT_EQ(soilLinesWithoutTimestamp(readText(soilFixture(c.file))), soilLinesWithoutTimestamp(readText(out)));
        soil second(out);
        expectSameSoil(first, second);
        EXPECT_TRUE(rec.empty());
    }
}

// Checks single fields by layer and position, since a round trip alone would not notice two values
// swapped both on reading and on writing.
TEST(SoilFile, LayoutValuesLandInTheirFields) {
    soil ten(soilFixture("v7777.sol"));
    EXPECT_FLOAT_EQ(ten.getLayerDepth(2), 1000);
    EXPECT_FLOAT_EQ(ten.getLayerKsat(2), 5.5f);
    EXPECT_FLOAT_EQ(ten.getLayerFieldCapacity(2), 0.28f);
    EXPECT_FLOAT_EQ(ten.getLayerWiltingPoint(2), 0.16f);
    EXPECT_FLOAT_EQ(ten.getLayerSand(2), 35);
    EXPECT_FLOAT_EQ(ten.getLayerRock(2), 8);
    EXPECT_FLOAT_EQ(ten.getEffectiveConductivity(), 8);

    soil eleven(soilFixture("v7778.sol"));
    EXPECT_FLOAT_EQ(eleven.getLayerAnisotropy(1), 10);
    EXPECT_FLOAT_EQ(eleven.getLayerFieldCapacity(1), 0.3f);
    EXPECT_FLOAT_EQ(eleven.getLayerRock(1), 5);
    EXPECT_FLOAT_EQ(eleven.getCriticalShear(), 4);
    EXPECT_FLOAT_EQ(eleven.getEffectiveConductivity(), 0);
    EXPECT_TRUE(eleven.hasRestrictingLayer());
    EXPECT_FLOAT_EQ(eleven.getRestrictingValue(), 250);
    // The three components are packed into one number with the first in the highest byte: 90, 60,
    // 30 gives 5913630.
    EXPECT_EQ(eleven.getColor(), 90 * 65536 + 60 * 256 + 30);

    soil six(soilFixture("v95_7.sol"));
    EXPECT_EQ(six.getName(), "Sandy test");
    EXPECT_EQ(six.getTexture(), "sandy loam");
    EXPECT_EQ(six.getLineFlag(), 1);
    EXPECT_FLOAT_EQ(six.getInterrillErodibility(), 4600000);
    EXPECT_FLOAT_EQ(six.getLayerClay(2), 15);
    EXPECT_FLOAT_EQ(six.getLayerSand(0), 65);  // 1 or less is the first layer
    EXPECT_EQ(six.getLayerSand(3), 0);         // beyond the layers
}

TEST(SoilFile, DescriptionOfA2006_1SoilIsWrittenWhereTheReaderLooks) {
    TempDir dir;
    soil s;
    s.setVersion(2006, 1);
    s.setLayerCount(1);
    s.setLayer6(1, 100, 40, 20, 2, 10, 5);
    const std::string out = (dir / "new.sol").string();
    // The name comes from the argument, not from the soil, which is still called "default".
    ASSERT_TRUE(s.write(out, "fresh"));
    soil back(out);
    EXPECT_EQ(back.getDescription(), "Any comments:");
    EXPECT_EQ(back.getName(), "fresh");
    EXPECT_EQ(back.getLayerCount(), 1);
    EXPECT_FLOAT_EQ(back.getLayerClay(1), 20);
}

// A 95.7 file has no place for a restricting layer, so saving lifts the version to 2006.2, in the
// object as well as in the file. The description has to survive the change of layout.
TEST(SoilFile, SavingARestrictedSoilRaisesItsVersion) {
    TempDir dir;
    const std::string path = (dir / "r.sol").string();
    // save writes to the path the soil was read from, so the test works on a copy and leaves the
    // fixture alone.
    writeText(path, readText(soilFixture("v95_7.sol")));
    soil s(path);
    s.setRestrictingLayer(1, 2, 1.0f, 0.5f);
    ASSERT_TRUE(s.save());
    EXPECT_EQ(s.getVersionMajor(), 2006);
    EXPECT_EQ(s.getVersionMinor(), 2);
    const std::string text = readText(path);
    EXPECT_TRUE(text.starts_with("2006.2\n"));
    // The search text includes the colour line, which fixes the restricting line's place directly
    // before it.
    EXPECT_NE(text.find("\n1 2 1.000000 0.5\n180  120  60\n"), std::string::npos);
    soil back(path);
    EXPECT_EQ(back.getDescription(), "Loamy soil from the test plot");
    EXPECT_TRUE(back.hasRestrictingLayer());
}

// Writing a copy changes neither the name nor the path of the soil in memory. This differs from a
// slope, which moves to the path it was written to.
TEST(SoilFile, WritingUnderAnotherNameKeepsTheSoilsName) {
    TempDir dir;
    soil s(soilFixture("v95_7.sol"));
    ASSERT_TRUE(s.write((dir / "copy.sol").string(), "Copy of sandy"));
    EXPECT_EQ(s.getName(), "Sandy test");
    EXPECT_EQ(s.getPath(), soilFixture("v95_7.sol"));
    EXPECT_EQ(soil((dir / "copy.sol").string()).getName(), "Copy of sandy");
    EXPECT_FALSE(s.write((dir / "no" / "dir.sol").string(), "x"));
}

// A new soil has no description at all, which is distinct from an empty one. Its colour is white,
// 16777215, and asking for a layer that does not exist gives 0.
TEST(SoilFile, DefaultsOfANewSoil) {
    soil s;
    EXPECT_EQ(s.getName(), "default");
    EXPECT_EQ(s.getTexture(), "default");
    EXPECT_EQ(s.getVersionMajor(), 95);
    EXPECT_EQ(s.getVersionMinor(), 7);
    EXPECT_FALSE(s.getDescription().has_value());
    EXPECT_EQ(s.getLayerCount(), 0);
    EXPECT_EQ(s.getLayerDepth(1), 0);
    EXPECT_EQ(s.getColor(), 255 * 65536 + 255 * 256 + 255);
    EXPECT_TRUE(s.getPath().empty());
}

TEST(SoilFile, NamedFileIsFoundIgnoringCaseAndCrLfIsAccepted) {
    TempDir dir;
    std::string crlf;
    // Each line feed becomes a carriage return and a line feed; the checks below reach down to the
    // last lines, where a leftover carriage return could spoil a number.
    for (char c : readText(soilFixture("v2006_2.sol"))) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    writeText(dir / "LOAM.SOL", crlf);
    trov::RecordingReporter rec;
    soil s((dir / "loam.sol").string());
    EXPECT_EQ(s.getPath(), (dir / "LOAM.SOL").string());
    EXPECT_EQ(s.getDescription(), "Any comments:");
    EXPECT_EQ(s.getLayerCount(), 2);
    EXPECT_FLOAT_EQ(s.getRestrictingConductivity(), 0.25f);
    EXPECT_EQ(s.getColor(), 180 * 65536 + 120 * 256 + 60);
    EXPECT_TRUE(rec.empty());
}

// The layer count and colour in each case state how far reading got. A fault ends in at most one
// report, and colour stays white where its line is not reached.
TEST(SoilFile, BadFilesReportAndNeverCrash) {
    const std::string head = "95.7\n#\ndesc\n1 0\n'n' 't' 2 0.2 0.5 1 0.01 3 10\n";
    struct Case {
        const char* name;
        std::string text;  // empty: no file
        const char* textPart;  // nullptr: no box
        int layers;
        int color;
    };
    const int white = 255 * 65536 + 255 * 256 + 255;
    // A bad number in a layer still lets both layers and the colour be read, while an over-long
    // line stops at once with no layers. In the 2006 case the colour line stands where the
    // restricting line belongs, so it is not used as a colour. A count of 2000000000 must not be
    // taken over as the layer count. Colour components are clamped without a report: 2000000000
    // becomes 255, -5 becomes 0 and 300 becomes 255.
    const Case cases[] = {
        {"missing file", "", nullptr, 0, white},
        {"truncated in the layers", head + "200 65 10 1.5 8 5\n", "Missing some layer information.", 1, white},
        {"non-number in a layer", head + "200 65 x 1.5 8 5\n800 60 15 0.5 6 10\n1 2 3\n",
         "Missing some layer information.", 2, 1 * 65536 + 2 * 256 + 3},
        {"over-long line", head + "200 65 10 1.5 8 5" + std::string(300, ' ') + "\n800 60 15 0.5 6 10\n",
         "Line 6 is longer than 255 characters.", 0, white},
        {"no restricting line in a 2006 soil",
         "2006.2\n#\ndesc\n1 0\n'n' 't' 1 0.2 0.5 1 0.01 3 10\n200 65 10 1.5 8 5\n10 20 30\n",
         "Incorrect restricting layer data.", 1, white},
        {"element line without quotes", "95.7\n#\ndesc\n1 0\nn t 2 0.2\n", "Missing soil name or texture on line 5.",
         0, white},
        {"huge layer count", "95.7\n#\ndesc\n1 0\n'n' 't' 2000000000 0.2 0.5 1 0.01 3 10\n",
         "Missing some layer information.", 0, white},
        {"colour components beyond a byte", head + "200 65 10 1.5 8 5\n800 60 15 0.5 6 10\n2000000000 -5 300\n",
         nullptr, 2, 255 * 65536 + 0 * 256 + 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = (dir / "bad.sol").string();
        if (!c.text.empty()) writeText(path, c.text);
        trov::RecordingReporter rec;
        soil s(path);
        EXPECT_EQ(s.getLayerCount(), c.layers);
        EXPECT_EQ(s.getColor(), c.color);
        if (!c.textPart) {
            EXPECT_TRUE(rec.empty());
            // Two cases report nothing: the missing file, which leaves the path empty, and the
            // clamped colour, which is a normal read and sets it.
            EXPECT_EQ(s.getPath().empty(), c.text.empty());
        } else {
            // Asserted, since the next line indexes the first error.
            ASSERT_EQ(rec.errors().size(), 1u);
            EXPECT_TRUE(rec.hasError("Error in soil file: " + path, c.textPart)) << rec.errors()[0].text;
        }
    }
}

// The 130 and 20 characters are cut to 127 and 16, with one report each. The depth of 200 shows
// that the rest of the line and the layer are still read in step after the cut.
TEST(SoilFile, OverLongTextsAreCutToTheirFieldsWithAReport) {
    TempDir dir;
    const std::string path = (dir / "long.sol").string();
    writeText(path, "95.7\n#\ndesc\n1 0\n'" + std::string(130, 'n') + "' '" + std::string(20, 't') +
                        "' 1 0.2 0.5 1 0.01 3 10\n200 65 10 1.5 8 5\n");
    trov::RecordingReporter rec;
    soil s(path);
    EXPECT_EQ(s.getName(), std::string(127, 'n'));
    EXPECT_EQ(s.getTexture(), std::string(16, 't'));
    EXPECT_EQ(rec.errors().size(), 2u);
    EXPECT_TRUE(rec.hasError("Error in soil file: " + path, "soil name is longer than 127"));
    EXPECT_TRUE(rec.hasError("Error in soil file: " + path, "texture is longer than 16"));
    EXPECT_FLOAT_EQ(s.getLayerDepth(1), 200);

    // The counts below start from here: setName gives one report, then setPath, write and the
    // constructor add one each, which makes four.
    rec.clear();
    s.setName(std::string(200, 'x'));
    EXPECT_EQ(s.getName().size(), 127u);
    EXPECT_EQ(rec.errors().size(), 1u);
    const std::string longPath = (dir / std::string(300, 'p')).string();
    s.setPath(longPath);
    // A path that is too long is refused, not cut, because a shortened path would name another
    // file. The old one stays.
    EXPECT_EQ(s.getPath(), path);
    EXPECT_FALSE(s.write(longPath, "x"));
    soil unread(longPath);
    EXPECT_TRUE(unread.getPath().empty());
    EXPECT_EQ(rec.errors().size(), 4u);
}

// Version 95.1 has no description line, so the element line is the fourth. Ending the texture at
// the blank leaves the numbers after it intact: one layer at the front and a conductivity of 10 at
// the end.
TEST(SoilFile, TextureWithoutClosingQuoteRunsToTheFirstBlank) {
    TempDir dir;
    writeText(dir / "q.sol", "95.1\n#\n1 0\n'name' 'loam 1 0.2 0.5 1 0.01 3 10\n200 65 10 1.5 8 5\n");
    soil s((dir / "q.sol").string());
    EXPECT_EQ(s.getTexture(), "loam");
    EXPECT_EQ(s.getLayerCount(), 1);
    EXPECT_FLOAT_EQ(s.getEffectiveConductivity(), 10);
}

}  // namespace

namespace {

TEST(SoilFile, BundledSampleSoilsReadCleanly) {
    int files = 0;
    trov::RecordingReporter rec;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TROV_SOURCE_DIR) +
                                                                 "/sample/install/data/soils")) {
        SCOPED_TRACE(entry.path().string());
        soil s(entry.path().string());
        // A path is set only when the file was found, so this separates a read soil from a default
        // one.
        EXPECT_FALSE(s.getPath().empty());
        EXPECT_GE(s.getLayerCount(), 1);
        EXPECT_GT(s.getLayerDepth(1), 0);
        ++files;
    }
    // Fails if the folder holds fewer files than expected, when the loop would prove little or
    // nothing.
    EXPECT_GE(files, 6);
    EXPECT_TRUE(rec.empty());
}

}  // namespace
