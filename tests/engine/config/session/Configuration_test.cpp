/*
 * Checks a configuration built by the fixture's make() without program files: first its defaults,
 * then what its setters accept, cut or refuse. Setters and getters are run in sequence on one
 * object, so many expectations depend on the calls before them, above all where a refused value
 * must leave the earlier one in place. The later tests cover the shading classes, which need a
 * class count before any values, and the two tables of operation types, whose entries can be
 * renamed or hidden.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/config/session/Configuration.h"
#include "ConfigurationFixture.h"

namespace {

using config_testing::ConfigurationFixture;

using ConfigurationTest = ConfigurationFixture;

TEST_F(ConfigurationTest, ConstructionWithoutFilesGivesTheDefaults) {
    auto c = make();
    EXPECT_EQ(c->getModelYear(), 2024);
    EXPECT_EQ(c->getManagementVersionCode(), 984);
    EXPECT_EQ(c->climateDataVersion(), "2015");
    EXPECT_EQ(c->getCalYears(), 15);
    EXPECT_EQ(c->getCalTol(), 10);
    EXPECT_EQ(c->getMaxChannels(), 75);
    EXPECT_EQ(c->getTitle(), "TROV Model for Windows");
    EXPECT_EQ(c->getProfilePath(), (program() / "default.pro").string());
    EXPECT_EQ(c->getDefaultProject(), "default.prj");
    EXPECT_EQ(c->getTemplate(), "default.prj");
    EXPECT_EQ(c->getModelText(), "98.4");
    EXPECT_EQ(c->soilVersion(), "97.5");
    EXPECT_FALSE(c->isMetric());
    EXPECT_TRUE(c->getGrid());
    EXPECT_TRUE(c->getErosion());
    EXPECT_TRUE(c->getStartScreen());
    EXPECT_FALSE(c->getLimitRed());
    EXPECT_TRUE(c->isGraphicsOptionOn(0));
    EXPECT_TRUE(c->isGraphicsOptionOn(149));
    EXPECT_EQ(c->getLegendColor(2), 255);
    // The restriction values are looked up by index; index 13 and those beyond the table give 0.0
    // instead of failing.
    EXPECT_DOUBLE_EQ(c->soilRestrictKsat(0), 360.0);
    EXPECT_DOUBLE_EQ(c->soilRestrictKsat(3), 0.000036);
    EXPECT_DOUBLE_EQ(c->soilRestrictKsat(12), 0.00036);
    EXPECT_EQ(c->soilRestrictKsat(13), 0.0);
    // The getter writes through a reference, so the variable starts with the opposite of the
    // expected value to show that it was written.
    bool flag = false;
    c->getOptionFlag(1, flag);
    EXPECT_TRUE(flag);
    int border = 0;
    c->getBorderThickness(4, border);
    EXPECT_EQ(border, 3);
}

TEST_F(ConfigurationTest, ModelProgramFollowsTheModelYear) {
    auto c = make();
    // The years 2012 and 2024 have their own label and programs. Another year, such as 2019, gets
    // program names without a year and a label that is stored separately.
    const struct {
        int year;
        const char* label;
        const char* exe;
        const char* longRun;
    } cases[] = {{2012, "TROV 2012", "trov_2012", "trov1000_2012"},
                 {2024, "TROV 2024", "trov_2024", "trov1000_2024"},
                 {2019, "TROV 2012", "trov", "trov1000"}};
    for (const auto& k : cases) {
        c->setModelYear(k.year);
        EXPECT_EQ(c->getModelLabel(), k.label) << k.year;
        EXPECT_EQ(c->getModelExeName(), k.exe) << k.year;
        EXPECT_EQ(c->getLongRunModelExeName(), k.longRun) << k.year;
    }
    c->setModelByLabel("TROV 2012");
    EXPECT_EQ(c->getModelYear(), 2012);
    // An unknown label selects 2024 but is stored as well; it shows up only when the year is
    // neither 2012 nor 2024, as the 2019 step below proves.
    c->setModelByLabel("Something else");
    EXPECT_EQ(c->getModelYear(), 2024);
    c->setModelYear(2019);
    EXPECT_EQ(c->getModelLabel(), "Something else");
}

TEST_F(ConfigurationTest, VersionTextsAndCodes) {
    auto c = make();
    // The code is the version times ten, so 98.4 becomes 984 and 2017.1 becomes 20171. Text that
    // is no number, empty text and a number too large for an int fall back to 984, which is also
    // the state the next check starts from.
    const std::pair<const char*, int> codes[] = {
        {"98.4", 984}, {"2017.1", 20171}, {"2024.5", 20245}, {"abc", 984}, {"", 984}, {"1e30", 984}};
    for (const auto& [text, code] : codes) EXPECT_EQ(c->setManagementVersion(text), code) << text;

    EXPECT_EQ(c->getManagementVersion(), "98.4");
    c->setManagementVersion("2024.5");
    EXPECT_EQ(c->getManagementVersion(), "2024.5");
    c->setManagementVersion("12.3");  // a code without a text keeps the last text
    EXPECT_EQ(c->getManagementVersionCode(), 123);
    EXPECT_EQ(c->getManagementVersion(), "2024.5");

    EXPECT_EQ(c->setClimateDataVersion("1995"), 1995);
    EXPECT_EQ(c->climateDataVersion(), "1995");
    EXPECT_EQ(c->stationListFileName(), "stations1995.txt");
    EXPECT_EQ(c->parameterArchiveFileName(), "parfiles-1995.zip");
    EXPECT_EQ(c->setClimateDataVersion("x"), 2015);
    // The number 2000 is accepted and goes into the station file name, yet the version text reads
    // 2015, so text and file name can differ.
    EXPECT_EQ(c->setClimateDataVersion("2000"), 2000);
    EXPECT_EQ(c->climateDataVersion(), "2015");
    EXPECT_EQ(c->stationListFileName(), "stations2000.txt");
}

TEST_F(ConfigurationTest, OverlongTextsAreRefusedOrCut) {
    auto c = make();
    // The limit is 254 characters. A longer text returns false and leaves the earlier value, where
    // a cut would have left a wrong file name.
    EXPECT_TRUE(c->setDefaultProject(std::string(254, 'p')));
    EXPECT_FALSE(c->setDefaultProject(std::string(255, 'q')));
    EXPECT_EQ(c->getDefaultProject(), std::string(254, 'p'));
    EXPECT_FALSE(c->setTemplate(std::string(300, 't')));
    EXPECT_EQ(c->getTemplate(), "default.prj");
    EXPECT_FALSE(c->setSoilVersion(std::string(64, '9')));
    EXPECT_EQ(c->soilVersion(), "97.5");
    // Labels are cut, not refused: 63 of the 100 characters remain. Year 1 is set because only a
    // year without its own label shows the stored one.
    c->setModelByLabel(std::string(100, 'L'));
    c->setModelYear(1);
    EXPECT_EQ(c->getModelLabel(), std::string(63, 'L'));
}

TEST_F(ConfigurationTest, IndexedMembersIgnoreIndexesOutOfRange) {
    auto c = make();
    EXPECT_EQ(c->soilRestrictKsat(20), 0.0);
    EXPECT_EQ(c->soilRestrictKsat(-1), 0.0);
    // Options run from 0 to 149. Writes on either side of that range are ignored, and reading 150
    // gives false.
    c->setGraphicsOption(150, false);
    c->setGraphicsOption(-1, false);
    EXPECT_FALSE(c->isGraphicsOptionOn(150));
    c->setGraphicsOption(149, false);
    EXPECT_FALSE(c->isGraphicsOptionOn(149));
    // Index 2 is the last colour, so the 7 is dropped and reading index 3 gives 0.
    c->setLegendColor(3, 7);
    EXPECT_EQ(c->getLegendColor(3), 0);

    bool flag = true;
    c->setOptionFlag(5, true);
    // Writing false to a missing option must do nothing, and reading it must leave the caller's
    // variable alone; that is why flag starts as true.
    c->setOptionFlag(3, false);  // no such option
    c->getOptionFlag(3, flag);
    EXPECT_TRUE(flag);
    flag = false;
    c->getOptionFlag(5, flag);
    EXPECT_TRUE(flag);
    // The value -7 marks the variable as untouched: index 2 has no border and leaves it, while
    // index 3 overwrites it with 6.
    int value = -7;
    c->setBorderThickness(3, 6);
    c->getBorderThickness(2, value);
    EXPECT_EQ(value, -7);
    c->getBorderThickness(3, value);
    EXPECT_EQ(value, 6);

    // The fraction is dropped, not rounded, so 12.9 gives 12. A value beyond the range of int is
    // ignored and the 12 stays.
    c->setCalTol(12.9f);
    EXPECT_EQ(c->getCalTol(), 12);
    c->setCalTol(1e20f);
    EXPECT_EQ(c->getCalTol(), 12);
}

TEST_F(ConfigurationTest, ShadingClassesAreCopiedOnlyWhenTheyFit) {
    auto c = make();
    // Ten entries are enough for any count, because setLegendClassCount cuts larger ones, such as
    // the 25 below, to 10.
    std::array<float, 10> lows{}, highs{};
    EXPECT_EQ(c->getShadingClasses(0, lows, highs), 0);

    const std::array<float, 2> inLows{1.0f, 2.0f}, inHighs{2.0f, 3.5f};
    c->setShadingClasses(0, inLows, inHighs);  // count still 0: nothing stored
    c->setLegendClassCount(0, 2);
    // The count is now 2, but the values are still zero, which proves that the earlier call stored
    // nothing.
    EXPECT_EQ(c->getShadingClasses(0, lows, highs), 2);
    EXPECT_EQ(lows[1], 0.0f);
    c->setShadingClasses(0, inLows, inHighs);
    EXPECT_EQ(c->getShadingClasses(0, lows, highs), 2);
    EXPECT_EQ(lows[1], 2.0f);
    EXPECT_EQ(highs[1], 3.5f);

    // One span is too short for two classes, so the result is 0 and not a partial copy.
    std::array<float, 1> small{};
    EXPECT_EQ(c->getShadingClasses(0, small, highs), 0);
    c->setLegendClassCount(0, 25);
    EXPECT_EQ(c->getLegendClassCount(0), 10);
    c->setShadingClasses(0, inLows, inHighs);  // spans too short for 10: refused
    EXPECT_EQ(c->getShadingClasses(0, lows, highs), 10);
    EXPECT_EQ(lows[0], 1.0f);
}

TEST_F(ConfigurationTest, OperationTypesStartWithTheirHiddenEntries) {
    auto c = make();
    std::vector<std::string> crop, range;
    c->getOperationTypeNames(crop, range);
    ASSERT_EQ(crop.size(), 27u);
    ASSERT_EQ(range.size(), 6u);
    EXPECT_EQ(crop.front(), "Tillage");
    EXPECT_EQ(crop.back(), "+Graze by Amount");
    EXPECT_EQ(range.front(), "Plant Community");

    const std::string visibleCrop = c->listVisibleOperationTypes(1);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix of
    // the list.
    EXPECT_EQ(visibleCrop.rfind("Tillage\nPlant - Annual\n", 0), 0u);
    for (const char* hidden : {"Stop Irrigation\n", "Initial Conditions\n", "NO-OP\n", "+Graze by Amount\n"})
        EXPECT_EQ(visibleCrop.find(hidden), std::string::npos) << hidden;
    EXPECT_EQ(c->listVisibleOperationTypes(0),
              "Plant Community\nStart Grazing Schedule\nStop Grazing\nHerbicide Application\nBurning\n");
    // Only 1 has been seen to select the cropland table; 2 gives the rangeland list just as 0
    // does.
    EXPECT_EQ(c->listVisibleOperationTypes(2), c->listVisibleOperationTypes(0));

    // Names are found without regard to case and returned in the table's spelling; a name from the
    // other table gives an empty string.
    EXPECT_EQ(c->croplandOperationDisplayName("tillage"), "Tillage");
    EXPECT_EQ(c->croplandOperationDisplayName("Plant Community"), "");
    EXPECT_EQ(c->rangelandOperationDisplayName("PLANT COMMUNITY"), "Plant Community");
    EXPECT_EQ(c->croplandOperationDisplayName("Unknown"), "");
}

// Burning and Stop Grazing stand in both tables, and only the cropland entry changes. Plant
// Community is absent from the cropland table, so its new name goes to the rangeland one. A name
// in neither table is ignored.
TEST_F(ConfigurationTest, RenamingAndHidingPreferTheCroplandTable) {
    auto c = make();
    c->renameOperationType("burning", "Fire");
    // Entries are found by their original name, so "burning" still matches after the entry was
    // shown as Fire.
    c->renameOperationType("burning", "Flames");  // replaces the earlier name
    c->renameOperationType("Plant Community", "Community");
    c->renameOperationType("No Such Type", "X");
    c->hideOperationType("STOP GRAZING");
    EXPECT_EQ(c->croplandOperationDisplayName("BURNING"), "Flames");
    EXPECT_EQ(c->rangelandOperationDisplayName("Burning"), "Burning");
    EXPECT_EQ(c->rangelandOperationDisplayName("plant community"), "Community");
    EXPECT_EQ(c->listVisibleOperationTypes(1).find("Stop Grazing"), std::string::npos);
    EXPECT_NE(c->listVisibleOperationTypes(0).find("Stop Grazing"), std::string::npos);
    std::vector<std::string> crop, range;
    c->getOperationTypeNames(crop, range);
    // A rename keeps the entry's position, and a hidden entry stays in this list; hiding affects
    // only the visible one.
    EXPECT_EQ(crop[15], "Flames");
    EXPECT_EQ(crop[13], "Stop Grazing");
}

}  // namespace
