// Construction of the yearly scenarios from the rotations: annual, perennial and
// fallow stretches, the events attached to them, the merge into the project's
// table and its limits.

#include <gtest/gtest.h>

#include "engine/inputs/ManagementFileChecker.h"
#include "engine/inputs/YearlyScenario.h"
#include "platform/core/Reporter.h"

using namespace management_test;
using namespace crop_event;

namespace {

class YearlyScenarioTest : public ManagementTest {
protected:
    // The project numbers of a rotation year's scenarios.
    static std::vector<int> yearNumbers(const rotation& r, int year) {
        const auto& list = r.work().years.at(static_cast<size_t>(year - 1));
        return {list.numbers.begin(), list.numbers.begin() + list.count};
    }

    static void corn(rotation& r, int year, int plantDay = 115) {
        int month = 0, day = 0;
        dayOfYearToDate(plantDay, month, day);
        addEvent(r, PlantAnnual, month, day, year, "CropDef.CORN_HI").setFloat(0, 0.76f);
        addEvent(r, HarvestAnnual, 10, 15, year, "CropDef.CORN_HI");
    }

    static rotation& section(TestProject& project, const char* name, const char* initial = "IniCropDef.CORNRES") {
        rotation& r = project.addSection(name);
        setInitial(r, initial);
        return r;
    }

    const YearlyScenario& scenario(const Generated& g, int number) {
        return g.scenarios.at(static_cast<size_t>(number - 1));
    }
};

}  // namespace

TEST_F(YearlyScenarioTest, OneAnnualScenarioPerYearSharedByEqualManagements) {
    TestProject project;
    for (const char* name : {"Corn-soy A", "Corn-soy B"}) {
        rotation& r = section(project, name);
        corn(r, 1);
        addEvent(r, PlantAnnual, 5, 10, 2, "CropDef.SOY_MID").setFloat(0, 0.76f);
        addEvent(r, HarvestAnnual, 10, 1, 2, "CropDef.SOY_MID");
    }
    const Generated g = generate(project);
    ASSERT_EQ(g.scenarios.size(), 2u);
    for (int s = 0; s < 2; ++s) {
        const rotation& r = project.managementSectionRotation(s);
        EXPECT_EQ(yearNumbers(r, 1), std::vector<int>{1});
        EXPECT_EQ(yearNumbers(r, 2), std::vector<int>{2});
    }
    const YearlyScenario& soy = scenario(g, 2);
    EXPECT_EQ(soy.kind, YearlyScenario::kAnnual);
    EXPECT_EQ(soy.plantNumber, 2);
    EXPECT_EQ(soy.startDay, 130);
    EXPECT_EQ(soy.endDay, 274);
    EXPECT_FLOAT_EQ(soy.rowWidth, 0.76f);
}

TEST_F(YearlyScenarioTest, AutumnPlantingEndsAtTheNextYearsHarvest) {
    TestProject project;
    rotation& r = section(project, "Winter wheat");
    addEvent(r, Tillage, 9, 20, 1, "OpCropDef.CHISEL_ST");
    addEvent(r, PlantAnnual, 9, 25, 1, "CropDef.WWHEAT");
    addEvent(r, HarvestAnnual, 7, 1, 2, "CropDef.WWHEAT");
    const Generated g = generate(project);
    // The field lies fallow until the crop that is harvested next year is sown.
    ASSERT_EQ(yearNumbers(r, 1).size(), 2u);
    // And again from the harvest to the sowing.
    ASSERT_EQ(yearNumbers(r, 2).size(), 2u);
    EXPECT_EQ(scenario(g, yearNumbers(r, 2)[1]).startDay, 183);
    const YearlyScenario& before = scenario(g, yearNumbers(r, 1)[0]);
    EXPECT_EQ(before.kind, YearlyScenario::kFallow);
    EXPECT_EQ(before.startDay, 1);
    EXPECT_EQ(before.endDay, 267);
    const YearlyScenario& planted = scenario(g, yearNumbers(r, 1)[1]);
    const YearlyScenario& harvested = scenario(g, yearNumbers(r, 2)[0]);
    EXPECT_EQ(planted.startDay, 268);
    EXPECT_EQ(planted.endDay, 182);
    EXPECT_EQ(planted.surfaceNumber, 1);
    EXPECT_EQ(harvested.startDay, 268);
    EXPECT_EQ(harvested.endDay, 182);
    EXPECT_EQ(harvested.surfaceNumber, 0);
}

// A year without events is fallow all year, or a perennial that goes on.
TEST_F(YearlyScenarioTest, YearWithoutEvents) {
    TestProject project;
    rotation& annual = section(project, "Corn, fallow, tillage");
    corn(annual, 1);
    addEvent(annual, Tillage, 4, 20, 3, "OpCropDef.CHISEL_ST");
    rotation& perennial = section(project, "Alfalfa", "IniCropDef.ALFALFA3");
    addEvent(perennial, CutPerennial, 6, 1, 1, "CropDef.ALFALFA");
    addEvent(perennial, CutPerennial, 6, 1, 3, "CropDef.ALFALFA");
    const Generated g = generate(project);
    ASSERT_EQ(yearNumbers(annual, 2).size(), 1u);
    const YearlyScenario& fallow = scenario(g, yearNumbers(annual, 2)[0]);
    EXPECT_EQ(fallow.kind, YearlyScenario::kFallow);
    EXPECT_EQ(fallow.startDay, 1);
    EXPECT_EQ(fallow.endDay, 365);
    ASSERT_EQ(yearNumbers(perennial, 2).size(), 1u);
    const YearlyScenario& goesOn = scenario(g, yearNumbers(perennial, 2)[0]);
    EXPECT_EQ(goesOn.kind, YearlyScenario::kPerennial);
    EXPECT_EQ(goesOn.startDay, 0);
    EXPECT_EQ(goesOn.endDay, 0);
}

TEST_F(YearlyScenarioTest, PerennialFromTheInitialConditionsKilledInTheFirstYear) {
    TestProject project;
    rotation& r = section(project, "Alfalfa killed", "IniCropDef.ALFALFA3");
    r.getInitialConditions().setFloat(0, 0.2f);
    addEvent(r, KillPerennial, 5, 1, 1, "CropDef.ALFALFA");
    const Generated g = generate(project);
    ASSERT_EQ(g.scenarios.size(), 1u);
    const YearlyScenario& s = scenario(g, 1);
    EXPECT_EQ(s.kind, YearlyScenario::kPerennial);
    EXPECT_EQ(s.plantNumber, 1);  // the initial crop's block
    EXPECT_EQ(s.startDay, 0);
    EXPECT_EQ(s.endDay, 121);
    EXPECT_FLOAT_EQ(s.rowWidth, 0.2f);
}

TEST_F(YearlyScenarioTest, HerbicideBeforeTheHarvestDoesNotEndTheCrop) {
    TestProject project;
    rotation& r = section(project, "Corn with herbicide");
    addEvent(r, PlantAnnual, 4, 25, 1, "CropDef.CORN_HI");
    addBuiltIn(r, HerbicideApp, 6, 1, 1);
    addEvent(r, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
    const Generated g = generate(project);
    ASSERT_EQ(g.scenarios.size(), 1u);
    EXPECT_EQ(scenario(g, 1).startDay, 115);
    EXPECT_EQ(scenario(g, 1).endDay, 288);
    EXPECT_EQ(residueEventCount(scenario(g, 1).residues), 1);
}

// A herbicide on a field where nothing grows ends a fallow stretch, which has
// the fallow's plant number like every fallow scenario.
TEST_F(YearlyScenarioTest, HerbicideOnAFallowFieldEndsAFallowStretch) {
    TestProject project;
    rotation& r = section(project, "Chemical fallow", "IniCropDef.FALLOW");
    addBuiltIn(r, HerbicideApp, 5, 1, 1);
    const Generated g = generate(project);
    ASSERT_EQ(g.scenarios.size(), 1u);
    EXPECT_EQ(scenario(g, 1).kind, YearlyScenario::kFallow);
    EXPECT_EQ(scenario(g, 1).plantNumber, 1);
    EXPECT_EQ(scenario(g, 1).startDay, 1);
    EXPECT_EQ(scenario(g, 1).endDay, 121);
}

// A treatment after a harvest belongs to the bare field after it: no earlier
// crop is brought back to grow from its planting to the treatment's day.
TEST_F(YearlyScenarioTest, ATreatmentAfterTheHarvestBringsNoCropBack) {
    struct Case {
        const char* what;
        int treatmentMonth, treatmentDay, treatmentYear;
        int year, fallowStart, fallowEnd;  // the fallow stretch the treatment ends, and holds
    };
    const Case cases[] = {
        // Corn of year 1, a herbicide on 4/1 of year 2.
        {"in the next year", 4, 1, 2, 2, 1, 91},
        // Corn of year 1, a herbicide on 11/1 after its harvest of 10/15.
        {"in the same year", 11, 1, 1, 1, 289, 305},
    };
    for (const char* version : {"98.4", "2017.1"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(version) + " " + c.what);
            useVersion(version);
            TestProject project;
            rotation& r = section(project, "Corn, then a herbicide");
            corn(r, 1);
            addBuiltIn(r, HerbicideApp, c.treatmentMonth, c.treatmentDay, c.treatmentYear);
            if (c.treatmentYear == 1) addEvent(r, NoOp, 1, 1, 2);
            const Generated g = generate(project);
            for (const YearlyScenario& s : g.scenarios)
                if (s.kind == YearlyScenario::kAnnual) {
                    EXPECT_EQ(s.endDay, 288) << "a corn crop ends on 10/15 only";
                }
            const YearlyScenario* ended = nullptr;
            for (int number : yearNumbers(r, c.year)) {
                const YearlyScenario& s = scenario(g, number);
                if (s.kind == YearlyScenario::kFallow && s.endDay == c.fallowEnd) ended = &s;
            }
            ASSERT_NE(ended, nullptr);
            EXPECT_EQ(ended->plantNumber, 1);
            EXPECT_EQ(ended->startDay, c.fallowStart);
            EXPECT_EQ(residueEventCount(ended->residues), 1);
        }
    }
}

// 98.4 dates a treatment in the one scenario whose days hold it: a shredding
// after the wheat harvest goes to the fallow after it, not to the wheat too.
TEST_F(YearlyScenarioTest, A984TreatmentGoesToTheOneScenarioWhoseDaysHoldIt) {
    TestProject project;
    rotation& r = section(project, "Wheat, shredded after harvest");
    addEvent(r, PlantAnnual, 9, 25, 1, "CropDef.WWHEAT").setFloat(0, 0.19f);
    addEvent(r, HarvestAnnual, 7, 10, 2, "CropDef.WWHEAT");
    addBuiltIn(r, Shredding, 8, 1, 2, 40);
    const Generated g = generate(project);
    std::vector<const YearlyScenario*> shredded;
    for (int number : yearNumbers(r, 2))
        if (residueEventCount(scenario(g, number).residues) > 0) shredded.push_back(&scenario(g, number));
    ASSERT_EQ(shredded.size(), 1u);
    EXPECT_EQ(shredded[0]->kind, YearlyScenario::kFallow);
    EXPECT_EQ(std::pair(shredded[0]->startDay, shredded[0]->endDay), std::pair(192, 365));
    EXPECT_EQ(countLinesWith(g.text, "# residue man - <shredding/cutting>"), 1);
}

// The note of what is not simulated names the reason that holds for the row.
TEST_F(YearlyScenarioTest, TheNotSimulatedNoteSaysWhyForEachRow) {
    const std::string cut = ": its crop already has cuttings or grazing of another kind";
    const std::string bare = ": no crop growing then takes it";
    struct Case {
        const char* version;
        bool perennial;  // an alfalfa stand, else corn from 4/25 to 10/15
        int type;
        int month, day;
        std::string line;
    };
    const Case cases[] = {
        {"2017.1", true, StartGrazing, 9, 1, "Start Grazing Schedule on 9/1, year 1" + cut},
        {"98.4", false, CutPerennial, 7, 1, "Cut - Perennial on 7/1, year 1" + bare},
        {"2017.1", false, CutAnnual, 11, 1, "+Cut - Annual on 11/1, year 1" + bare},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        useVersion(c.version);
        reports.clear();
        TestProject project;
        rotation& r = section(project, "Field", c.perennial ? "IniCropDef.ALFALFA3" : "IniCropDef.CORNRES");
        const char* reference = c.type == StartGrazing ? "GrazeDef.FALLSHEEP" : "CropDef.CORN_HI";
        auto addCase = [&] { addEvent(r, c.type, c.month, c.day, 1, reference).setFloat(0, 0.2f); };
        if (c.perennial) {
            addEvent(r, CutPerennial, 6, 1, 1, "CropDef.ALFALFA");
            addCase();
        } else {
            addEvent(r, PlantAnnual, 4, 25, 1, "CropDef.CORN_HI");
            if (c.month < 10) addCase();
            addEvent(r, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
            if (c.month >= 10) addCase();
        }
        generate(project);
        const auto notes = reports.errors();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].text, "These operations of Field are not simulated:\n\n" + c.line);
    }
}

// 98.4 gives cuttings to perennials only; the later versions also to annual crops.
TEST_F(YearlyScenarioTest, CuttingsByVersion) {
    for (const char* version : {"98.4", "2017.1"}) {
        SCOPED_TRACE(version);
        useVersion(version);
        const bool later = std::string(version) != "98.4";
        TestProject project;
        rotation& alfalfa = section(project, "Alfalfa", "IniCropDef.ALFALFA3");
        addEvent(alfalfa, CutPerennial, 6, 1, 1, "CropDef.ALFALFA");
        rotation& silage = section(project, "Corn cut green");
        addEvent(silage, PlantAnnual, 4, 25, 1, "CropDef.CORN_HI");
        addEvent(silage, CutAnnual, 7, 1, 1, "CropDef.CORN_HI").setFloat(0, 0.4f);
        addEvent(silage, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
        const Generated g = generate(project);
        const YearlyScenario& perennial = scenario(g, yearNumbers(alfalfa, 1).at(0));
        ASSERT_EQ(perennial.cuttings.size(), 1u);
        EXPECT_EQ(perennial.cuttings[0].day, 152);
        EXPECT_EQ(perennial.cuttingType, CutPerennial);
        const YearlyScenario& annual = scenario(g, yearNumbers(silage, 1).at(0));
        ASSERT_EQ(annual.cuttings.size(), later ? 1u : 0u);
        if (later) {
            EXPECT_EQ(annual.cuttings[0].day, 182);
            EXPECT_FLOAT_EQ(annual.cuttings[0].fraction, 0.4f);
            EXPECT_EQ(annual.cuttingType, CutAnnual);
        }
    }
}

// With the later versions, equal annual scenarios that differ only in their
// cuttings stay apart: both are written with their own cutting lines.
TEST_F(YearlyScenarioTest, AnnualScenariosWithOtherCuttingsAreNotMerged) {
    useVersion("2017.1");
    TestProject project;
    for (float fraction : {0.4f, 0.6f}) {
        rotation& r = section(project, "Corn cut green");
        addEvent(r, PlantAnnual, 4, 25, 1, "CropDef.CORN_HI");
        addEvent(r, CutAnnual, 7, 1, 1, "CropDef.CORN_HI").setFloat(0, fraction);
        addEvent(r, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
    }
    corn(section(project, "Corn"), 1);
    const Generated g = generate(project);
    EXPECT_EQ(g.scenarios.size(), 3u);
}

TEST_F(YearlyScenarioTest, GrazingDuringAnAnnualCropIsIgnoredWithAWarning) {
    trov::RecordingReporter rec;
    TestProject project;
    rotation& r = section(project, "Grazed corn");
    addEvent(r, PlantAnnual, 4, 25, 1, "CropDef.CORN_HI");
    addEvent(r, StartGrazing, 6, 1, 1, "GrazeDef.SUMMERCOWS");
    addEvent(r, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
    const Generated g = generate(project);
    EXPECT_TRUE(g.written);
    int warnings = 0;
    for (const auto& e : rec.errors())
        if (e.caption == "Warning in Management" &&
            e.text == "Cutting or grazing operation can't be used with annual crops, this can only be used with a "
                      "perennial.\n\nGrazing operation ignored.")
            ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(scenario(g, 1).grazingCount, 0);
}

// A rotation of 100 years is built; one of 101 is refused, the Manage section
// stops after its description lines and the file is reported as failed.
TEST_F(YearlyScenarioTest, RotationsLongerThan100YearsAreRefused) {
    for (int years : {100, 101}) {
        SCOPED_TRACE(years);
        trov::RecordingReporter rec;
        TestProject project;
        rotation& r = section(project, "Long rotation");
        corn(r, 1);
        addEvent(r, Tillage, 4, 20, years, "OpCropDef.CHISEL_ST");
        const bool refused = years > 100;
        const Generated g = generate(project, refused);
        EXPECT_EQ(g.written, !refused);
        EXPECT_EQ(g.facts.manageTruncated, refused);
        EXPECT_EQ(rec.hasError("Error in rotation",
                               "Too many years in rotation: Long rotation, maximum is 100 years.\n\nSimulation will "
                               "not run correctly."),
                  refused);
        EXPECT_TRUE(g.facts.problems.empty());
    }
}

// The 101st distinct scenario gets no number: the schedule shows -1, both
// internal-error boxes appear once, and the file is reported as failed.
TEST_F(YearlyScenarioTest, The101stDistinctScenarioIsRefused) {
    trov::RecordingReporter rec;
    TestProject project;
    rotation& many = section(project, "A hundred plantings");
    for (int y = 1; y <= 100; ++y) corn(many, y, 60 + y);
    rotation& one = section(project, "One more");
    corn(one, 1, 50);
    project.simulationYears = 100;
    const Generated g = generate(project, true);
    EXPECT_FALSE(g.written);
    EXPECT_EQ(g.scenarios.size(), 100u);
    EXPECT_EQ(yearNumbers(one, 1), std::vector<int>{-1});
    EXPECT_TRUE(rec.hasError("Error: Too many Yearly Scenarios",
                             "Error: A rotation has caused more than 100 TROV yearly scenarios to be created.\n\nOne or "
                             "more rotations need to be simplified or the total number of different mangement "
                             "scenarios reduced."));
    EXPECT_EQ(std::count(g.facts.yearIndexes.begin(), g.facts.yearIndexes.end(), -1), 100);
    int internal = 0;
    for (const auto& e : rec.errors())
        if (e.caption == "Error in TROV File Creation" || e.caption == "There was an error creating the management file")
            ++internal;
    EXPECT_EQ(internal, 2);
    EXPECT_TRUE(rec.hasError("Error in TROV File Creation",
                             "Internal Error in generating TROV management file.\n\nContact TROV suuport: "
                             "support@trovmodel.gov"));
}

// The merge compares hashes first: scenarios that hash alike but differ (here
// in their cuttings) keep numbers of their own, and equal ones share the first.
TEST(ScenarioMerge, EqualScenariosShareTheFirstNumberAndOthersKeepTheirOwn) {
    YearlyScenario corn;
    corn.kind = YearlyScenario::kAnnual;
    corn.plantNumber = 1;
    corn.startDay = 115;
    corn.endDay = 288;
    YearlyScenario negativeZero = corn;
    negativeZero.rowWidth = -0.0f;  // equal to a width of 0
    YearlyScenario later = corn;
    later.endDay = 289;
    YearlyScenario cut = corn;
    cut.addCutting(200, 0.5f);
    cut.cuttingType = CutAnnual;

    rotation r;
    std::vector<YearlyScenario> project{later};
    const std::vector<YearlyScenario> temporary{corn, cut, negativeZero, later, cut};
    std::vector<int> numbers;
    EXPECT_TRUE(r.buildScenarios(project, temporary, numbers));
    EXPECT_EQ(numbers, (std::vector<int>{2, 3, 2, 1, 3}));
    ASSERT_EQ(project.size(), 3u);
    EXPECT_EQ(project[2].cuttings.size(), 1u);
}

TEST(ResidueEventSet, HoldsFiveEntriesAndComparesBurningAmounts) {
    rotation r;
    rotationEvent& burn = addEvent(r, Burning, 5, 1, 1);
    rotationEvent& hotter = addEvent(r, Burning, 5, 1, 1);
    burn.setFloat(0, 50);
    hotter.setFloat(0, 80);

    ResidueEventSet set;
    for (int i = 1; i <= 6; ++i) set.add(i, residue_kind::Herbicide, nullptr);
    EXPECT_EQ(residueEventCount(set), 5);
    EXPECT_EQ(set.get(4).day, 5);
    EXPECT_EQ(set.get(5).day, 0);
    EXPECT_EQ(set.get(5).kind, 0);

    ResidueEventSet a, b, c, d;
    a.add(121, residue_kind::Burning, &burn);
    b.add(121, residue_kind::Burning, &hotter);
    c.add(121, residue_kind::Burning, nullptr);
    d.add(121, residue_kind::Shredding, &burn);
    EXPECT_FALSE(a.equals(b));
    EXPECT_TRUE(a.equals(c));  // without both events the amounts are not compared
    EXPECT_FALSE(a.equals(d));
    ResidueEventSet copy;
    copy.copyFrom(a);
    EXPECT_TRUE(copy.equals(a));
    EXPECT_EQ(residueKindName(residue_kind::Burning), "Burnning");
    EXPECT_EQ(residueKindName(9), "Unknown");
}
