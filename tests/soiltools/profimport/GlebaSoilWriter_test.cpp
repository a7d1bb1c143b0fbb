/*
 * Checks the text of the soil files made from single components and the estimates of erodibility,
 * shear and conductivity in them. The fixture fills db with the survey; a test may add components
 * and horizons before write() runs the writer on a key. The outcome is read from the file under
 * its area and map unit folders, from the boxes in reports, and from the writer's notes(),
 * layers() and filesCreated(). One writer can serve several components in a test, so values of one
 * must not reach the next.
 */
#include "soiltools/profimport/GlebaSoilWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/inputs/Soil.h"
#include "platform/core/Reporter.h"
#include "soiltools/profimport/SoilFixture.h"
#include "soiltools/profimport/SoilParameters.h"

using namespace soil_fixture;
using soiltools::GlebaSoilWriter;
namespace fs = std::filesystem;

namespace {

struct WriterTest : ::testing::Test {
    ScratchFolder soils{"writer"};
    MemorySoilDatabase db;
    trov::RecordingReporter reports;
    // Members are built in the order declared, so the folder and db have to stand above the writer
    // made from them.
    GlebaSoilWriter writer{db, soils.str(), kStamp};

    WriterTest() { addSurvey(db); }
    fs::path fileOf(const char* component, const char* mapUnit = "138B - Clarion loam") const {
        return soils.path() / "IA001 - Adair County" / mapUnit / (std::string(component) + ".sol");
    }
    // The key picks the data, while the names shape the path and the title in the file, so the
    // caller has to pair them rightly.
    bool write(const char* component, const char* key, const char* mapUnit = "138B - Clarion loam") {
        return writer.writeSoilFile(component, "IA001 - Adair County", mapUnit, key);
    }
};

// The bedrock is not counted as a layer: the title line says 2, and the bedrock shows as the line
// before the last. With that line the version is 2006.2; Webster-30 below has no such line and
// gets 95.7.
TEST_F(WriterTest, BedrockComponentGivesVersion2006WithRestrictingLine) {
    ASSERT_TRUE(write("Clarion-55", "co1"));
    EXPECT_EQ(readText(fileOf("Clarion-55")),
              "2006.2\n"
              "#\n"
              "# Created from QEST GLEBA Database, 12:00:00 Jan  1 2020\n"
              "# - initial saturation level set to 0.75\n"
              "#\n"
              "Any comments:\n"
              "1 0\n"
              "'Clarion-55' 'Loam' 2 0.1500 0.7500 5033200.0000 0.0060 3.1440 9.3721\n"
              "   200.000     45.000     18.000      2.500     15.000     15.000\n"
              "   600.000     40.000     22.000      1.000     12.000      0.000\n"
              "1 11 25.000000 0.0036\n"
              "255  0   0\n");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(writer.filesCreated(), 1);
}

// Three gaps are filled: albedo with 0.23, texture with MISSING and rock with 0.000. Each leaves a
// line in notes(), and the file is still written, with a comment line saying that it needs
// updating.
TEST_F(WriterTest, MissingValuesTakeDefaultsAndMarkTheFile) {
    ASSERT_TRUE(write("Webster-30", "co2"));
    EXPECT_EQ(readText(fileOf("Webster-30")),
              "95.7\n"
              "#\n"
              "# Created from QEST GLEBA Database, 12:00:00 Jan  1 2020\n"
              "# - initial saturation level set to 0.75\n"
              "# - some GLEBA database fields not populated, file needs to be updated.\n"
              "#\n"
              "Any comments:\n"
              "1 0\n"
              "'Webster-30' 'MISSING' 1 0.2300 0.7500 3573150.0000 0.0069 3.5000 1.4941\n"
              "   250.000     20.000     45.000      1.500     25.000      0.000\n"
              "255  0   0\n");
    EXPECT_EQ(writer.notes(),
              "Not all fields in the GEOPED database TROV uses are populated, Check the soil file.\n\n"
              "Missing Albedo in soil record, set to TROV default value of 0.23\n"
              "Missing rock fragment in soil record (chfrags:fragvol_r)\n"
              "Missing texture in soil record (chtexture:texture)\n");
}

// Weathered bedrock also gives version 2006.2, but its line has 8 and 3.6 where bedrock has 11 and
// 0.0036.
TEST_F(WriterTest, WeatheredBedrockAndTheBoundariesOfTheTextureRules) {
    ASSERT_TRUE(write("Nicollet-90", "co3", "55 - Nicollet loam"));
    const std::string text = readText(fileOf("Nicollet-90", "55 - Nicollet loam"));
    EXPECT_TRUE(text.starts_with("2006.2\n")) << text;
    // Sand 30 % takes the sandy branch of Ki, Kr and Tc; clay 40 % the first of Ke.
    EXPECT_NE(text.find("'Nicollet-90' 'Clay loam' 1 0.2000 0.7500 4649000.0000 0.0059 4.6900 4.8670\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with("    20.000      0.000\n1 8 25.000000 3.6\n255  0   0\n")) << text;
}

TEST(SoilParameters, BranchesOfTheEstimates) {
    struct Case {
        float sand, veryFineSand, clay, organic, cec;
        float ki, kr, tc, ke;
    };
    // The second and third case lie on either side of both limits, sand 30 against 29.9 and clay
    // 40 against 40.1. Crossing them takes Ki from 4649000 to 3843287, Tc from 4.69 to 3.5 and Ke
    // from 4.8670 to 2.8982.
    const Case cases[] = {
        {45, 12, 18, 2.5f, 15, 5033200.0f, 0.0060f, 3.1440f, 9.3721f},
        {30, 10, 40, 2, 20, 4649000.0f, 0.0059f, 4.6900f, 4.8670f},
        {29.9f, 10, 40.1f, 2, 20, 3843287.0f, 0.0069f, 3.5f, 2.8982f},
        {20, 5, 45, 1.5f, 25, 3573150.0f, 0.0069f, 3.5f, 1.4941f},
    };
    for (const Case& c : cases) {
        soiltools::TopLayer top{c.sand, c.veryFineSand, c.clay, c.organic, c.cec, true, true, true, true, true};
        const auto p = soiltools::computeSoilParameters(top);
        // Floats between 4194304 and 8388608 are 0.5 apart, so for the larger values this allows
        // one step. The other tolerances are half a unit of the fourth decimal, the last one the
        // file shows.
        EXPECT_NEAR(p.interrillErodibility, c.ki, 0.5f) << c.sand << " " << c.clay;
        EXPECT_NEAR(p.rillErodibility, c.kr, 0.00005f) << c.sand << " " << c.clay;
        EXPECT_NEAR(p.criticalShear, c.tc, 0.00005f) << c.sand << " " << c.clay;
        EXPECT_NEAR(p.conductivity, c.ke, 0.00005f) << c.sand << " " << c.clay;
    }
    // Without the sand of the export nothing is estimated.
    soiltools::TopLayer noSand{0, 12, 18, 2.5f, 15, false, true, true, true, true};
    const auto p = soiltools::computeSoilParameters(noSand);
    EXPECT_EQ(p.interrillErodibility, 0.0f);
    EXPECT_EQ(p.conductivity, 0.0f);
}

// Clarion-55 goes first so that its sand is there to be left over. If the writer kept it, Bare-5
// would get estimates instead of four zeros.
TEST_F(WriterTest, TopLayerWithoutSandAfterOneWithSandEstimatesNothing) {
    writer.setSingleComponent(false);
    db.add("component", {{"mukey", "mu1"}, {"cokey", "co9"}, {"compname", "Bare"}, {"comppct_r", "5"},
                         {"albedodry_r", "0.2"}});
    // The texts are key, horizon name, bottom depth in cm, sand, clay, organic matter, exchange
    // capacity and very fine sand, with NULL for a missing value. TopLayer has another order: very
    // fine sand comes second there.
    addHorizon(db, "co9", {"h9", "A", "20", "NULL", "18", "2.5", "15", "12"});
    ASSERT_TRUE(write("Clarion-55", "co1"));
    ASSERT_TRUE(write("Bare-5", "co9"));
    EXPECT_NE(readText(fileOf("Bare-5")).find("'Bare-5' 'MISSING' 1 0.2000 0.7500 0.0000 0.0000 0.0000 0.0000\n"),
              std::string::npos);
}

TEST_F(WriterTest, MissingDepthStopsBeforeAnyFile) {
    db.add("component", {{"mukey", "mu1"}, {"cokey", "co8"}, {"compname", "Deep"}, {"comppct_r", "5"},
                         {"albedodry_r", "0.2"}});
    addHorizon(db, "co8", {"a", "A", "20", "40", "18", "2", "15", "10"});
    addHorizon(db, "co8", {"b", "B", "40", "40", "18", "2", "15", "10"});
    // Layers are counted from 0 in the messages, so this third horizon is layer 2. The two good
    // ones above it do not lead to a shortened file.
    addHorizon(db, "co8", {"c", "C", "NULL", "40", "18", "2", "15", "10"});
    EXPECT_FALSE(write("Deep-5", "co8"));
    EXPECT_TRUE(reports.hasError("Missing Data", "No depth for layer 2 (chorizon:hzdepb_r), can't create TROV File"));
    EXPECT_FALSE(fs::exists(fileOf("Deep-5")));
}

TEST_F(WriterTest, DepthsAndFragmentsOutOfRangeAreReportedWithTheirValue) {
    // 1e300 does not fit a float, nan compares false with either limit, and 10001 is just past the
    // upper one. The message repeats the depth as the database gave it.
    for (const char* depth : {"1e300", "-20", "nan", "10001"}) {
        SCOPED_TRACE(depth);
        reports.clear();
        // Without a fresh database the horizon of the pass before would still be layer 0. The
        // writer goes on reading the same object, as only its contents are replaced.
        db = MemorySoilDatabase{};
        db.add("component", {{"mukey", "mu1"}, {"cokey", "co8"}, {"compname", "Deep"}, {"comppct_r", "5"},
                             {"albedodry_r", "0.2"}});
        addHorizon(db, "co8", {"a", "A", depth, "40", "18", "2", "15", "10"});
        EXPECT_FALSE(write("Deep-5", "co8"));
        EXPECT_TRUE(reports.hasError("Bad Data", std::string("The depth ") + depth +
                                                     " of layer 0 (chorizon:hzdepb_r) is not from 0 to 10000 cm"));
        EXPECT_FALSE(fs::exists(fileOf("Deep-5")));
    }
    // A fragment volume out of range counts as none, with a note naming it.
    db = MemorySoilDatabase{};
    db.add("component", {{"mukey", "mu1"}, {"cokey", "co8"}, {"compname", "Stony"}, {"comppct_r", "5"},
                         {"albedodry_r", "0.2"}});
    addHorizon(db, "co8", {"a", "A", "10000", "40", "18", "2", "15", "10"});
    // One bad row does not spoil the other: 9e18 counts as 0 and 7 remains, which gives 7.000 in
    // the last column.
    db.add("chfrags", {{"chkey", "a"}, {"fragvol_r", "9e18"}});
    db.add("chfrags", {{"chkey", "a"}, {"fragvol_r", "7"}});
    writer.setSingleComponent(false);
    ASSERT_TRUE(write("Stony-5", "co8"));
    EXPECT_NE(writer.notes().find("Rock fragment volume 9e18 is not from 0 to 100 (chfrags:fragvol_r), assuming 0"),
              std::string::npos);
    // The upper limit itself is accepted: 10000 cm is written as 100000.000 mm, which just fills
    // the ten places of the column.
    EXPECT_NE(readText(fileOf("Stony-5")).find("100000.000     40.000     18.000      2.000     15.000      7.000\n"),
              std::string::npos);
}

TEST_F(WriterTest, NoHorizonsIsExplainedOnlyForASingleComponent) {
    EXPECT_FALSE(write("Water-0", "mu3"));
    EXPECT_TRUE(reports.hasError("Water-0", "No horizon information exists for soil."));
    reports.clear();
    // In a batch the writer stays silent about missing horizons and just returns false, leaving it
    // to the caller to record the item.
    writer.setSingleComponent(false);
    EXPECT_FALSE(write("Water-0", "mu3"));
    EXPECT_TRUE(reports.empty());
}

TEST_F(WriterTest, MoreThanTwentyLayersStopAtTwentyWithANote) {
    db.add("component", {{"mukey", "mu1"}, {"cokey", "co7"}, {"compname", "Layered"}, {"comppct_r", "5"},
                         {"albedodry_r", "0.2"}});
    std::vector<std::string> depths;
    // Of depths 10 to 240 cm the first 20 are kept, so the deepest line is 200 cm, written as
    // 2000.000, and 2100.000 must not appear.
    for (int i = 1; i <= 24; ++i) depths.push_back(std::to_string(i * 10));
    for (const std::string& d : depths) addHorizon(db, "co7", {"k", "B", d.c_str(), "40", "18", "2", "15", "10"});
    // This is the 25th horizon, so the writer has to read on past the twentieth layer to find the
    // restricting one.
    addHorizon(db, "co7", {"kr", "R", "300", "NULL", "NULL", "NULL", "NULL", "NULL"});
    writer.setSingleComponent(false);
    ASSERT_TRUE(write("Layered-5", "co7"));
    EXPECT_EQ(writer.layers().size(), 20u);
    EXPECT_NE(writer.notes().find("More than 20 layers in soil record, only the first 20 are used"), std::string::npos);
    const std::string text = readText(fileOf("Layered-5"));
    EXPECT_NE(text.find("' 20 0.2000"), std::string::npos);
    EXPECT_NE(text.find("  2000.000"), std::string::npos);
    EXPECT_EQ(text.find("  2100.000"), std::string::npos);
    EXPECT_NE(text.find("1 11 25.000000 0.0036\n"), std::string::npos) << "the bedrock below still counts";
}

TEST_F(WriterTest, NoCationExchangeCapacityWritesConductivityZero) {
    db.add("component", {{"mukey", "mu1"}, {"cokey", "co6"}, {"compname", "Sandy"}, {"comppct_r", "5"},
                         {"albedodry_r", "0.2"}});
    // The exchange capacity is 0, a value that is present but gives no usable conductivity. Only
    // that estimate becomes 0.0000, not inf; the other three are worked out as usual, and the file
    // is marked as incomplete.
    addHorizon(db, "co6", {"s", "A", "20", "35", "20", "3", "0", "8"});
    ASSERT_TRUE(write("Sandy-5", "co6"));
    const std::string text = readText(fileOf("Sandy-5"));
    EXPECT_NE(text.find("4264800.0000 0.0045 3.5060 0.0000\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_NE(text.find("# - some GLEBA database fields not populated"), std::string::npos);
    EXPECT_NE(writer.notes().find("effective conductivity set to 0"), std::string::npos);
}

TEST_F(WriterTest, TextsThatAreNotFolderNamesStayInsideTheSoilFolder) {
    // Slashes of both kinds become underscores while dots inside a name stay, so the component
    // turns into .._.._Clarion_55. A name that is just two dots would lead a folder up, so it
    // becomes a single underscore.
    ASSERT_TRUE(writer.writeSoilFile("../../Clarion/55", "..", "a/b\\c", "co1"));
    const fs::path expected = soils.path() / "_" / "a_b_c" / ".._.._Clarion_55.sol";
    EXPECT_TRUE(fs::is_regular_file(expected));
    for (const auto& entry : fs::recursive_directory_iterator(soils.path()))
        EXPECT_TRUE(entry.path().string().starts_with(soils.str())) << entry.path();
}

TEST_F(WriterTest, AnExistingFileIsReplacedOnlyAfterYes) {
    ASSERT_TRUE(write("Clarion-55", "co1"));
    // The text is swapped for one the writer would not produce, so a file left alone can be told
    // from one written again with the same contents.
    ASSERT_TRUE(trov::writeFileSafely(fileOf("Clarion-55"), "mine\n"));
    reports.answerYesNo(false);
    EXPECT_FALSE(write("Clarion-55", "co1"));
    EXPECT_EQ(readText(fileOf("Clarion-55")), "mine\n");
    reports.answerYesNo(true);
    EXPECT_TRUE(write("Clarion-55", "co1"));
    EXPECT_TRUE(readText(fileOf("Clarion-55")).starts_with("2006.2\n"));
}

TEST_F(WriterTest, WrittenFilesReadBackThroughTheEngine) {
    writer.setSingleComponent(false);
    ASSERT_TRUE(write("Clarion-55", "co1"));
    ASSERT_TRUE(write("Webster-30", "co2"));
    const soil clarion(fileOf("Clarion-55").string());
    EXPECT_EQ(clarion.getName(), "Clarion-55");
    EXPECT_EQ(clarion.getTexture(), "Loam");
    EXPECT_EQ(clarion.getLayerCount(), 2);
    EXPECT_FLOAT_EQ(clarion.getAlbedo(), 0.15f);
    // The engine counts layers from 1, unlike the writer's messages, and gives depths in mm: layer
    // 2 is the line that starts with 600.000.
    EXPECT_FLOAT_EQ(clarion.getLayerDepth(2), 600.0f);
    EXPECT_FLOAT_EQ(clarion.getLayerRock(1), 15.0f);
    EXPECT_TRUE(clarion.hasRestrictingLayer());
    // The last line, 255 0 0, is packed with its first number in the high byte: 255 * 65536 =
    // 16711680.
    EXPECT_EQ(clarion.getColor(), 255 * 65536);
    const soil webster(fileOf("Webster-30").string());
    EXPECT_EQ(webster.getName(), "Webster-30");
    EXPECT_EQ(webster.getLayerCount(), 1);
    EXPECT_FALSE(webster.hasRestrictingLayer());
    // The file holds four decimals, so the value read back is compared with 1.4941 and not with
    // the unrounded estimate.
    EXPECT_FLOAT_EQ(webster.getEffectiveConductivity(), 1.4941f);
}

}  // namespace
