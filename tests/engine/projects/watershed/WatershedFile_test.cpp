/*
 * Writes watershed files as text into a sandbox, opens them with ProjectNet and checks what was
 * read, what was reported and what a save writes back. Reading takes place in the constructor, so
 * a test that looks at messages sets up its RecordingReporter before the net. The round trips
 * compare saved text with the time stamp taken out, as that line changes with each save. The other
 * tests cover older files, projects that do not read, paths in and out of the usual folders, pivot
 * blocks, and faulty or oversized input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "WatershedTestSupport.h"
#include "engine/inputs/Climate.h"
#include "engine/inputs/Slope.h"
#include "platform/core/Reporter.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::writeText;
using watershed_test::hillslopeElement;
using watershed_test::WatershedSandbox;
using watershed_test::withoutTimestamp;

// TROV_FIXTURES_DIR is a macro that the build has to define as a string literal; the prepared
// watershed files lie below it.
const std::string kFixtures = std::string(TROV_FIXTURES_DIR) + "/watersheds";

// All errors are joined into one text, one per line, which serves both as the message of a failed
// check and as something to search for part of a message.
std::string errorsOf(const trov::RecordingReporter& rec) {
    std::string text;
    for (const auto& e : rec.errors()) text += e.caption + ": " + e.text + "\n";
    return text;
}

// Writes the text, reads it, saves it under another name and reads that back.
std::string savedText(const WatershedSandbox& box, const std::string& text) {
    // Both files stay in the sandbox after the return, so a caller can open second.prw again and
    // look at what a new reader makes of the saved form.
    ProjectNet net(box.writeWatershed("first.prw", text));
    const std::string copy = box.data("projects/second.prw");
    EXPECT_TRUE(net.saveAs(copy));
    return readText(copy);
}

}  // namespace

TEST(WatershedFile, TheWrittenFormReadsAndWritesBackUnchanged) {
    WatershedSandbox box;
    const std::string golden = readText(kFixtures + "/golden.prw");
    // The reporter is not handed to the net. It has to exist before the constructor below runs, or
    // the messages of reading would not be recorded in it.
    trov::RecordingReporter rec;
    ProjectNet net(box.writeWatershed("golden.prw", golden));
    EXPECT_TRUE(rec.empty()) << errorsOf(rec);
    EXPECT_EQ(net.readErrorCount(), 0);
    EXPECT_EQ(net.name(), "golden");
    EXPECT_TRUE(net.isMetric());
    EXPECT_EQ(net.mapWidth(), 640);
    EXPECT_EQ(net.mapHeight(), 480);
    EXPECT_FLOAT_EQ(net.scale(), 2.5f);
    EXPECT_EQ(net.backgroundColour(), 16777215u);
    EXPECT_EQ(net.climateFileName(), box.data("climates/pluvex/fernhall_ridge_in.cli"));
    // The comment text is held with a carriage return and a line feed at the end of each line, and
    // the leading blanks of the second line are kept.
    EXPECT_EQ(net.getComments(), "A small watershed\r\n  second line\r\n");
    ASSERT_EQ(net.channelCount(), 2);
    EXPECT_FLOAT_EQ(net.channels()[1]->length(), 60.0f);
    EXPECT_FLOAT_EQ(net.channels()[1]->width(), 1.5f);
    EXPECT_FLOAT_EQ(net.channels()[1]->profile()->getAspect(), 180.0f);
    ASSERT_EQ(net.pivotCount(), 1);
    const CenterPivot& pivot = *net.pivots()[0];
    EXPECT_EQ(pivot.startDate().month, 5);
    EXPECT_EQ(pivot.endDate().day, 30);
    // The array has room for the greatest number of spans, and the return value tells how many
    // entries belong to this pivot: 2 here, so values[1] is the last one that counts.
    std::array<float, CenterPivot::kMaxSpans> values{};
    ASSERT_EQ(pivot.nozzleElevations(values), 2);
    EXPECT_FLOAT_EQ(values[1], 1.25f);
    pivot.pressures(values);
    EXPECT_FLOAT_EQ(values[0], 140.0f);
    EXPECT_FALSE(pivot.computePressure());
    const WatershedRunOptions& o = net.runOptions();
    EXPECT_TRUE(o.finalSummary && o.waterBalance && o.plot && o.impoundment);
    EXPECT_FALSE(o.crop || o.graph || o.event);
    EXPECT_EQ(o.calcMethod, 3);
    EXPECT_EQ(o.chanTimeStep, 15);
    EXPECT_DOUBLE_EQ(o.chanBaseCoef, 0.0001);
    EXPECT_EQ(o.chanErodFlag, 1);

    const std::string copy = box.data("projects/copy.prw");
    ASSERT_TRUE(net.saveAs(copy));
    // The two texts can differ in the line with the time of saving, so it is left out of the
    // comparison. The next check makes sure that the line was written at all.
    EXPECT_EQ(withoutTimestamp(readText(copy)), withoutTimestamp(golden));
    EXPECT_NE(readText(copy).find("# Watershed project file modified: "), std::string::npos);
}

TEST(WatershedFile, CarriageReturnLineEndsReadAsPlainOnes) {
    const std::string golden = readText(kFixtures + "/golden.prw");
    std::string crlf;
    // Each line feed becomes a carriage return and a line feed, and the other characters are
    // copied as they are.
    for (char c : golden) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::vector<std::string> saved;
    for (const std::string& text : {golden, crlf}) {
        WatershedSandbox box;
        trov::RecordingReporter rec;
        saved.push_back(withoutTimestamp(savedText(box, text)));
        EXPECT_TRUE(rec.empty()) << errorsOf(rec);
    }
    // The two saved files are compared with each other, so the line ends of the input must leave
    // no trace in the output.
    EXPECT_EQ(saved[1], saved[0]);
}

TEST(WatershedFile, HillslopesKeepTheirProjectsFlagsAndOutlinesThroughARoundTrip) {
    WatershedSandbox box;
    // The outline is laid out just as the writer does it, with the padded count and five points to
    // a line, because it is later searched for in the saved text character by character.
    std::string polygon = "      Polygon =   7 {\n";
    polygon +=
        "            (1.000000,2.000000) (3.000000,4.000000) (5.000000,6.000000) (7.000000,8.000000) "
        "(9.000000,10.000000)\n";
    polygon += "            (11.000000,12.000000) (13.500000,-14.250000)\n      }\n";
    // H1 has no OnWatershed line and H2 sets it to 0. Reading back 1 for H1 therefore shows the
    // value that counts when the line is left out.
    const std::string text = "Climate {\n   File = \"fernhall_ridge_in.cli\"\n}\nHillslopes {\n   Number = 2\n" +
                             hillslopeElement("H1", "slope_H1", polygon) +
                             hillslopeElement("H2", "slope_H2", "      OnWatershed = 0\n") + "}\n";
    trov::RecordingReporter rec;
    const std::string first = savedText(box, text);
    EXPECT_TRUE(rec.empty()) << errorsOf(rec);
    ProjectNet again(box.data("projects/second.prw"));
    ASSERT_EQ(again.hillslopeCount(), 2);
    const WsHillslope& h1 = *again.hillslopes()[0];
    EXPECT_EQ(h1.runWithWatershed(), 1);
    EXPECT_EQ(again.hillslopes()[1]->runWithWatershed(), 0);
    ASSERT_EQ(h1.polygonPointCount(), 7);
    // Index 6 is the seventh and last point, the second one on the second line, so this also shows
    // that reading goes on past the line break after five points.
    EXPECT_FLOAT_EQ(h1.polygonPoints()[6].x, 13.5f);
    EXPECT_FLOAT_EQ(h1.polygonPoints()[6].y, -14.25f);
    EXPECT_EQ(again.hillslopes()[1]->polygonPointCount(), 0);
    // The project lives in the working folder, named as the File line says.
    EXPECT_EQ(h1.fileLabel(), "slope_H1");
    EXPECT_EQ(h1.projectPath(), again.workingFolder() + "/slope_H1");
    EXPECT_TRUE(fs::exists(h1.projectPath()));
    ASSERT_NE(h1.getProject(), nullptr);
    EXPECT_TRUE(h1.getProject()->isValid());
    EXPECT_FLOAT_EQ(h1.height(), 180.0f);
    EXPECT_NE(first.find(polygon), std::string::npos);
    EXPECT_NE(first.find("      OnWatershed = 0\n"), std::string::npos);
    EXPECT_NE(first.find("   H1 {\n      File = \"slope_H1\"  {\nLanduse = 1\n"), std::string::npos);
    const std::string copy = box.data("projects/third.prw");
    ASSERT_TRUE(again.saveAs(copy));
    // A second round trip must give the same text as the first, so that saving again and again
    // does not slowly change a file.
    EXPECT_EQ(withoutTimestamp(readText(copy)), withoutTimestamp(first));
}

TEST(WatershedFile, CountsComeFromTheElementsAndValuesCarryOver) {
    WatershedSandbox box;
    trov::RecordingReporter rec;
    // The text is at odds with itself on purpose: it announces two channels and holds three, and
    // each channel sets just some of the values.
    ProjectNet net(box.writeWatershed("w.prw",
                                      "Units = feet\nChannels {\n   Number = 2\n"
                                      "   C1 {\n      Profile = \"channel.slp\"\n      Length = 50\n   }\n"
                                      "   C2 {\n      Width = 3\n      Definition = \"X\"\n   }\n"
                                      "   C3 {\n      Outlet = TRUE\n   }\n}\n"));
    EXPECT_TRUE(rec.empty()) << errorsOf(rec);
    EXPECT_FALSE(net.isMetric());
    ASSERT_EQ(net.channelCount(), 3);
    // A width of 0 keeps the profile's own; later elements take the previous values.
    EXPECT_FLOAT_EQ(net.channels()[0]->width(), 2.0f);
    EXPECT_FLOAT_EQ(net.channels()[0]->length(), 50.0f);
    EXPECT_FLOAT_EQ(net.channels()[1]->width(), 3.0f);
    // C3 sets nothing but its outlet flag. Its width of 3 and its definition come from C2, and its
    // length of 50 was set by C1 and passed on through C2.
    EXPECT_FLOAT_EQ(net.channels()[2]->width(), 3.0f);
    EXPECT_FLOAT_EQ(net.channels()[2]->length(), 50.0f);
    EXPECT_EQ(net.channels()[2]->definitionName(), "X");
    EXPECT_FALSE(net.channels()[1]->outlet());
    EXPECT_TRUE(net.channels()[2]->outlet());
    ASSERT_TRUE(net.save());
    const std::string text = readText(net.path());
    // The count written is that of the channels held, not the 2 that was read, and the units are
    // written as metres although the file said feet.
    EXPECT_NE(text.find("   Number = 3\n"), std::string::npos);
    EXPECT_NE(text.find("   C3 {\n"), std::string::npos);
    EXPECT_NE(text.find("Units = Meters\n"), std::string::npos);
}

// Opening writes nothing: the project comes inline with the next save.
TEST(WatershedFile, AnOlderFileNamingItsProjectIsLeftAsItIsUntilSaved) {
    WatershedSandbox box;
    // The watershed names H1.prj without a folder. It is found in the folder called old beside
    // old.prw, which has the same name as the watershed.
    writeText(box.data("projects/old/H1.prj"),
              "Version = 98.6\nName = H1\nUnits = Metric\n" + std::string(watershed_test::kInlineProject));
    const std::string older = "Hillslopes {\n   H1 {\n      File = \"H1.prj\"\n      Head = (1,2)\n   }\n}\n";
    const std::string path = box.writeWatershed("old.prw", older);
    trov::RecordingReporter rec;
    {
        ProjectNet net(path);
        EXPECT_TRUE(rec.empty()) << errorsOf(rec);
        EXPECT_TRUE(net.isReadWhole());
        ASSERT_EQ(net.hillslopeCount(), 1);
        // The label is made from the file's name without its ending and the element's name, so
        // H1.prj of element H1 gives H1_H1.
        EXPECT_EQ(net.hillslopes()[0]->fileLabel(), "H1_H1");
        EXPECT_EQ(readText(path), older);
        ASSERT_TRUE(net.save());
    }
    const std::string written = readText(path);
    EXPECT_NE(written.find("      File = \"H1_H1\"  {\nLanduse = 1\n"), std::string::npos);
    ProjectNet again(path);
    ASSERT_EQ(again.hillslopeCount(), 1);
    EXPECT_TRUE(again.hillslopes()[0]->getProject()->isValid());
    // Opening the newly written form must leave the file alone too, just as opening the older form
    // did.
    EXPECT_EQ(readText(path), written);
}

// A hillslope whose project does not read (a missing project file, or a file
// of its own missing and not replaced) makes the watershed read in part: it
// is never saved over its file, which would then hold an empty project.
TEST(WatershedFile, AHillslopeWhoseProjectDoesNotReadIsNeverSavedOverItsFile) {
    WatershedSandbox box;
    struct Case {
        const char* what;
        std::string text;
    };
    std::string noSoil = watershed_test::hillslopeElement("H1", "slope_H1");
    // The 25 is the length of harrowfield_silt_loam.sol, so exactly that name is replaced. Should
    // the inline project ever name another soil, find would give npos and replace would throw.
    noSoil.replace(noSoil.find("harrowfield_silt_loam.sol"), 25, "gone.sol");
    const std::vector<Case> cases{
        {"an older file naming a project that is gone",
         "Hillslopes {\n   H1 {\n      File = \"gone.prj\"\n      Head = (1,2)\n   }\n}\n"},
        {"an inline project whose soil is gone", "Hillslopes {\n" + noSoil + "}\n"},
    };
    for (const Case& c : cases) {
        trov::RecordingReporter rec;  // No to every replacement
        const std::string path = box.writeWatershed("part.prw", c.text);
        {
            ProjectNet net(path);
            EXPECT_FALSE(net.isReadWhole()) << c.what;
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the reason begins with these words. What follows the bracket is left open.
            EXPECT_EQ(net.unreadReason().rfind("the project of hillslope H1 (", 0), 0u)
                << c.what << ": " << net.unreadReason();
            EXPECT_FALSE(net.save()) << c.what;
        }
        // Beyond the refusal reported by save, the file itself must still hold the text it was
        // opened with, byte for byte.
        EXPECT_EQ(readText(path), c.text) << c.what;
    }
}

TEST(WatershedFile, PathsOutsideTheirFoldersReadBackAsWritten) {
    WatershedSandbox box;
    const std::string elsewhere = box.path("elsewhere");
    fs::create_directories(elsewhere);
    fs::copy_file(box.data("climates/pluvex/fernhall_ridge_in.cli"), elsewhere + "/away.cli");
    writeText(elsewhere + "/map.jpg", "jpeg");
    writeText(box.path("bitmap/backgrounds/sub/inner.jpg"), "jpeg");
    // One image lies outside the backgrounds folder and the other in a folder below it. A bare
    // name would lose the place of either, so both must come back with the full path.
    for (const std::string& image : {elsewhere + "/map.jpg", box.path("bitmap/backgrounds/sub/inner.jpg")}) {
        trov::RecordingReporter rec;
        const std::string text =
            "Climate {\n   File = \"" + elsewhere + "/away.cli\"\n}\nImage {\n   File = \"" + image + "\"\n}\n";
        const std::string saved = savedText(box, text);
        ProjectNet again(box.data("projects/second.prw"));
        EXPECT_TRUE(rec.empty()) << errorsOf(rec);
        EXPECT_EQ(again.climateFileName(), elsewhere + "/away.cli");
        ASSERT_TRUE(again.backgroundImagePath());
        EXPECT_EQ(*again.backgroundImagePath(), image);
        EXPECT_EQ(again.readErrorCount(), 0);
    }
    writeText(box.path("bitmap/backgrounds/plain.jpg"), "jpeg");
    // An image directly in the backgrounds folder is the opposite case: its bare name is enough
    // and is written back as it was.
    EXPECT_NE(savedText(box, "Image {\n   File = \"plain.jpg\"\n}\n").find("Image {\n   File = \"plain.jpg\"\n}\n"),
              std::string::npos);
}

TEST(WatershedFile, PivotBlocksAndRunOptionsAreReadAsTheirKeysSay) {
    WatershedSandbox box;
    trov::RecordingReporter rec;
    // The text tries the loose ends of the format: block names in other letter case, blanks around
    // commas, a line with an unknown key, and a second block that the file ends in. None of them
    // is reported, and both pivots are kept.
    ProjectNet net(box.writeWatershed(
        "p.prw",
        "IRRIGATION {\n  spans = 3\n  NozzleSpacings = 1.5, 2.5 ,3.5\n  Pivot = 7.5\n  On = 3/4 - 10\n"
        "  ComputePressure = 2\n  Unknown line\n}\nirrigation {\n  Pivot = 1 , 2\n"));
    EXPECT_TRUE(rec.empty()) << errorsOf(rec);
    ASSERT_EQ(net.pivotCount(), 2);
    const CenterPivot& p = *net.pivots()[0];
    EXPECT_EQ(p.name(), "Pivot-1");
    EXPECT_EQ(p.spanCount(), 3);
    std::array<float, CenterPivot::kMaxSpans> v{};
    p.nozzleSpacings(v);
    EXPECT_EQ((std::vector<float>(v.begin(), v.begin() + 3)), (std::vector<float>{1.5f, 2.5f, 3.5f}));
    // A single number after Pivot sets x alone; the second block gives two numbers, and its y is
    // checked at the end.
    EXPECT_FLOAT_EQ(p.x(), 7.5f);
    EXPECT_EQ(p.startDate().month, 3);
    EXPECT_EQ(p.startDate().day, 4);
    // What the On line leaves out is filled with 1: 3/4 has no year, and the end, a bare 10, is
    // taken as a month with day 1.
    EXPECT_EQ(p.startDate().year, 1);
    EXPECT_EQ(p.endDate().month, 10);
    EXPECT_EQ(p.endDate().day, 1);
    // The 2 given for ComputePressure does not count as yes.
    EXPECT_FALSE(p.computePressure());
    EXPECT_EQ(net.pivots()[1]->name(), "Pivot-2");
    EXPECT_FLOAT_EQ(net.pivots()[1]->y(), 2.0f);
}

TEST(WatershedFile, ReadingFaultsAreReportedAsTheFileFormatSays) {
    struct Case {
        std::string text;
        std::string caption;
        std::string message;
        // The Name line after the case is read (1), not read because reading
        // stopped (0), or swallowed by a block the file ends in (-1).
        int nameRead;
    };
    const std::vector<Case> cases{
        {"Version 99.1\n", "Error in project file", "Missing '=' for Version statement on line 1", 1},
        {"Name golden\n", "Error in project file", "Missing '=' for Name statement on line 1", 1},
        {"\nScale = -1\n", "Error in project file", "Error reading scale on line 2", 1},
        {"Scale 2\n", "Error in project file", "Error missing '=' for scale statement on line 1", 1},
        {"Orientation = east\n", "Error in project file", "Error reading float on line 1", 1},
        {"RunOptions {\n   ChanBaseCoef = x\n}\n", "Error in project file", "Error reading double on line 2", 1},
        {"RunOptions {\n   Bogus = 1\n}\n", "Error in project file", "Unrecognized run option on line 2", 1},
        {"channels {\n}\n", "Error in project file", "Unrecognized line 1", 0},
        {"channels {\n}\n", "Buffer:", "channels { 1", 0},
        // A missing climate is said and the rest read all the same.
        {"Climate {\n   File = \"gone.cli\"\n}\n", "Missing Climate file:", "gone.cli", 1},
        {"Hillslopes {\n   H1 {\n      File = \"h\"  {\n" + std::string(watershed_test::kInlineProject) +
             "      }\n      Polygon = 0 {\n      }\n   }\n}\n",
         "Error in loading polygon", "No polygon points", 1},
        {"Channels {\n   C1000 {\n   }\n   C0 {\n   }\n}\n", "Error in project file",
         "Element C1000 is not kept: element numbers run from 1 to 999; on line 3", 1},
        {"Comments {\nno end\n", "Error in project file", "Missing ending } in comment section.", -1},
        {"Climate {\n", "Error in project file", "Missing ending } in climate section.", -1},
        {"Image {\n", "Error in project file", "Missing ending } in image section.", -1},
        {"Channels {\n   C1 {\n      Head = (1,", "Error in project file", "Missing ending } in channel section.", -1},
        {"Impoundments {\n", "Error in project file", "Missing ending } in impoundment section.", -1},
        {"Hillslopes {\n   H1 {\n      File = \"x\" {\nLanduse = 1\n", "Error in project file",
         "Missing ending } in hillslope section.", -1},
        {"Network {\n   C1 (0, 0", "Error in project file", "Missing ending } in network section.", -1},
        {"RunOptions {\n", "Error in project file", "Missing ending } in run options section.", -1},
    };
    for (const Case& c : cases) {
        WatershedSandbox box;
        trov::RecordingReporter rec;
        // The Name line is put behind each case as a probe: if the net is called read afterwards,
        // the reader got past the fault.
        ProjectNet net(box.writeWatershed("f.prw", c.text + "Name = read\n"));
        EXPECT_TRUE(rec.hasError(c.caption, c.message)) << c.text << "\n" << errorsOf(rec);
        // For the rows with -1 the name is not checked, as the open block may have taken in the
        // Name line.
        if (c.nameRead >= 0) {
            EXPECT_EQ(net.name() == "read", c.nameRead == 1) << c.text;
        }
    }
}

TEST(WatershedFile, BadInputNeverBreaksTheReader) {
    WatershedSandbox box;
    struct Case {
        const char* what;
        std::string text;
        std::string message;  // empty: no message
    };
    std::string pivots;
    for (int i = 0; i < 101; ++i) pivots += "Irrigation {\n   Radius = 10\n}\n";
    std::string manyValues = "Irrigation {\n   SpanLengths = 1";
    // With the 1 in front this makes 61 values for a list that holds 50, and the Spans line below
    // asks for 70. The same text is used for two rows, since each limit has its own message on its
    // own line.
    for (int i = 0; i < 60; ++i) manyValues += ", 2";
    manyValues += "\n   Spans = 70\n}\n";
    // The sizes are chosen to go past what the reader holds: a name line of over 2000 characters
    // against 1023, and a polygon that announces 900000000 points and brings two. In the network
    // row C1 and C2 are each an input of the other, so following the inputs would never end.
    const std::vector<Case> cases{
        {"empty", "", ""},
        {"over-long line", "Name = " + std::string(2000, 'n') + "\n", "is longer than 1023 characters"},
        {"truncated point", "Channels {\n   C1 {\n      Head = (", "Missing ending } in channel section."},
        {"non-number size", "Size = (wide,high)\nName = x\n", ""},
        {"too many pivots", pivots, "at most 100 center pivots; the pivot is not kept on line 301"},
        {"too many span values", manyValues, "at most 50 values per span list on line 2"},
        {"too many spans", manyValues, "at most 50 spans on line 3"},
        {"polygon short of its count",
         "Hillslopes {\n   H1 {\n      File = \"h\"  {\n" + std::string(watershed_test::kInlineProject) +
             "      }\n      Polygon = 900000000 {\n (1,2) (3,4)\n      }\n   }\n}\n",
         "Fewer polygon points than their number on line"},
        {"network cycle",
         "Channels {\n   C1 {\n   }\n   C2 {\n   }\n}\nNetwork {\n   C1 (0, 0, 0, C2, 0, 0, 0, 0, 0)\n"
         "   C2 (0, 0, 0, C1, 0, 0, 0, 0, 0)\n}\n",
         "The network has a loop: C2 drains into C1 and C1 drains into C2."},
        {"escaping inline name",
         "Hillslopes {\n   H1 {\n      File = \"../../escape\"  {\n" + std::string(watershed_test::kInlineProject) +
             "      }\n   }\n}\n",
         ""},
    };
    for (const Case& c : cases) {
        trov::RecordingReporter rec;
        ProjectNet net(box.writeWatershed("bad.prw", c.text));
        if (c.message.empty()) {
            EXPECT_TRUE(rec.errors().empty()) << c.what << "\n" << errorsOf(rec);
        } else {
            // Just a part of the message is looked for, because these rows leave out the caption
            // and, for the polygon, the line number.
            EXPECT_NE(errorsOf(rec).find(c.message), std::string::npos) << c.what << "\n" << errorsOf(rec);
        }
    }
    // The name of the last row climbs two folders up. It is read without a message, so these
    // checks look on disk, to see that no file called escape was made in the sandbox's top folder
    // or in watersheds.
    EXPECT_FALSE(fs::exists(box.path("escape")));
    EXPECT_FALSE(fs::exists(box.path("watersheds/escape")));
    trov::RecordingReporter rec;
    // A path with no file behind it gives an empty net without any message, which is what a new
    // watershed starts from.
    ProjectNet missing(box.data("projects/nothing.prw"));
    EXPECT_TRUE(rec.empty());
    EXPECT_EQ(missing.channelCount(), 0);
    EXPECT_EQ(missing.readErrorCount(), 0);
}

// A watershed written where letter case does not count names its files in
// another case than they have: each is found under its own name.
TEST(WatershedFile, FilesNamedInAnotherLetterCaseAreFound) {
    WatershedSandbox box;
    writeText(box.data("projects/old/H1.prj"),
              "Version = 98.6\nName = H1\nUnits = Metric\n" + std::string(watershed_test::kInlineProject));
    writeText(box.path("bitmap/backgrounds/plain.jpg"), "jpeg");
    // The climate, the image and the project are each named in letters of another case than their
    // files have, so a plain comparison of names would miss all three where the file system tells
    // case apart.
    const std::string path = box.writeWatershed("old.prw",
                                                "Climate {\n   File = \"FERNHALL_RIDGE_IN.CLI\"\n}\n"
                                                "Image {\n   File = \"Plain.JPG\"\n}\n"
                                                "Hillslopes {\n   H1 {\n      File = \"h1.PRJ\"\n"
                                                "      Head = (1,2)\n   }\n}\n");
    trov::RecordingReporter rec;
    ProjectNet net(path);
    EXPECT_TRUE(rec.empty()) << errorsOf(rec);
    EXPECT_EQ(net.readErrorCount(), 0);
    // The name on disk is expected, not the spelling in the watershed file.
    EXPECT_EQ(fs::path(net.climateFileName()).filename(), "fernhall_ridge_in.cli");
    ASSERT_TRUE(net.backgroundImagePath());
    EXPECT_EQ(*net.backgroundImagePath(), box.path("bitmap/backgrounds/plain.jpg"));
    ASSERT_EQ(net.hillslopeCount(), 1);
    EXPECT_TRUE(net.hillslopes()[0]->getProject()->isValid());
    // The label, too, is made from the name on disk: the h1.PRJ of the text would have given
    // h1_H1.
    EXPECT_EQ(net.hillslopes()[0]->fileLabel(), "H1_H1");
}
