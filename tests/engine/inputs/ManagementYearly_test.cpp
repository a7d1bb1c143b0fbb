// The Yearly section as written: residue management lines and the extra
// scenarios of 98.4, the cutting and perennial lines, the looper count and the
// land-use layout of each scenario.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/inputs/ManagementFileChecker.h"
#include "platform/core/Reporter.h"

using namespace management_test;
using namespace crop_event;

namespace {

// Generates management files and looks for whole runs of lines in the yearly section, so order and
// spacing count as well as values. cornSection gives a plain year of corn, to which the tests add
// treatments or further managements; the cutting and perennial tests build their own sections. One
// test skips generation and hands the residue writer a scenario made by hand. Dates appear in the
// text as days of the year, with month and day beside many of them as a comment.
class ManagementYearlyTest : public ManagementTest {
protected:
    // Without tillage, contours or drainage the three scenario numbers of these kinds are written
    // as 0, and the treatments a test adds are the only ones in the year.
    rotation& cornSection(TestProject& project, const char* name = "Corn") {
        rotation& r = project.addSection(name);
        setInitial(r, "IniCropDef.CORNRES");
        // The value set here is the row width, written as 0.7600 in the scenario.
        addEvent(r, PlantAnnual, 4, 25, 1, "CropDef.CORN_HI").setFloat(0, 0.76f);
        addEvent(r, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
        return r;
    }
};

}  // namespace

// 98.4: the first treatment is the scenario's residue management, the next
// one an extra scenario right after it, listed in the schedule beside it.
TEST_F(ManagementYearlyTest, TreatmentsOfAnAnnualCropIn984) {
    // Nothing is handed this reporter, so it has to exist before generate for the reports checked
    // at the end to reach it.
    trov::RecordingReporter rec;
    TestProject project;
    rotation& r = cornSection(project);
    addBuiltIn(r, Burning, 6, 15, 1, 50, 25);
    addBuiltIn(r, Shredding, 7, 1, 1, 40);
    const Generated g = generate(project);
    // The extra scenario is not in this list; it shows just in the text, where the looper counts
    // 2.
    ASSERT_EQ(g.scenarios.size(), 1u);
    // The first scenario runs from planting on day 115 to harvest on day 288 and holds the burning
    // of day 166, its 50 and 25 percent written as fractions. The extra one repeats the crop but
    // ends on day 182, the day of the shredding it holds. The text is matched up to the next
    // section's heading, so a third scenario would fail the test.
    EXPECT_NE(g.text.find(
                  "2  # looper; number of Yearly Scenarios\n"
                  "#\n# Yearly scenario 1 of 2\n#\nYear 1 \n\n\n\n"
                  "1  # landuse <cropland>\n1  # plant growth scenario\n0  # surface effect scenario\n"
                  "0  # contour scenario\n0  # drainage scenario\n"
                  "1 # management <annual>\n"
                  "   288  # harvest date --- 10 / 15 / 1\n"
                  "   115  # planting date --- 4 /25 /1\n"
                  "   0.7600  # row width\n"
                  "   2  # residue man - <burning>\n"
                  "       166   #  6 / 15\n"
                  "       0.500000\n"
                  "       0.250000\n"
                  "#\n# Yearly scenario 2 of 2\n#\nYear 2 \n\n\n\n"
                  "1  # landuse <cropland>\n1  # plant growth scenario\n0  # surface effect scenario\n"
                  "0  # contour scenario\n0  # drainage scenario\n"
                  "1 # management <annual>\n"
                  "   182  # harvest date --- 7 / 1\n"
                  "   115  # planting date --- 4 /25\n"
                  "   0.7600  # row width\n"
                  "   4   # residue man - <shredding/cutting>\n"
                  "       182   #  7 / 1\n"
                  "       0.400000\n"
                  "\n\n#######################\n# Management Section  #"),
              std::string::npos);
    // The year lists two plants although one crop was sown: index 1 is the crop's own scenario and
    // index 2 the extra one.
    EXPECT_NE(g.text.find("\n   2\t#  <plants/yr 1> - OFE: 1>\n      1\t# year index\n      2\t# year index\n"),
              std::string::npos);
    // The message names the second treatment, the shredding of 7/1; the burning came first and
    // keeps its place in the crop's scenario.
    EXPECT_TRUE(rec.hasError("Error in management",
                             "The Shredding/Cutting residue management on 7/1 will not be simulated.\nTrov only allows "
                             "one herbicide application, silage, shredding or burning for each crop cycle.\nTry using "
                             "a residue remove operation as a substitute"));
    EXPECT_TRUE(rec.hasError("Warning in management", "Trov only allows one residue herbicide application"));
}

// The later versions write no extra scenarios, and count none; they write
// every treatment as an operation, so only 98.4 warns of one a crop cycle.
TEST_F(ManagementYearlyTest, LooperCountsTheScenariosWritten) {
    for (const char* version : {"98.4", "2017.1", "2024.5"}) {
        SCOPED_TRACE(version);
        useVersion(version);
        // The fixture's reports pile up over the passes. Without this, the warning from 98.4 would
        // still be found for the later versions and fail their check.
        reports.clear();
        TestProject project;
        rotation& r = cornSection(project);
        addBuiltIn(r, Burning, 6, 15, 1, 50, 25);
        addBuiltIn(r, Shredding, 7, 1, 1, 40);
        cornSection(project, "Plain corn");
        const Generated g = generate(project);
        const int extras = std::string(version) == "98.4" ? 1 : 0;
        // Three counts have to agree: the number in the looper line, the scenarios returned plus
        // the extra one, and the headings actually written.
        EXPECT_EQ(g.facts.yearly, static_cast<int>(g.scenarios.size()) + extras);
        EXPECT_EQ(countLinesWith(g.text, "# Yearly scenario "), g.facts.yearly);
        // The plain corn's scenario stands after the extra one.
        EXPECT_EQ(g.facts.yearIndexes.back(), 2 + extras);
        EXPECT_EQ(reports.hasError("Warning in management", "Trov only allows one residue"), extras == 1);
    }
}

// The second year has no crop, so its treatments fall on fallow ground. The first scenario covers
// days 1 to 151 and the extra one days 152 to 365: the split comes the day before the shredding of
// June 1, so the two cover the year without gap or overlap.
TEST_F(ManagementYearlyTest, FallowWithTwoTreatmentsEndsBeforeTheSecond) {
    TestProject project;
    rotation& r = cornSection(project);
    addBuiltIn(r, Burning, 5, 1, 2, 50, 25);
    addBuiltIn(r, Shredding, 6, 1, 2, 40);
    const Generated g = generate(project);
    EXPECT_NE(g.text.find("3 # management <fallow>\n"
                          "   151  # fallow end --- 5 / 31 / 2\n"
                          "   1  # fallow start --- 1 /1 / 2\n"
                          "   0.0000  # row width\n"
                          "   2  # residue man - <burning>\n"),
              std::string::npos);
    // The extra scenario uses the harvest and planting labels even on fallow; here they mark its
    // end and its start.
    EXPECT_NE(g.text.find("3 # management <fallow>\n"
                          "   365  # harvest date --- 12 / 31\n"
                          "   152  # planting date --- 6 /1\n"
                          "   0.0000  # row width\n"
                          "   4   # residue man - <shredding/cutting>\n"),
              std::string::npos);
}

TEST_F(ManagementYearlyTest, ResidueManagementLines) {
    TestProject project;
    ManagementFile file(project);
    rotation r;
    // April 10 is day 100, the day each case adds below. The scenario keeps a pointer to this
    // event, so the rotation that owns it must outlive the cases.
    rotationEvent& shred = addEvent(r, Shredding, 4, 10, 1);
    shred.setFloat(0, 40);
    struct Case {
        int kind;
        const rotationEvent* event;
        const char* lines;
    };
    // Three cases pass no event, yet their date line is complete, because month and day are worked
    // out from day 100. A burning without an event writes -1 for both fractions; the shredding
    // reads 40 percent from its event and writes 0.4.
    const Case cases[] = {
        {residue_kind::Herbicide, nullptr, "   1   # residue man - <herbicide app>\n       100   #  4 / 10\n"},
        {residue_kind::Burning, nullptr,
         "   2  # residue man - <burning>\n       100   #  4 / 10\n       -1.000000\n       -1.000000\n"},
        {residue_kind::Silage, nullptr, "   3   # residue man - <silage>\n       100   #  4 / 10\n"},
        {residue_kind::Shredding, &shred,
         "   4   # residue man - <shredding/cutting>\n       100   #  4 / 10\n       0.400000\n"},
    };
    for (const Case& c : cases) {
        YearlyScenario s;
        s.residues.add(100, c.kind, c.event);
        std::ostringstream out;
        file.writeResidueManagement(out, s, 0);
        EXPECT_EQ(out.str(), c.lines);
    }
    std::ostringstream none;
    // A scenario without treatments still writes a line, with kind 6 and no date.
    file.writeResidueManagement(none, YearlyScenario{}, 0);
    EXPECT_EQ(none.str(), "   6   # residue man - <none>\n");
}

TEST_F(ManagementYearlyTest, AnnualCuttingLinesOfTheLaterVersions) {
    useVersion("2017.1");
    struct Case {
        int type;
        const char* management;
    };
    // The type of cut changes just the crop management code, 1 with removal and 4 without; both
    // have residue management 7.
    for (const Case& c : {Case{CutAnnual, "   1   # crop management <cut with removal>\n"},
                          Case{CutAnnualLeave, "   4   # crop management <cut without removal>\n"}}) {
        TestProject project;
        rotation& r = project.addSection("Cut corn");
        setInitial(r, "IniCropDef.CORNRES");
        addEvent(r, PlantAnnual, 4, 25, 1, "CropDef.CORN_HI");
        // The cut's value is already a fraction and is written as it stands, unlike the
        // percentages of shredding and burning.
        addEvent(r, c.type, 7, 1, 1, "CropDef.CORN_HI").setFloat(0, 0.4f);
        addEvent(r, HarvestAnnual, 10, 15, 1, "CropDef.CORN_HI");
        const Generated g = generate(project);
        EXPECT_NE(g.text.find(std::string("   7   # residue man - <annual cutting>\n") + c.management +
                              "      1 # number of cuttings \n"
                              "         182 0.400000 # cutting date --- 7/1\n"),
                  std::string::npos)
            << c.type;
    }
}

// The planting date of a perennial: its day when sown before it stops (or it
// does not stop), 0 when it goes on from an earlier year, and the fixed line
// when it stops before the day it was sown.
TEST_F(ManagementYearlyTest, PerennialLines) {
    useVersion("2017.1");
    TestProject project;
    rotation& sown = project.addSection("Alfalfa sown");
    setInitial(sown, "IniCropDef.CORNRES");
    // August 1 is day 213. The senescence day 300 belongs to the planting but is written in both
    // years the stand lives, hence the two lines expected below.
    addEvent(sown, PlantPerennial, 8, 1, 1, "CropDef.ALFALFA").setInt(0, 300);
    addEvent(sown, KillPerennial, 5, 1, 2, "CropDef.ALFALFA");
    // Corn follows the alfalfa killed on May 1, so the second year holds two crops and the
    // perennial's scenario has to end before the corn.
    addEvent(sown, PlantAnnual, 5, 10, 2, "CropDef.CORN_HI");
    addEvent(sown, HarvestAnnual, 10, 15, 2, "CropDef.CORN_HI");
    rotation& stand = project.addSection("Alfalfa stand");
    // This alfalfa comes from the initial condition and has neither planting nor kill, so its
    // plant and stop dates are all zeros.
    setInitial(stand, "IniCropDef.ALFALFA3");
    addEvent(stand, CutPerennialLeave, 6, 1, 1, "CropDef.ALFALFA");
    const Generated g = generate(project);
    EXPECT_EQ(countLinesWith(g.text, "   213 # perennial plant date --- 8 /1"), 1);
    EXPECT_EQ(countLinesWith(g.text, "   300 # senescence date "), 2);
    // In the second year the stand stops on day 121, before the sowing day 213 of the year before,
    // which gives the line without a date.
    EXPECT_NE(g.text.find("\n   0 # perennial plant date\n   121 # perennial stop growth date --- 5/1\n"),
              std::string::npos);
    EXPECT_NE(g.text.find("   0 # perennial plant date --- 0 /0\n   0 # perennial stop growth date --- 0/0\n"
                          "   0.0000  # row width\n"
                          "   4 # crop management - <perennial cut to height, no removal>\n"
                          "      1 # number of cuttings \n"
                          "         152 # cutting date --- 6/1\n"),
              std::string::npos);
}

// Each scenario is written in the layout of the management that produced it,
// whichever management came last.
TEST_F(ManagementYearlyTest, EachScenarioKeepsItsLandUse) {
    // Runs with the rangeland added before and after the corn: a layout taken from the last
    // management instead of the scenario's own would give two scenarios of one land use in one of
    // the passes.
    for (bool rangeLast : {false, true}) {
        SCOPED_TRACE(rangeLast);
        TestProject project;
        auto range = [&] {
            rotation& r = project.addSection("Range", kLandUseRangeland);
            setInitial(r, "IniRangeDef.SGGOOD");
            addEvent(r, range_event::Plant, 4, 1, 1, "RangeDef.SHORTGRASS");
        };
        if (!rangeLast) range();
        cornSection(project);
        if (rangeLast) range();
        const Generated g = generate(project);
        ASSERT_EQ(g.scenarios.size(), 2u);
        EXPECT_EQ(countLinesWith(g.text, "1  # landuse <cropland>"), 1);
        EXPECT_EQ(countLinesWith(g.text, "2  # landuse <rangeland>"), 1);
        // The crop lines appear once, so the rangeland scenario has none of them under its own
        // land-use line.
        EXPECT_EQ(countLinesWith(g.text, "# management <annual>"), 1);
    }
}
