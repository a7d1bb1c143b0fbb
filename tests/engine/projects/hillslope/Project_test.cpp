/*
 * Tests the project object without running the model: reading and writing its text, its soil and
 * management sections, the table merged from them, reported faults and run file names. Nearly all
 * tests follow one path: make a sandbox, write a project text, construct the project from its path
 * and look at the object or at what it writes. The constructor does not throw on a bad file; it
 * reports and leaves the project not valid, which the tests read from a recording reporter and
 * isValid. The recorder therefore has to exist before the project is constructed.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <filesystem>

#include "engine/config/session/ScratchFolder.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/Soil.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"
#include "engine/projects/hillslope/ProjectTestSupport.h"

using project_test::kTwoByTwo;
using project_test::ProjectSandbox;

namespace {

namespace fs = std::filesystem;

// Everything after the header's time stamp line.
std::string withoutStamp(const std::string& text) { return text.substr(text.find("\n#\n") + 3); }

// Without the header the text starts at the land use, which is also the form free of the time
// stamp.
std::string written(const project& p, bool header = true) {
    std::ostringstream out;
    p.write(out, header);
    return out.str();
}

}  // namespace

TEST(Project, ReadsSectionsAndRunOptionsAndWritesThemBack) {
    ProjectSandbox box;
    trov::RecordingReporter rec;
    const std::string path = box.writeProject("twobytwo.prj", kTwoByTwo);
    project p(path);
    ASSERT_TRUE(p.isValid());
    EXPECT_TRUE(rec.empty());
    EXPECT_EQ(p.getName(), "twobytwo");
    EXPECT_TRUE(p.isMetric());
    EXPECT_FLOAT_EQ(p.getLength(), 180.0f);
    // The text says "Breaks = 1" for both lists, and one break parts the slope into two sections.
    ASSERT_EQ(p.soilSectionCount(), 2);
    ASSERT_EQ(p.managementSectionCount(), 2);
    EXPECT_EQ(p.soilBreakAt(0)->name(), "Upper");
    EXPECT_FLOAT_EQ(p.soilBreakAt(1)->length(), 120.0f);
    EXPECT_EQ(p.managementBreakAt(1)->name(), "Hay");  // a rotation's own name wins
    // The three colour numbers are packed as red, green and blue bytes, red highest: 10, 20, 30
    // give 655360 + 5120 + 30 = 660510.
    EXPECT_EQ(p.managementBreakAt(0)->getRotation()->getColorValue(), 10 * 65536 + 20 * 256 + 30);
    EXPECT_EQ(p.simulationYears(), 10);
    EXPECT_TRUE(p.wants(ProjectOutput::Summary));
    EXPECT_TRUE(p.wantsGraphOutput());
    // The run options of the text have no event entry, and an output that is not named stays off.
    EXPECT_FALSE(p.wants(ProjectOutput::Event));
    EXPECT_TRUE(p.smallEventBypass());
    // Comment lines are held with carriage return and line feed, though the file has plain line
    // feeds.
    EXPECT_EQ(p.getComments(), "First comment\r\n");
    // The project names the climate file without a folder; it is found in a subfolder of the
    // climates.
    EXPECT_EQ(p.climateFile(), box.data("climates/pluvex/fernhall_ridge_in.cli"));

    const std::string text = written(p);
    EXPECT_EQ(text.substr(0, 2), "#\n");
    // Section names come back as held; files relative to their folders.
    EXPECT_NE(text.find("   Corn {\n      Distance = 90.000\n      File = \"corn.rot\"\n   }\n"), std::string::npos);
    EXPECT_NE(text.find("   File = \"fernhall_ridge_in.cli\"\n"), std::string::npos);

    // What was written is read and written once more. Equal texts show that nothing is lost or
    // changed on the way, apart from the time stamp, which is cut off because the two writes may
    // fall into different seconds.
    const std::string again = box.writeProject("again.prj", text);
    project q(again);
    ASSERT_TRUE(q.isValid());
    EXPECT_EQ(withoutStamp(written(q)), withoutStamp(text));
}

TEST(Project, EmbeddedFormStartsAtLanduse) {
    ProjectSandbox box;
    project p(box.writeProject("twobytwo.prj", kTwoByTwo));
    // rfind from position 0 can match only at the start of the text, so name, comments and units
    // must not come before the land use.
    EXPECT_EQ(written(p, false).rfind("Landuse = 1\nLength = 180.000\nProfile {\n", 0), 0u);
}

TEST(Project, LastSectionTakesWhatIsLeftOfTheLength) {
    ProjectSandbox box;
    project p(box.writeProject("twobytwo.prj", kTwoByTwo));
    // The soil sections are 60 and 120 m long. Upper keeps its 60, so Lower is written with 200 -
    // 60 = 140.
    p.setLength(200.0f);
    const std::string text = written(p);
    EXPECT_NE(text.find("   Lower {\n      Distance = 140.000\n"), std::string::npos);
}

// One case of the merge. The first two lists are section lengths; the other three have one element
// per expected row: where it ends, counted from the top, and the indexes of its soil and
// management section.
struct OfeCase {
    std::vector<float> soils;
    std::vector<float> managements;
    std::vector<float> ends;
    std::vector<int> soilOf;
    std::vector<int> managementOf;
};

TEST(Project, OfeTableMergesTheTwoSectionLists) {
    // Soils of 30 and 70 m end at 30 and 100, managements of 50 and 50 m at 50 and 100. The rows
    // end at each distinct boundary, 30, 50 and 100, and the middle one, from 30 to 50, lies in
    // soil 1 and management 0.
    const std::vector<OfeCase> cases{
        {{100}, {100}, {100}, {0}, {0}},
        {{30, 70}, {50, 50}, {30, 50, 100}, {0, 1, 1}, {0, 0, 1}},
        {{50, 50}, {50, 50}, {50, 100}, {0, 1}, {0, 1}},
        // Boundaries 0.00005 m apart count as one.
        {{50.00005f, 49.99995f}, {50, 50}, {50, 100}, {0, 1}, {0, 1}},
        {{100}, {20, 30, 50}, {20, 50, 100}, {0, 0, 0}, {0, 1, 2}},
        {{40, 60}, {100}, {40, 100}, {0, 1}, {0, 0}},
        {{10, 20, 70}, {60, 40}, {10, 30, 60, 100}, {0, 1, 2, 2}, {0, 0, 0, 1}},
    };
    for (const OfeCase& c : cases) {
        ProjectSandbox box;
        // The text names neither a profile nor a length, so the expected ends are plain sums of
        // the distances as written. Six decimals from to_string are enough to keep the 0.00005 m
        // of the near-equal case.
        std::string text = "Landuse = 1\nSoil {\n";
        for (size_t i = 0; i < c.soils.size(); ++i)
            text += "s" + std::to_string(i) + " {\nDistance = " + std::to_string(c.soils[i]) +
                    "\nFile = \"harrowfield_silt_loam.sol\"\n}\n";
        text += "}\nManagement {\n";
        for (size_t i = 0; i < c.managements.size(); ++i)
            text += "m" + std::to_string(i) + " {\nDistance = " + std::to_string(c.managements[i]) +
                    "\nFile = \"corn.rot\"\n}\n";
        text += "}\n";
        project p(box.writeProject("ofe.prj", text));
        // The row count is asserted, not just expected, because the loop below indexes the table
        // by it.
        ASSERT_EQ(p.buildOfeTable(), static_cast<int>(c.ends.size())) << text;
        for (size_t k = 0; k < c.ends.size(); ++k) {
            const OfeEntry& e = p.ofeTable()[k];
            EXPECT_NEAR(e.endDistance, c.ends[k], 0.001) << text << k;
            // The table must point to the very soil and rotation that the sections hold, not to
            // equal copies.
            EXPECT_EQ(e.soilOfOfe, p.soilBreakAt(c.soilOf[k])->getSoil()) << text << k;
            EXPECT_EQ(e.management, p.managementBreakAt(c.managementOf[k])->getRotation()) << text << k;
        }
    }
}

TEST(Project, SectionDistancesFollowTheProfileLength) {
    ProjectSandbox box;
    const std::string soil = "Soil {\n A {\n Distance = 50\n File = \"harrowfield_silt_loam.sol\"\n }\n}\n";
    // A Length before the profile stretches the 60.96 m slope to 100 m.
    project stretched(box.writeProject(
        "a.prj", "Length = 100\nProfile {\n File = \"uniform.slp\"\n}\n" + soil));
    EXPECT_FLOAT_EQ(stretched.getLength(), 100.0f);
    EXPECT_FLOAT_EQ(stretched.soilBreakAt(0)->length(), 50.0f);
    // A Length after it leaves the slope and scales the distances by slope / project length.
    project scaled(box.writeProject(
        "b.prj", "Profile {\n File = \"uniform.slp\"\n}\nLength = 30.48\n" + soil));
    // The slope is 60.96 m and the project length 30.48 m, a factor of 2, so the distance of 50
    // becomes 100.
    EXPECT_FLOAT_EQ(scaled.soilBreakAt(0)->length(), 100.0f);
}

TEST(Project, ReadingFaults) {
    ProjectSandbox box;
    // valid tells whether the project stays usable after the report. The message needs to be only
    // a part of the reported text.
    struct Case {
        std::string text;
        bool valid;
        std::string caption;
        std::string message;
    };
    // Every case but the last two names a profile first, in lines 1 to 3.
    const std::string profile = "Profile {\n File = \"uniform.slp\"\n}\n";
    const std::vector<Case> cases{
        {profile + "Bogus = 1\n", false, "Error in project file", "Unrecognized line 4"},
        {profile + "Units = Furlongs\n", true, "Error in project file", "Units should be English or Metric on line 4"},
        {profile + "Name \"x\"\n", true, "Error in project file", "Missing '=' for Name statement on line 4"},
        {profile + "Profile\n", true, "Error in project file", "Missing { on profile statement 4"},
        {profile + "Comments {\nnever closed\n", true, "Error in project file", "Missing ending } in comment section."},
        {profile + "RunOptions {\n   Mystery = 3\n}\n", true, "Error in project file",
         "Unrecognized run option on line 5"},
        {profile + "Soil {\n A {\n Distance = 10\n File = \"missing.sol\"\n }\n}\n" +
             "RunOptions {\n SimulationYears = 7\n}\n",
         false, "Project refers to a file that does not exist", ""},
        // Nothing to run: an empty file, or one that names no profile, is no project.
        {"", false, "Error in project file", "The file is empty"},
        {"# notes\nName = x\n", false, "Error in project file",
         "It has no Profile section"},
    };
    for (const Case& c : cases) {
        trov::RecordingReporter rec;
        project p(box.writeProject("fault.prj", c.text));
        EXPECT_EQ(p.isValid(), c.valid) << c.text;
        bool seen = false;
        for (const auto& e : rec.entries())
            if (e.caption == c.caption && e.text.find(c.message) != std::string::npos) seen = true;
        EXPECT_TRUE(seen) << c.text;
        // A counted error ends the reading: nothing after the faulty block is taken.
        if (!c.valid) {
            // 1 is the value when no years were read. The case with the missing soil has
            // "SimulationYears = 7" behind the faulty block, so reading on would show as 7.
            EXPECT_EQ(p.simulationYears(), 1) << c.text;
        }
    }
}

TEST(Project, MissingProjectFileLeavesItNotValid) {
    ProjectSandbox box;
    trov::RecordingReporter rec;
    project p(box.data("projects/nowhere.prj"));
    EXPECT_FALSE(p.isValid());
    // The report carries the full path that was asked for, so the user can see where the project
    // was looked for.
    EXPECT_TRUE(rec.hasError("Could not find project::", box.data("projects/nowhere.prj")));
}

TEST(Project, RunOptionWithoutEqualsIsReportedAndPassedOver) {
    ProjectSandbox box;
    trov::RecordingReporter rec;
    project p(box.writeProject(
        "p.prj", "Management {\n}\nRunOptions {\n   GraphFile\n   m {\n   SimulationYears = 4\n}\n"));
    EXPECT_TRUE(rec.hasError("Error in project file", "Missing '=' for run option on line 4"));
    // The "m {" stands inside the run options. It must not be taken for a section of the
    // management block that was closed before.
    EXPECT_EQ(p.managementSectionCount(), 0);
    EXPECT_FALSE(p.wantsGraphOutput());
}

TEST(Project, FileNameKeysSetFlagsFromTheirValue) {
    ProjectSandbox box;
    project p(box.writeProject(
        "p.prj", "RunOptions {\n   GraphFile =\n   EventFile = mine.txt\n   HillSlopePassFile = \"x\"\n}\n"));
    // A key with nothing after its equals sign switches the output off; a name, quoted or not,
    // switches it on.
    EXPECT_FALSE(p.wantsGraphOutput());
    EXPECT_TRUE(p.wants(ProjectOutput::Event));
    // Output names follow from the run number: any name is written back as AutoName.
    EXPECT_NE(written(p).find("   HillSlopePassFile = AutoName\n"), std::string::npos);
}

// The inline profile's file is the program's own: it goes to its scratch folder, not among the user's slopes.
TEST(Project, InlineProfileGoesToHillSlp) {
    ProjectSandbox box;
    project p(box.writeProject("inline.prj",
                               "Profile {\n   Data {\n\t180.0000  10.0000\n\t2  100.0000\n\t0, 0.05 1, 0.05\n   }\n}\n"));
    ASSERT_TRUE(p.isValid());
    EXPECT_TRUE(p.isInlineProfile());
    EXPECT_EQ(p.profileFile(), (processScratchFolder() / "hill.slp").string());
    EXPECT_FALSE(fs::exists(box.data("slopes/hill.slp")));
    // The length comes from the second line of the data, "2  100.0000".
    EXPECT_FLOAT_EQ(p.getLength(), 100.0f);
    // The profile goes back into the project text as data, not as a reference to the scratch file,
    // which belongs to this program's run.
    EXPECT_NE(written(p).find("Profile {\n   Data {\n"), std::string::npos);
}

TEST(Project, SaveKeepsTheOldPathWhenNothingWasWritten) {
    ProjectSandbox box;
    const std::string path = box.writeProject("twobytwo.prj", kTwoByTwo);
    project p(path);
    // The target's folder does not exist, so nothing can be written. Had the project taken over
    // the new path all the same, its next save would go to a place that is not there.
    EXPECT_FALSE(p.saveAs(box.path("no/such/folder/x.prj")));
    EXPECT_EQ(p.filePath(), path);
    EXPECT_TRUE(p.saveAs(box.data("projects/copy.prj")));
    EXPECT_EQ(p.filePath(), box.data("projects/copy.prj"));
    EXPECT_TRUE(p.save());
}

TEST(Project, SplittingRemovingAndKeepingTheTotal) {
    ProjectSandbox box;
    project p(box.writeProject("twobytwo.prj", kTwoByTwo));
    // The soil sections cover 0 to 60 and 60 to 180. A split at 100 falls into the second and
    // leaves 40 and 80 m, both named as before; the result is the index of the new lower part. A
    // distance beyond the slope, such as 500, gives -1.
    EXPECT_EQ(p.splitSoilBreak(100.0f), 2);
    ASSERT_EQ(p.soilSectionCount(), 3);
    EXPECT_FLOAT_EQ(p.soilBreakAt(1)->length(), 40.0f);
    EXPECT_FLOAT_EQ(p.soilBreakAt(2)->length(), 80.0f);
    EXPECT_EQ(p.soilBreakAt(2)->name(), "Lower");
    EXPECT_EQ(p.splitSoilBreak(500.0f), -1);

    // The length of a removed section is not lost: the next one takes it, 60 + 40 = 100. The
    // section itself is handed back to the caller.
    auto removed = p.removeSoilBreak(0);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->name(), "Upper");
    EXPECT_FLOAT_EQ(p.soilBreakAt(0)->length(), 100.0f);

    // The total stays 180 because a neighbour takes up the difference. Setting the last section
    // from 80 to 30 gives 50 to the one before it, 100 to 150. Setting the first to 50 gives 100
    // to the one after it, 30 to 130.
    ProfileBreak::setLengthKeepTotal(p.soilBreaks(), 1, 30.0f);
    EXPECT_FLOAT_EQ(p.soilBreakAt(0)->length(), 150.0f);
    ProfileBreak::setLengthKeepTotal(p.soilBreaks(), 0, 50.0f);
    EXPECT_FLOAT_EQ(p.soilBreakAt(1)->length(), 130.0f);
}

TEST(Project, ManagementOfTheOtherLandUseIsRefusedInAShared) {
    ProjectSandbox box;
    project p(box.writeProject("twobytwo.prj", kTwoByTwo));
    // The rotation has land use 2 and the project 1. The reason of a refusal waits in the project
    // until it is taken, so it is asked for after each failed call.
    EXPECT_FALSE(p.setManagementFile(box.data("managements/range.rot"), 1));
    EXPECT_EQ(p.takeErrorMessage(), "Can not mix rangeland and crop rotations");
    EXPECT_FALSE(p.setManagementFile(box.data("managements/none.rot"), 1));
    EXPECT_EQ(p.takeErrorMessage(), "Can't load rotation file");
    EXPECT_TRUE(p.setManagementFile(box.data("managements/hay.rot"), 1));
    // The section number passed to setManagementFile counts from 1, so hay replaced the corn at
    // index 0. The other section had hay already, which makes two uses.
    EXPECT_EQ(p.countManagementUses(*p.managementBreakAt(1)->getRotation()), 2);
}

TEST(Project, RunNumbersCountUpAndRunFilesGoWithTheProject) {
    ProjectSandbox box;
    const std::string path = box.writeProject("twobytwo.prj", kTwoByTwo);
    int n = 0;
    std::string leftover;
    {
        // Each project takes the next number when it is constructed, even for the same file, so
        // two open projects do not share run files.
        project a(path);
        project b(path);
        EXPECT_EQ(b.serialNumber(), a.serialNumber() + 1);
        n = b.serialNumber();
        // The name is taken while the project lives, since it is checked after the closing brace,
        // where the destructor has removed the run files.
        leftover = b.runSlopeFileName(true);
        testing_support::writeText(leftover, "old");
        testing_support::writeText(b.lossFileName(true), "old");
    }
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_EQ(leftover, box.path("runs/p" + std::to_string(n) + ".slp"));
}

TEST(Project, SoilLossUnits) {
    // With true as the second argument the value comes back as given. With false, the factor of
    // code 1 is about 4.461 and that of code 2 a tenth of it, so 10 gives 4.461; code 0 divides by
    // 0.3048. A code without a rule, like 9, changes nothing.
    EXPECT_FLOAT_EQ(convertSoilLossUnits(2.0f, true, 1), 2.0f);
    EXPECT_NEAR(convertSoilLossUnits(1.0f, false, 1), 4.4610, 1e-3);
    EXPECT_NEAR(convertSoilLossUnits(10.0f, false, 2), 4.4610, 1e-3);
    EXPECT_NEAR(convertSoilLossUnits(0.3048f, false, 0), 1.0, 1e-6);
    EXPECT_FLOAT_EQ(convertSoilLossUnits(3.0f, false, 9), 3.0f);
}

TEST(Project, SoilFileThatCannotBeReadKeepsTheSectionsSoil) {
    ProjectSandbox box;
    project p(box.writeProject("twobytwo.prj", kTwoByTwo));
    // Soil and file name are noted first, because a failed load has to leave both in place; the
    // same address shows that the old soil was not replaced by a new one.
    const soil* before = p.soilBreakAt(0)->getSoil();
    const std::string fileBefore = p.soilBreakAt(0)->file();
    EXPECT_FALSE(p.setSoilFile(box.data("soils/none.sol"), 1));
    EXPECT_EQ(p.soilBreakAt(0)->getSoil(), before);
    EXPECT_EQ(p.soilBreakAt(0)->file(), fileBefore);
    // setSoilFile counts sections from 1 and soilBreakAt from 0, so section 1 here is index 0
    // below.
    EXPECT_TRUE(p.setSoilFile(box.data("soils/fenwick_loam_over_till.sol"), 1));
    EXPECT_EQ(p.soilBreakAt(0)->file(), box.data("soils/fenwick_loam_over_till.sol"));
}
