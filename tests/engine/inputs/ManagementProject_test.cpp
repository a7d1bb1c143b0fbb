// A project of several OFEs with cropland and rangeland managements, tillage,
// residue treatments, cuttings, grazing, contouring, drainage and irrigation,
// generated for every management version and checked for its structure.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/DrainDB.h"
#include "engine/inputs/ManagementFileChecker.h"
#include "platform/core/Reporter.h"

using namespace management_test;
using namespace crop_event;

namespace {

class ManagementProjectTest : public ManagementTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ManagementTest::SetUp();
        useVersion(GetParam());
        ASSERT_EQ(gDatabaseManager->getDrainDB()->loadMore(std::string(TROV_FIXTURES_DIR) +
                                                           "/management/extra-drainage.db"),
                  1);
    }

    // Corn and soybeans with tillage, contouring, irrigation, dated treatments and residue work.
    void cornSoybean(rotation& r) {
        setInitial(r, "IniCropDef.CORNRES");
        r.setDrainageName("TILE10_15");
        addEvent(r, Tillage, 4, 20, 1, "OpCropDef.CHISEL_ST").setFloat(0, 0.15f);
        addEvent(r, PlantAnnual, 4, 25, 1, "CropDef.CORN_HI").setFloat(0, 0.76f);
        addEvent(r, StartContour, 5, 1, 1, "ContourDef.CONT1_10");
        addEvent(r, StartIrrigation, 6, 1, 1, "IrrDef.SPRDEPL");
        addEvent(r, StopIrrigation, 9, 1, 1, "IrrDef.SPRDEPL");
        addEvent(r, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
        addEvent(r, StopContour, 10, 20, 1, "ContourDef.CONT1_10");
        addEvent(r, ResidueAddition, 11, 1, 1, "ResidueDef.ADDCORN");
        addEvent(r, Tillage, 4, 15, 2, "OpCropDef.DISK_TAND").setFloat(0, 0.1f);
        addEvent(r, PlantAnnual, 5, 10, 2, "CropDef.SOY_MID").setFloat(0, 0.76f);
        addBuiltIn(r, Burning, 6, 15, 2, 50, 25);
        addBuiltIn(r, Shredding, 7, 1, 2, 40);
        addEvent(r, HarvestAnnual, 10, 1, 2, "CropDef.SOY_MID");
        addEvent(r, ResidueRemoval, 10, 10, 2, "ResidueDef.BALESTRAW");
        addEvent(r, ResidueRemovalFrac, 10, 12, 2, "ResidueDef.REMFLAT");
        addEvent(r, Irrigate, 7, 20, 2, "DailyIrrDef.DSPR25");
    }

    // An alfalfa stand from the initial conditions: cuttings, grazing, killed
    // and followed by wheat, then sown again.
    void alfalfa(rotation& r) {
        setInitial(r, "IniCropDef.ALFALFA3");
        r.setDrainageName("NODRAIN");
        addEvent(r, CutPerennial, 6, 1, 1, "CropDef.ALFALFA");
        addEvent(r, CutPerennialLeave, 7, 15, 1, "CropDef.ALFALFA").setFloat(0, 0.5f);
        addEvent(r, CutPerennial, 6, 1, 2, "CropDef.ALFALFA");
        addEvent(r, GrazePerennial, 8, 1, 2, "CropDef.ALFALFA").setFloat(0, 0.3f);
        addEvent(r, StartGrazing, 5, 1, 3, "GrazeDef.SUMMERCOWS");
        addEvent(r, StopGrazing, 9, 1, 3, "GrazeDef.SUMMERCOWS");
        addEvent(r, KillPerennial, 9, 15, 3, "CropDef.ALFALFA");
        addEvent(r, ResidueAddition, 9, 18, 3, "ResidueDef.ADDSTRAW");
        addEvent(r, ResidueRemoval, 9, 19, 3, "ResidueDef.RAKESTALK");
        addEvent(r, ResidueRemovalFrac, 9, 20, 3, "ResidueDef.RAKECULT");
        addEvent(r, Tillage, 9, 21, 3, "OpCropDef.CHISEL_ST").setFloat(0, 0.15f);
        addEvent(r, PlantAnnual, 9, 25, 3, "CropDef.WWHEAT").setFloat(0, 0.19f);
        addEvent(r, HarvestAnnual, 7, 1, 4, "CropDef.WWHEAT");
        rotationEvent& sown = addEvent(r, PlantPerennial, 8, 15, 4, "CropDef.ALFALFA");
        sown.setFloat(0, 0.19f);
        sown.setInt(0, 300);
    }

    // Corn every year with a herbicide and silage before the harvest.
    void continuousCorn(rotation& r) {
        setInitial(r, "IniCropDef.CORNRES");
        r.setDrainageName("TILE12_20");
        addEvent(r, Tillage, 4, 20, 1, "OpCropDef.CHISEL_ST").setFloat(0, 0.15f);
        addEvent(r, PlantAnnual, 4, 25, 1, "CropDef.CORN_HI").setFloat(0, 0.76f);
        addBuiltIn(r, HerbicideApp, 6, 1, 1);
        addBuiltIn(r, Silage, 9, 1, 1);
        addEvent(r, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
    }

    void range(rotation& r) {
        setInitial(r, "IniRangeDef.SGGOOD");
        auto add = [&](int type, int month, int day, int year, const char* ref) {
            addEvent(r, type, month, day, year, ref);
        };
        add(range_event::Plant, 4, 1, 1, "RangeDef.SHORTGRASS");
        add(range_event::StartGrazing, 5, 1, 1, "GrazeDef.COWCALF");
        add(range_event::StopGrazing, 9, 1, 1, "GrazeDef.COWCALF");
        add(range_event::HerbicideApp, 3, 15, 2, "ResidueDef.HERBSHRUB");
        add(range_event::Burning, 4, 1, 2, "ResidueDef.BURNSPRING");
    }

    TestProject project;
};

}  // namespace

TEST_P(ManagementProjectTest, EveryCountAndNumberPointsAtABlock) {
    trov::RecordingReporter rec;
    cornSoybean(project.addSection("Corn-soybean"));
    alfalfa(project.addSection("Alfalfa hay"));
    range(project.addSection("Shortgrass range", kLandUseRangeland));
    continuousCorn(project.addSection("Continuous corn"));
    project.setOfes({0, 1, 2, 3, 0});
    project.contouring2012 = true;
    project.simulationYears = 10;

    const Generated g = generate(project);
    EXPECT_TRUE(g.written);
    const bool later = std::string(GetParam()) != "98.4";
    // Corn, soybeans, alfalfa, wheat; the range plant.
    EXPECT_EQ(g.facts.plants, 5);
    EXPECT_EQ(g.facts.initial, 3);
    // TILE10_15 and TILE12_20; the "None" record adds nothing.
    EXPECT_EQ(g.facts.drains, 2);
    EXPECT_EQ(g.facts.contours, 1);
    // Chisel, disk, six residue blocks; with the later versions burning,
    // shredding, herbicide and silage too.
    EXPECT_EQ(g.facts.operations, later ? 12 : 8);
    EXPECT_EQ(g.facts.ofes, 5);
    EXPECT_EQ(g.facts.rotationYears, 4);
    EXPECT_EQ(g.facts.repeats, 3);
    // Every project scenario is listed somewhere in the schedule.
    for (int s = 1; s <= static_cast<int>(g.scenarios.size()); ++s)
        EXPECT_NE(std::find(g.facts.yearIndexes.begin(), g.facts.yearIndexes.end(), s), g.facts.yearIndexes.end())
            << "scenario " << s;
    // The annual crop grazed nowhere; no internal fault.
    EXPECT_FALSE(rec.hasError("Error in TROV File Creation"));
}

INSTANTIATE_TEST_SUITE_P(Versions, ManagementProjectTest, ::testing::Values("98.4", "2017.1", "2024.5"));
