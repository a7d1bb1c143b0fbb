// The frame of the management file: header, banners, counts of the two passes,
// the files it leaves, and the record sections with their numbering.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/inputs/ManagementFileChecker.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using namespace management_test;
using namespace crop_event;

namespace {

template <class Rec>
std::string blockOf(Database* db, const std::string& key) {
    std::ostringstream out;
    dynamic_cast<Rec*>(db->findRecordByKey(key))->writeManagement(out, true);
    return out.str();
}

class ManagementFileTest : public ManagementTest {};

std::string fixture(const char* name) { return std::string(TROV_FIXTURES_DIR) + "/management/" + name; }

}  // namespace

// One OFE whose rotation has no events: the whole file, written from the layout.
TEST_F(ManagementFileTest, RotationWithoutEventsGivesTheWholeFile) {
    TestProject project;
    setInitial(project.addSection("Corn stubble"), "IniCropDef.CORNRES");
    project.simulationYears = 2;
    const Generated g = generate(project);
    ASSERT_TRUE(g.written);

    const std::string crop = blockOf<CropRecord>(gDatabaseManager->getCropDB(), "CORN_HI");
    const std::string ini = blockOf<IniRecord>(gDatabaseManager->getIniDB(), "CORNRES");
    const std::string expected = noEventManagementFile({.header = "98.4\n#\n#\n#\n#\n\n",
                                                        .crop = crop,
                                                        .initial = ini,
                                                        .afterContourCount = "\n\n",
                                                        .yearlyTitleEnd = ""});
    EXPECT_EQ(g.text, expected);
}

TEST_F(ManagementFileTest, FirstLineIsTheConfiguredVersion) {
    for (const char* version : {"98.4", "2017.1", "2024.5"}) {
        useVersion(version);
        TestProject project;
        setInitial(project.addSection("Corn"), "IniCropDef.CORNRES");
        const Generated g = generate(project);
        EXPECT_TRUE(g.written);
        EXPECT_EQ(linesOf(g.text).at(0), version);
    }
}

// A missing initial-conditions record or initial crop fails the plant section:
// the message goes to standard output, the temporary file stays, and no
// "p%d.man" is left, not even one of an earlier run.
TEST_F(ManagementFileTest, PlantSectionFailureLeavesNoManagementFile) {
    ASSERT_EQ(gDatabaseManager->getIniDB()->loadMore(fixture("extra-initial.db")), 1);
    struct Case {
        const char* initial;
        const char* printed;
    };
    for (const Case& c : {Case{"IniCropDef.NOSUCH", "Initial Condition record not found: NOSUCH\n"},
                          Case{"IniCropDef.NOCROP", "Plant record not found (from initial): GONE\n"}}) {
        testing_support::writeText(runs + "/p1.man", "an earlier run\n");
        TestProject project;
        setInitial(project.addSection("Broken"), c.initial);
        testing::internal::CaptureStdout();
        const Generated g = generate(project, true);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_FALSE(g.written);
        EXPECT_FALSE(fs::exists(runs + "/p1.man"));
        EXPECT_TRUE(fs::exists(runs + "/p1_1.man"));
        fs::remove(runs + "/p1_1.man");
    }
}

TEST_F(ManagementFileTest, FilesThatCannotBeWrittenFailTheGeneration) {
    TestProject project;
    setInitial(project.addSection("Corn"), "IniCropDef.CORNRES");

    // No runs folder: the temporary file cannot be made.
    ManagementFile missing(project);
    EXPECT_FALSE(missing.writeManagementFile(runs + "/absent"));
    EXPECT_TRUE(reports.hasError("Could not open file for writing", runs + "/absent/p1_1.man"));

    // The final file's name is taken by a folder that cannot be removed.
    fs::create_directories(runs + "/p1.man/inside");
    const Generated g = generate(project, true);
    EXPECT_FALSE(g.written);
    EXPECT_TRUE(reports.hasError("Could not open file for writing", runs + "/p1.man"));
}

// The second pass copies lines of any length unchanged.
TEST_F(ManagementFileTest, LongLinesPassUnchanged) {
    const std::string comment(300, 'c');
    gDatabaseManager->getCropDB()->findRecordByKey("CORN_HI")->setComment(0, comment);
    TestProject project;
    setInitial(project.addSection("Corn"), "IniCropDef.CORNRES");
    const Generated g = generate(project);
    EXPECT_EQ(countLinesWith(g.text, comment), 1);
    EXPECT_NE(g.text.find("CORN_HI\n" + comment + "\n"), std::string::npos);
}

// A generation after a larger one holds nothing of it.
TEST_F(ManagementFileTest, AFileAfterALargerOneIsItsOwn) {
    TestProject small;
    setInitial(small.addSection("Corn"), "IniCropDef.CORNRES");
    const Generated before = generate(small);
    ASSERT_TRUE(before.written);

    DatabaseRecord* crop = gDatabaseManager->getCropDB()->findRecordByKey("CORN_HI");
    const std::string comment = crop->getComment(0);
    crop->setComment(0, std::string(5000, 'c'));
    TestProject large;
    for (int i = 0; i < 20; ++i) setInitial(large.addSection("Corn " + std::to_string(i)), "IniCropDef.CORNRES");
    large.simulationYears = 50;
    const Generated big = generate(large);
    ASSERT_TRUE(big.written);
    ASSERT_GT(big.text.size(), 2 * before.text.size());
    crop->setComment(0, comment);

    const Generated after = generate(small);
    ASSERT_TRUE(after.written);
    EXPECT_EQ(after.text, before.text);
}

// An event's record changed between two generations: the second writes the new one.
TEST_F(ManagementFileTest, ARecordChangedAfterAGenerationIsWrittenByTheNext) {
    TestProject project;
    rotation& r = project.addSection("Corn");
    setInitial(r, "IniCropDef.CORNRES");
    rotationEvent& planting = addEvent(r, PlantAnnual, 4, 25, 1, "CropDef.CORN_HI");
    rotationEvent& harvest = addEvent(r, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
    const Generated corn = generate(project);
    ASSERT_TRUE(corn.written);
    EXPECT_EQ(corn.text.find("SOY_MID\n"), std::string::npos);

    planting.setReference("CropDef.SOY_MID");
    harvest.setReference("CropDef.SOY_MID");
    const Generated soy = generate(project);
    ASSERT_TRUE(soy.written);
    EXPECT_NE(soy.text.find("SOY_MID\n"), std::string::npos);
}

// Years in rotation are the least common multiple of the rotations' lengths
// (an empty rotation counts one year); the repeats cover the simulation years.
TEST_F(ManagementFileTest, RotationRepeatsAndYears) {
    struct Case {
        int simulationYears;
        int repeats;
    };
    for (const Case& c : {Case{10, 2}, Case{12, 2}, Case{13, 3}, Case{0, 1}}) {
        SCOPED_TRACE(c.simulationYears);
        TestProject project;
        for (int years : {2, 3, 0}) {
            rotation& r = project.addSection("Rotation of " + std::to_string(years));
            setInitial(r, "IniCropDef.CORNRES");
            if (years) addEvent(r, Tillage, 4, 20, years, "OpCropDef.CHISEL_ST");
        }
        project.simulationYears = c.simulationYears;
        const Generated g = generate(project);
        EXPECT_EQ(g.facts.rotationYears, 6);
        EXPECT_EQ(g.facts.repeats, c.repeats);
        EXPECT_EQ(countLinesWith(g.text, "# Rotation 2: year 7 to 12"), c.repeats > 1 ? 1 : 0);
    }
}
