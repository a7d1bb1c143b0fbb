// The generation's tables are bounded: data beyond them is refused with a
// message, the file is still completed (and stays consistent), and the
// generation reports the file as failed.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/inputs/ManagementFileChecker.h"
#include "support/TestSupport.h"

using namespace management_test;
using namespace crop_event;

namespace {

// Fills rotations with counting loops until a table overflows, generates the file, and compares
// the reported message, the failed result and the structure of the text that was still produced.
// The helpers turn days of the year into dated events, so a loop can spread many events over a
// year without handling months. Two further tests cover the day listings, once written and once
// blocked by a folder.
class ManagementLimitsTest : public ManagementTest {};

void dateOf(int dayOfYear, int& month, int& day) { dayOfYearToDate(dayOfYear, month, day); }

rotationEvent& at(rotation& r, int type, int dayOfYear, int year, std::string_view reference = {}) {
    int month = 0, day = 0;
    dateOf(dayOfYear, month, day);
    return addEvent(r, type, month, day, year, reference);
}

// Short annual crops, each planted and harvested within `days` days.
void shortCrops(rotation& r, int year, int count, int first = 10) {
    // Crop i is planted on day first + 3 * i and harvested the day after, so crops never overlap.
    // With 67 crops from day 10 the last is planted on day 208 and harvested on day 209, still
    // within the year.
    for (int i = 0; i < count; ++i) {
        at(r, PlantAnnual, first + 3 * i, year, "CropDef.SOY_MID");
        at(r, HarvestAnnual, first + 3 * i + 1, year, "CropDef.SOY_MID");
    }
}

}  // namespace

TEST_F(ManagementLimitsTest, TablesAreRefusedWithAMessage) {
    struct Case {
        const char* table;
        int landUse;
        std::function<void(rotation&)> build;
        const char* caption;
        const char* text;
        // Used twice: as the expected state of the Manage section and as the allowProblems
        // argument of generate.
        bool manageTruncated;
    };
    const Case cases[] = {
        {"10 scenarios in a rotation year", kLandUseCropland, [](rotation& r) { shortCrops(r, 1, 11); },
         "Error in management",
         "Error in management Limits, too many yearly scenarios in rotation year 1, maximum is 10.\n\nSimulation "
         "will not run correctly.",
         false},
        {"500 temporary cropland scenarios", kLandUseCropland,
         [](rotation& r) {
             // 100 years of 6 crops make 600 scenarios, while 6 a year stays below the yearly
             // maximum of 10. The 600 plantings also exceed the 200 of the last case, but a case
             // looks only for its own message.
             for (int y = 1; y <= 100; ++y) shortCrops(r, y, 6);
         },
         "Error in management",
         "Error in management Limits, too many temporary management scenarios.\n\n Contact support@trovmodel.gov",
         false},
        {"500 temporary rangeland scenarios", kLandUseRangeland,
         [](rotation& r) {
             // Again 600 in total and 6 a year, here with range plantings on days 10 to 15.
             for (int y = 1; y <= 100; ++y)
                 for (int i = 0; i < 6; ++i) at(r, range_event::Plant, 10 + i, y, "RangeDef.SHORTGRASS");
         },
         "Error: Too many rangeland scenarios",
         "Internal TROV Windows Error: Too many temporary management scenarios generated\n\nContact "
         "support@trovmodel.gov",
         true},
        {"500 surface operations in a year", kLandUseCropland,
         [](rotation& r) {
             // 501 is one more than the maximum. The remainder wraps the day after 365, so i = 365
             // falls on day 1 again and i = 500 on day 136, which keeps all the events in year 1.
             for (int i = 0; i < 501; ++i) at(r, Tillage, 1 + i % 365, 1, "OpCropDef.DISK_TAND");
         },
         "Error in management",
         "Error in management Limits, too many surface effects operations in rotation year 1, maximum is 500.\n\n"
         "Simulation will not run correctly.",
         false},
        {"500 kept surface operations", kLandUseCropland,
         [](rotation& r) {
             // 300 operations a year stay below the yearly 500, but two years give 600. The first
             // value is set to the year, so the second year does not simply repeat the first.
             for (int y = 1; y <= 2; ++y)
                 for (int d = 1; d <= 300; ++d) at(r, Tillage, d, y, "OpCropDef.DISK_TAND").setFloat(0, float(y));
         },
         "Error in management",
         "Error in management Limits, too many surface effects scenarios or operations, maximum is 500.\n\n"
         "Simulation will not run correctly.",
         false},
        {"10 grazings of a perennial", kLandUseCropland,
         [](rotation& r) {
             // Replaces the corn conditions that the loop below sets before it calls build, so the
             // 11 grazings on days 100 to 110 meet a perennial.
             setInitial(r, "IniCropDef.ALFALFA3");
             for (int i = 0; i < 11; ++i) at(r, StartGrazing, 100 + i, 1, "GrazeDef.SUMMERCOWS");
         },
         "Error in management",
         "Error in management Limits, too many cuttings or grazings in rotation year 1.\n\nSimulation will not run "
         "correctly.",
         false},
        {"200 plantings", kLandUseCropland,
         [](rotation& r) {
             // 3 * 67 = 201 plantings, one more than the maximum.
             for (int y = 1; y <= 3; ++y) shortCrops(r, y, 67);
         },
         "Error in management",
         "Error in management Limits, too many plantings, maximum is 200.\n\nSimulation will not run correctly.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // The reporter belongs to the fixture and gathers messages across the loop; without this a
        // message from an earlier case could satisfy a later one.
        reports.clear();
        TestProject project;
        rotation& r = project.addSection("Limits", c.landUse);
        r.setName("Limits");
        // Must come before build, which may set other initial conditions.
        setInitial(r, c.landUse == kLandUseCropland ? "IniCropDef.CORNRES" : "IniRangeDef.SGGOOD");
        c.build(r);
        const Generated g = generate(project, c.manageTruncated);
        EXPECT_FALSE(g.written);
        EXPECT_FALSE(g.text.empty());
        EXPECT_EQ(g.facts.manageTruncated, c.manageTruncated);
        // Checked even where generate was told to allow problems: a truncated Manage section must
        // still leave the rest consistent.
        EXPECT_TRUE(g.facts.problems.empty());
        EXPECT_TRUE(reports.hasError(c.caption, c.text));
        EXPECT_LE(r.yearScenarioCount(1), RotationWork::kScenariosPerYear);
    }
}

// With a "debug.txt" in the output folder the day calendars are listed there.
TEST_F(ManagementLimitsTest, CropNumberListingOnRequest) {
    const std::string output = gDirectories.getOutputDir();
    std::filesystem::create_directories(output);
    // An empty file is enough to ask for the listing, but it must exist before generate runs.
    testing_support::writeText(output + "/debug.txt", "");
    TestProject project;
    rotation& r = project.addSection("Corn");
    setInitial(r, "IniCropDef.CORNRES");
    // One crop in year 2, planted on day 115 and harvested on day 116; year 1 stays without
    // events.
    shortCrops(r, 2, 1, 115);
    ASSERT_TRUE(generate(project).written);
    const std::string numbers = testing_support::readText(output + "/cropnumbers.txt");
    const std::string codes = testing_support::readText(output + "/croptypes.txt");
    EXPECT_EQ(countLinesWith(numbers, "----"), 2);
    EXPECT_EQ(countLinesWith(codes, "January"), 2);
    // Year 2: soybeans (plant 2) sown on day 115 (code 1) and harvested the next day (code 99).
    EXPECT_NE(numbers.find("  0  2  2  0"), std::string::npos);
    EXPECT_NE(codes.find("  0  1 99  0"), std::string::npos);
}

// A listing asked for that cannot be written (a folder in its place) is reported
// and fails the generation; the management file is still completed.
TEST_F(ManagementLimitsTest, CropNumberListingThatCannotBeWrittenFailsTheGeneration) {
    const std::string output = gDirectories.getOutputDir();
    // The inner folder keeps croptypes.txt from being removed as an empty directory would be.
    std::filesystem::create_directories(output + "/croptypes.txt/inside");
    testing_support::writeText(output + "/debug.txt", "");
    TestProject project;
    rotation& r = project.addSection("Corn");
    setInitial(r, "IniCropDef.CORNRES");
    shortCrops(r, 2, 1, 115);
    const Generated g = generate(project);
    EXPECT_FALSE(g.written);
    EXPECT_FALSE(g.text.empty());
    EXPECT_TRUE(reports.hasError("Could not open file for writing", output + "/croptypes.txt"));
    // Only the blocked listing may be reported, not the one beside it.
    EXPECT_FALSE(reports.hasError("Could not open file for writing", output + "/cropnumbers.txt"));
}
