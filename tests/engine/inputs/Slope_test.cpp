/*
 * Tests reading, writing and building of slope profiles. Most file tests read a fixture or a text
 * made on the spot, write it to a temporary folder or read it back, and compare the fields.
 * Reports to the user are caught by a RecordingReporter, which must exist before the slope that is
 * to be watched. The later tests build profiles in memory and check points, elevations, table
 * limits and copying.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "engine/inputs/Slope.h"
#include "platform/core/Reporter.h"
#include "SlopeSoil_test.h"
#include "support/TestSupport.h"

namespace {

using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

std::string slopeFixture(const std::string& name) { return slope_soil_test::fixturePath("slopes", name); }

// The stamp differs from run to run and would break text comparisons. The call is qualified
// because this function hides the shared one of the same name.
std::vector<std::string> linesWithoutTimestamp(const std::string& text) {
    return slope_soil_test::linesWithoutTimestamp(text, "# Slope file modified on:");
}

// The counts are asserted first because the loop indexes both point lists. A failed ASSERT leaves
// only this helper; the calling test goes on.
void expectSameProfile(const slope& a, const slope& b) {
    ASSERT_EQ(a.getPointCount(), b.getPointCount());
    for (int i = 0; i < a.getPointCount(); ++i) {
        EXPECT_FLOAT_EQ(a.points()[i].distance, b.points()[i].distance) << i;
        EXPECT_FLOAT_EQ(a.points()[i].steepness, b.points()[i].steepness) << i;
    }
    // The vectors start zeroed and have room for the full 50 segments, so entries that stay unused
    // compare equal.
    std::vector<float> la(50), sa(50), lb(50), sb(50);
    ASSERT_EQ(a.getSegments(la, sa), b.getSegments(lb, sb));
    EXPECT_EQ(la, lb);
    EXPECT_EQ(sa, sb);
    EXPECT_FLOAT_EQ(a.getLength(), b.getLength());
    EXPECT_FLOAT_EQ(a.getAspect(), b.getAspect());
    EXPECT_FLOAT_EQ(a.getWidth(), b.getWidth());
    EXPECT_FLOAT_EQ(a.getDrop(), b.getDrop());
    // a file without a comment line reads back with an empty one
    EXPECT_EQ(a.getComment().value_or(""), b.getComment().value_or(""));
    EXPECT_EQ(a.getAuthor().value_or(""), b.getAuthor().value_or(""));
}

// Two round trips are made. The first shows that no field is lost, the second that the writer's
// output is stable once a file is in its layout. Files that are not canonical, such as one holding
// segments only, come out in another form and are not compared with their fixture.
TEST(SlopeFile, EveryFixtureSurvivesReadWriteReadUnchanged) {
    struct Case {
        const char* file;
        bool canonical;  // written exactly as the writer writes, apart from the time stamp
    };
    const Case cases[] = {{"uniform.slp", true},
                          {"convex.slp", true},
                          {"concave.slp", true},
                          {"segments_only.slp", false},
                          {"two_elements.slp", false}};
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The reporter is not passed to the slope, yet collects what reading and writing report,
        // so it is constructed first.
        trov::RecordingReporter rec;
        slope first(slopeFixture(c.file));
        ASSERT_EQ(first.getErrorCount(), 0);
        const std::string out1 = (dir / "a.slp").string(), out2 = (dir / "b.slp").string();
        ASSERT_TRUE(first.write(out1));
        // A successful write moves the slope to the new path; the test of a failed write below
        // checks the opposite.
        EXPECT_EQ(first.getPath(), out1);
        slope second(out1);
        ASSERT_EQ(second.getErrorCount(), 0);
        expectSameProfile(first, second);
        ASSERT_TRUE(second.write(out2));
        EXPECT_EQ(linesWithoutTimestamp(readText(out1)), linesWithoutTimestamp(readText(out2)));
        if (c.canonical) {
            EXPECT_EQ(linesWithoutTimestamp(readText(slopeFixture(c.file))), linesWithoutTimestamp(readText(out1)));
        }
        EXPECT_TRUE(rec.empty());
    }
}

// The pattern is anchored at both ends, so it fixes the whole file and leaves only the time stamp
// free. The day may be padded with a blank. Unset aspect and width are written as 0.0000, and an
// unset author still gets its line.
TEST(SlopeFile, WrittenHeaderCarriesTimestampCommentAndAuthor) {
    TempDir dir;
    slope s;
    s.addPoint(0, 5);
    s.addPoint(40, 5);
    s.setComment("ridge top");
    ASSERT_TRUE(s.write((dir / "s.slp").string()));
    const std::string text = readText(dir / "s.slp");
    EXPECT_TRUE(std::regex_search(
        text, std::regex("^97\\.5\n#\n# Slope file modified on: \\w{3} \\w{3} [ \\d]\\d \\d\\d:\\d\\d:\\d\\d [AP]M "
                         "\\d{4}\n#\n# Comment: ridge top\n#  Author: \n#\n1\n0\\.0000  0\\.0000\n2  40\\.0000\n0, "
                         "0\\.05 1, 0\\.05 \n$")))
        << text;
}

// Each pass reads what the previous one wrote, so a prefix or blank added to the texts on every
// save would pile up and show.
TEST(SlopeFile, CommentAndAuthorKeepTheirTextOverRepeatedSaves) {
    TempDir dir;
    slope s(slopeFixture("uniform.slp"));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(s.write((dir / "c.slp").string()));
        s = slope((dir / "c.slp").string());
    }
    EXPECT_EQ(s.getComment(), "uniform 100 m at 8 %");
    EXPECT_EQ(s.getAuthor(), "Test Author");
}

// The second element's distances continue from the end of the first. The joint at 50 m therefore
// appears twice, once as the last point of one element and once as the first of the next, and both
// are kept.
TEST(SlopeFile, TwoElementsJoinIntoOneProfile) {
    slope s(slopeFixture("two_elements.slp"));
    ASSERT_EQ(s.getErrorCount(), 0);
    const float distances[] = {0, 25, 50, 50, 100};
    const float steepness[] = {0.05f, 0.06f, 0.07f, 0.07f, 0.09f};
    ASSERT_EQ(s.getPointCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(s.points()[i].distance, distances[i]);
        EXPECT_FLOAT_EQ(s.points()[i].steepness, steepness[i]);
    }
    EXPECT_FLOAT_EQ(s.getLength(), 100);
    EXPECT_FLOAT_EQ(s.getAspect(), 90);
    EXPECT_FLOAT_EQ(s.getWidth(), 50);
    EXPECT_FALSE(s.getComment().has_value());
}

// Distances up to about 1 are taken as fractions of the element length, so 0.5 of 80 m equals the
// 40 of the other file. Commas, tabs and line breaks inside the point list all separate values.
// The ends differ by a rounding step, 80.000008 against 80, which EXPECT_FLOAT_EQ tolerates.
TEST(SlopeFile, RelativeAndAbsolutePositionsAndSeparatorsReadTheSame) {
    TempDir dir;
    const std::string head = "97.5\n1\n0 0\n3 80\n";
    writeText(dir / "rel.slp", head + "0, 0.1 0.5, 0.2 1.0000001, 0.3\n");
    writeText(dir / "abs.slp", head + "0\t0.1\n40\n0.2 80 \t 0.3\n");
    slope rel((dir / "rel.slp").string()), abs((dir / "abs.slp").string());
    ASSERT_EQ(rel.getErrorCount(), 0);
    ASSERT_EQ(abs.getErrorCount(), 0);
    expectSameProfile(rel, abs);
    EXPECT_FLOAT_EQ(rel.points()[2].distance, 80.000008f);  // 1.0000001 is still relative
    EXPECT_FLOAT_EQ(rel.getWidth(), 100);                    // a width of 0 reads as 100
}

// The joint at 50 m is smoothed over 5 % of each 50 m segment, which puts points at 47.5 and 52.5.
// With top shape code 1 the profile starts at the segment's own 0.1, not at 0 as in the default
// shape tested further down.
TEST(SlopeFile, PointsAreBuiltFromSegmentsWhenTheFileHasNone) {
    slope s(slopeFixture("segments_only.slp"));
    ASSERT_EQ(s.getErrorCount(), 0);
    const float distances[] = {0, 47.5f, 52.5f, 100};
    const float steepness[] = {0.1f, 0.1f, 0.2f, 0.2f};
    ASSERT_EQ(s.getPointCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(s.points()[i].distance, distances[i]);
        EXPECT_FLOAT_EQ(s.points()[i].steepness, steepness[i]);
    }
    int code = 0;
    float value = 0;
    s.getTopShape(code, value);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(s.getSegmentCount(), 2);
}

TEST(SlopeFile, NamedFileIsFoundIgnoringCaseAndCrLfIsAccepted) {
    TempDir dir;
    std::string text = readText(slopeFixture("uniform.slp"));
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    writeText(dir / "Uniform.SLP", crlf);
    slope s((dir / "uniform.slp").string());
    ASSERT_EQ(s.getErrorCount(), 0);
    // The path takes the spelling found on disk, not the one asked for.
    EXPECT_EQ(s.getPath(), (dir / "Uniform.SLP").string());
    // Also shows that no carriage return is left at the end of the comment.
    EXPECT_EQ(s.getComment(), "uniform 100 m at 8 %");
    EXPECT_EQ(s.getPointCount(), 2);
}

// Each case must count exactly one error, however the file is broken. Three channels are checked
// apart: the error count, the message box and the console text. A missing file is counted but
// shows nothing.
TEST(SlopeFile, BadFilesReportAndNeverCrash) {
    // 101 pairs, one more than the point table holds.
    std::string many = "97.5\n1\n0 100\n101 100\n";
    for (int i = 0; i < 101; ++i) many += std::to_string(i) + " 0.1 ";
    const std::string longPath = "/tmp/" + std::string(260, 'x') + ".slp";
    struct Case {
        const char* name;
        std::string text;  // empty: no file
        const char* caption;
        std::string textPart;
        std::string console;  // the diagnostics on standard output
    };
    const std::string errors = "Slope file has errors\n";
    // "Read N points" is expected only where the text ends inside the point list; a word in place
    // of a number gives the general line alone. Counts over a limit are refused whether one too
    // high, like 51 segments, or as large as 2147483647.
    const Case cases[] = {
        {"missing file", "", nullptr, "", ""},
        {"truncated header", "97.5\n#\n# Comment: x\n", "Slope file can't be read", "Bad format in slope file", errors},
        {"truncated points", "97.5\n1\n0 100\n3 100\n0 0.1 0.5 0.1\n", "Slope file can't be read",
         "Bad format in slope file", "Read 2 points\n" + errors},
        {"points line missing", "97.5\n1\n0 100\n3 100\n", "Slope file can't be read", "Bad format in slope file",
         "Read 0 points\n" + errors},
        {"non-number in points", "97.5\n1\n0 100\n2 100\n0 0.1 x 0.1\n", "Slope file can't be read",
         "Bad format in slope file", errors},
        {"non-number element count", "97.5\n#\nabc\n0 100\n", "Slope file can't be read",
         "Bad format in slope file", errors},
        {"over-long line", "97.5\n1\n0 100\n2 100\n0 0.1 1 0.1" + std::string(5000, ' ') + "\n",
         "Slope file can't be read", "Line 5 of ", errors},
        {"too many points", many, "Slope file can't be read", "Too many slope points", errors},
        {"huge point count", "97.5\n1\n0 100\n2147483647 100\n0 0.1 1 0.1\n", "Slope file can't be read",
         "Too many slope points", errors},
        {"too many segments", "97.5\n1\n0 100\n0 0\n\nSegments = 51 10 0 0 0 0\n", "Can't Read Slope File",
         "Too many segments defined (limit is 50)", errors},
        {"truncated segments", "97.5\n1\n0 100\n0 0\n\nSegments = 2 10 0 0 0 0\n1 50 10\n",
         "Slope file can't be read", "Bad format in slope file", errors},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = (dir / "bad.slp").string();
        if (!c.text.empty()) writeText(path, c.text);
        trov::RecordingReporter rec;
        slope s(path);
        EXPECT_EQ(s.getErrorCount(), 1);
        if (!c.caption) {
            EXPECT_TRUE(rec.empty());
        } else {
            // Asserted, since the failure message below indexes the first error.
            ASSERT_EQ(rec.errors().size(), 1u);
            EXPECT_TRUE(rec.hasError(c.caption, c.textPart)) << rec.errors()[0].caption << ": " << rec.errors()[0].text;
        }
        // A refused count must not be left behind, as callers loop up to it.
        EXPECT_LE(s.getPointCount(), slope::kMaxPoints);
        EXPECT_EQ(rec.consoleText(), c.console);
    }
    // The path has 5 + 260 + 4 = 269 characters, over the limit of 255. Reading and writing each
    // refuse it under their own caption, and the slope keeps an empty path.
    trov::RecordingReporter rec;
    slope s(longPath);
    EXPECT_EQ(s.getErrorCount(), 1);
    EXPECT_TRUE(rec.hasError("Slope file can't be read", "longer than 255 characters"));
    EXPECT_TRUE(s.getPath().empty());
    EXPECT_FALSE(s.write(longPath));
    EXPECT_TRUE(rec.hasError("Could not open file for writing", "longer than 255 characters"));
}

// Exactly the limit, the counterpart to the 101 points refused above. The distances start at 2, so
// none of them can be read as a fraction of the length.
TEST(SlopeFile, HundredPointsAreAccepted) {
    TempDir dir;
    std::string text = "97.5\n1\n0 100\n100 99\n";
    for (int i = 0; i < 100; ++i) text += std::to_string(i + 2) + ", 0.1 ";
    writeText(dir / "full.slp", text + "\n");
    trov::RecordingReporter rec;
    slope s((dir / "full.slp").string());
    EXPECT_EQ(s.getErrorCount(), 0);
    EXPECT_EQ(s.getPointCount(), 100);
    EXPECT_TRUE(rec.empty());
    EXPECT_EQ(rec.consoleText(), "");
}

// The parent folders do not exist, so opening fails and the slope must still name the file it was
// read from.
TEST(SlopeFile, FailedWriteKeepsThePathAndTheOldFile) {
    TempDir dir;
    slope s(slopeFixture("uniform.slp"));
    EXPECT_FALSE(s.write((dir / "no" / "such" / "folder.slp").string()));
    EXPECT_EQ(s.getPath(), slopeFixture("uniform.slp"));
}

// The same profile is written in two layouts: indented by tabs with short numbers for the project,
// unindented with six decimals for the element.
TEST(SlopeFile, ProjectBlockAndWatershedElementForms) {
    slope s;
    s.setAspect(180);
    s.setWidth(20);
    s.addPoint(0, 4);
    s.addPoint(50, 8);
    std::ostringstream project, element;
    s.writeProjectData(project);
    s.writeOfeBody(element);
    EXPECT_EQ(project.str(), "\t180.0000  20.0000\n\t2  50.0000\n\t0, 0.04 1, 0.08 \n");
    EXPECT_EQ(element.str(), "180.0000  20.0000\n2   50.0000\n0.000000  0.040000  1.000000  0.080000  \n");

    // The segment adds 50 m to the length the points share. The points stay at 0 and 50 m, but the
    // last one is now written as 50 / 100 = 0.5.
    s.addSegment(50, 8);
    std::ostringstream withSegments;
    s.writeProjectData(withSegments);
    EXPECT_EQ(withSegments.str(),
              "\t180.0000  20.0000\n\t2  100.0000\n\t0, 0.04 0.5, 0.08 \n"
              "\tSegments = 1 10.000000 0 0.000000 0 0.000000\n\t1  50.000000 8.000000\n");
}

// Each transition takes 5 % of a 50 m segment, 2.5 m on either side. The default shape starts at 0
// and ends at half the last steepness. Elevations follow the trapezoid rule: 2.5 * 0.05 = 0.125,
// then 45 * 0.1 = 4.5 gives 4.625, then 5 * 0.15 = 0.75 gives 5.375.
TEST(SlopeProfile, BuildingFromSegmentsGivesTransitionPointsAndElevations) {
    slope s;
    s.addSegment(50, 10);
    s.addSegment(50, 20);
    s.buildPointsFromSegments();
    const float distances[] = {0, 2.5f, 47.5f, 52.5f, 97.5f, 100};
    const float steepness[] = {0, 0.1f, 0.1f, 0.2f, 0.2f, 0.1f};
    const float elevations[] = {0, -0.125f, -4.625f, -5.375f, -14.375f, -14.75f};
    ASSERT_EQ(s.getPointCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(s.points()[i].distance, distances[i]);
        EXPECT_FLOAT_EQ(s.points()[i].steepness, steepness[i]);
        EXPECT_NEAR(s.points()[i].elevation, elevations[i], 1e-5);
    }
    EXPECT_FLOAT_EQ(s.getLength(), 100);
    EXPECT_NEAR(s.getDrop(), 14.75, 1e-5);
}

TEST(SlopeProfile, TablesAreBoundedAndCopiesKeepEverythingButElevations) {
    slope s;
    // Both loops add one entry too many, and the surplus one is dropped without effect on the
    // length: the last kept point is at 99 m, and 50 segments of 2 m add 100.
    for (int i = 0; i <= slope::kMaxPoints; ++i) s.addPoint(static_cast<float>(i), 5);
    for (int i = 0; i <= slope::kMaxSegments; ++i) s.addSegment(2, 5);
    EXPECT_EQ(s.getPointCount(), 100);
    EXPECT_EQ(s.getSegmentCount(), 50);
    EXPECT_FLOAT_EQ(s.getLength(), 99 + 100);

    slope built;
    built.setTopShape(0, 1.5f);
    built.addSegment(40, 10);
    built.addSegment(60, 30);
    built.setComment("c");
    built.buildPointsFromSegments();
    const slope copy(built);
    EXPECT_EQ(copy.getComment(), "c");
    EXPECT_FALSE(copy.getAuthor().has_value());
    EXPECT_EQ(copy.getPointCount(), built.getPointCount());
    // The copy carries the drop over as a value although its point elevations are back at 0, so
    // the two do not agree until elevations are computed again.
    EXPECT_FLOAT_EQ(copy.getDrop(), built.getDrop());
    EXPECT_EQ(copy.points().back().elevation, 0);
    int code = -1;
    float value = 0;
    copy.getTopShape(code, value);
    EXPECT_FLOAT_EQ(value, 1.5f);

    // The last value becomes the zero level: 3 - 1.5 = 1.5 at the front and 0 at the end.
    float values[] = {3, 2, 1.5f};
    EXPECT_EQ(slope::shiftToEndZero(3, values), 3);
    EXPECT_FLOAT_EQ(values[0], 1.5f);
    EXPECT_FLOAT_EQ(values[2], 0);
}

}  // namespace

namespace {

TEST(SlopeFile, BundledSampleSlopesReadCleanly) {
    int files = 0;
    // One reporter spans the whole loop, so the check at the end covers all files read.
    trov::RecordingReporter rec;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TROV_SOURCE_DIR) +
                                                                 "/sample/install/data/slopes")) {
        SCOPED_TRACE(entry.path().string());
        slope s(entry.path().string());
        EXPECT_EQ(s.getErrorCount(), 0);
        EXPECT_GE(s.getPointCount(), 2);
        EXPECT_GT(s.getDrop(), 0);
        ++files;
    }
    // Guards against a pass on an empty folder, where the loop would check nothing.
    EXPECT_GE(files, 4);
    EXPECT_TRUE(rec.empty());
}

}  // namespace
