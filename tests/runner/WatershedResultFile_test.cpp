// The watershed's JSON result from a summary written by hand, read by a
// watershed project in the runner's forms.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>
#include <sstream>

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/EngineVariant.h"
#include "engine/config/session/Session.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Reporter.h"
#include "runner/WatershedResultFile.h"
#include "support/TestSupport.h"

namespace {

// H1 is run with the watershed; H2 has no area; H3 is not run with it, yet the
// summary's table gives it a volume and masses like the others.
const char* const kWatershed =
    "Version = 99.1\nName = small\nUnits = Meters\n"
    "Channels {\n   C1 {\n      Head = (0,0)\n      Tail = (100,0)\n      Length = 100.000\n      Width = 2.000\n"
    "      Definition = \"NONE\"\n      Profile = {\n\t270.0000  2.0000\n\t2  100.0000\n\t0, 0.02 1, 0.02 \n      }\n"
    "      Outlet = true\n   }\n}\n"
    "Impoundments {\n   I1 {\n      Head = (0,0)\n      Tail = (10,10)\n      Definition = Pond\"A\\1\n   }\n}\n"
    "Hillslopes {\n"
    "   H1 {\n      File = \"one\"\n      Base = 100.000\n      Height = 50.000\n   }\n"
    "   H2 {\n      File = \"two\"\n      Base = 0\n      Height = 0\n   }\n"
    "   H3 {\n      File = \"three\"\n      Base = 20.000\n      Height = 10.000\n      OnWatershed = 0\n   }\n"
    "}\n";

// The runoff depths in mm do not agree with the project's own areas: H1's 44.96 m3 over 100 m by
// 50 m is about 9 mm, not 3.69, and H3's 1270 m3 over 200 m2 is 6350 mm, not 635. A test can
// therefore tell whether a depth in the result came from this column or from volume and area.
const char* const kSummary =
    "  10 YEAR AVERAGE ANNUAL VALUES FOR WATERSHED\n\n"
    " Hillslopes   Runoff     Runoff   Soil loss  Deposition   Sediment\n"
    "  (number)    (m^3)       (mm)      (kg)        (kg)        (kg)\n"
    "   H1  1       44.96     3.69    8958.44       0.00    8958.38\n"
    "   H2  2       10.00     1.00      50.00       0.00      40.00\n"
    "   H3  3     1270.00   635.00   77402.00       0.00   70000.00\n\n"
    " Channels and Impoundments\n"
    "   Element   Number   Discharge volume   Sediment yield\n"
    "                         (m^3)            (tonne)\n"
    "   ------------------------------------------\n\n"
    "   Impoundment   1          10.00         0.5000\n"
    "   Channel   1         567.37        56.7069\n\n"
    "   The average annual precipitation produced 876.05 mm over the watershed.\n\n"
    "   Total contributing area to outlet                  = 3.116 ha\n"
    "   Avg. Ann. Precipitation volume in contributing area = 27299.96 m^3/yr\n"
    "   Avg. Ann. irrigation volume in contributing area    = 0.00 m^3/yr\n"
    "   Avg. Ann. water discharge from outlet               = 567.37 m^3/yr\n"
    "   Avg. Ann. sediment discharge from outlet            = 56.7069 tonne/yr\n"
    "   Avg. Ann. Sed. delivery per unit area of watershed  = 18.1971 t/ha/yr\n"
    "   Sediment Delivery Ratio for Watershed               = 0.6564\n";

// Builds a watershed project from the two texts above, as the runner reads it, with the average
// values already filled in. Member order counts: the temporary folder must exist before the
// variant scope that is given its path, and both stand before SetUp reads the project.
class WatershedResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::writeText(work / "small.prw", kWatershed);
        testing_support::writeText(work / "runs/keep.txt", "");
        testing_support::writeText(work / "loss.txt", kSummary);
        // The global takes over ownership from the smart pointer, so TearDown has to delete it. It
        // is set before the project is read and stays until the project is gone.
        gDatabaseManager = DatabaseManager::createDefinitionDatabases().release();
        // The runner's reading notes the missing hillslope projects on standard output.
        testing::internal::CaptureStdout();
        net = std::make_unique<ProjectNet>((work / "small.prw").string());
        // Ends the capture begun before the reading and drops its text. GoogleTest allows one
        // capture of standard output at a time, so each start needs this matching end.
        testing::internal::GetCapturedStdout();
        // The summary's impoundment row carries the number 1, so the project's impoundment gets
        // that number before the summary is read.
        net->impoundments().front()->setDisplayNumber(1);
        net->readWatershedSummary((work / "loss.txt").string());
    }
    // Takes down in the reverse order of SetUp: first the project, then the databases it was read
    // with. The null keeps a deleted pointer from reaching the next test.
    void TearDown() override {
        net.reset();
        delete gDatabaseManager;
        gDatabaseManager = nullptr;
    }

    trov::RecordingReporter rec;
    testing_support::TempDir work;
    EngineVariantScope forms{EngineVariant::Runner, work.str()};
    std::unique_ptr<ProjectNet> net;
};

}  // namespace

TEST_F(WatershedResultTest, ValuesInEnglishUnitsAndZeroForWhatHasNoArea) {
    // Drops whatever was reported while the project was read, so the error checked below can only
    // come from writing the result.
    rec.clear();
    std::ostringstream out;
    writeWatershedResultFile(out, *net);
    const std::string text = out.str();
    // JSON has no notation for these values, and dividing by H2's area of 0 would print one of
    // them. The search covers the whole text, so names used in the project must not contain these
    // letters either.
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_TRUE(rec.hasError("Result file", "The area of hillslope H2 is 0"));

    rapidjson::Document d;
    d.Parse(text.c_str());
    // Stops here on a parse error, because the lookups below need a valid object.
    ASSERT_FALSE(d.HasParseError()) << text;
    const rapidjson::Value& r = d["RESULTS"];
    // Holds references into the parsed document, so the document must outlive the table and stay
    // unchanged while the table is in use.
    struct Expected {
        const rapidjson::Value& object;
        const char* key;
        double value;
    };
    const rapidjson::Value& h1 = r["HILLSLOPES"][0];
    const rapidjson::Value& h2 = r["HILLSLOPES"][1];
    const rapidjson::Value& h3 = r["HILLSLOPES"][2];
    // Depths come from volume and area: H1's 44.96 m3 over 5000 m2 is 8.99 mm, or 0.35 in, and
    // H3's 1270 m3 over 200 m2 is 6.35 m, or 250 in. Masses per acre use the unrounded area: H3's
    // 85.32 tons over 0.04942 acres give 1726.45, while the rounded 0.05 would give about 1706.
    const Expected cases[] = {
        {r, "AREA_AC", 7.70},
        {r, "DISCHARGE_FT3", 20036.5},
        {r, "SEDIMENT_YLD_TON", 62.51},
        {r, "SEDIMENT_UNIT_TONACYR", 8.12},
        {r, "DEL_RATIO", 0.6564},
        {r, "PRECIP_FT3", 964090.6},
        {r, "PRECIP_IN", 34.5},
        {r, "DISCHARGE_IN", 0.7},
        {r["CHANNELS"][0], "LENGTH_FT", 328.1},
        {r["CHANNELS"][0], "WIDTH_FT", 6.6},
        {r["CHANNELS"][0], "DISCHARGE_FT3", 20036.5},
        {r["CHANNELS"][0], "SED_YIELD_TON", 62.51},
        {r["IMPOUNDMENTS"][0], "DISCHARGE_FT3", 353.1},
        {r["IMPOUNDMENTS"][0], "SED_YIELD_TON", 0.55},
        // 50 m by 100 m: 1.24 acres.
        {h1, "LENGTH_FT", 164.0},
        {h1, "WIDTH_FT", 328.1},
        {h1, "AREA_AC", 1.24},
        {h1, "RUNOFF_FT3", 1587.75},
        {h1, "RUNOFF_IN", 0.35},
        {h1, "SOIL_LOSS_TON", 9.87},
        {h1, "SOIL_LOSS_TONAC", 7.99},
        {h1, "SED_YIELD_TON", 9.87},
        {h1, "SED_YIELD_TONAC", 7.99},
        // No area: the totals stand, the values per area are 0.
        {h2, "AREA_AC", 0},
        {h2, "SOIL_LOSS_TON", 0.06},
        {h2, "RUNOFF_IN", 0},
        {h2, "SOIL_LOSS_TONAC", 0},
        {h2, "SED_YIELD_TONAC", 0},
        // Not run with the watershed, 10 m by 20 m: 1270 m3, 77,402 kg and 70,000 kg.
        {h3, "RUNOFF_FT3", 44849.70},
        {h3, "RUNOFF_IN", 250.00},
        {h3, "SOIL_LOSS_TON", 85.32},
        {h3, "SOIL_LOSS_TONAC", 1726.45},
        {h3, "SED_YIELD_TON", 77.16},
        {h3, "SED_YIELD_TONAC", 1561.35},
    };
    for (const Expected& e : cases) {
        // Checked first, since looking up a missing member is an assertion failure inside
        // RapidJSON and would not name the key.
        ASSERT_TRUE(e.object.HasMember(e.key)) << e.key;
        // With so small a tolerance the writer's rounding is tested too: 3.116 ha is about 7.6997
        // acres, and only a written 7.70 passes.
        EXPECT_NEAR(e.object[e.key].GetDouble(), e.value, 1e-9) << e.key;
    }
    // A hillslope that is not run with the watershed keeps its place and its number in the list.
    EXPECT_EQ(h3["ID"].GetInt(), 3);
    EXPECT_EQ(r["CHANNELS"][0]["ID"].GetInt(), 1);
    // The impoundment's name as its record gives it, or its definition key, escaped for JSON.
    EXPECT_STREQ(r["IMPOUNDMENTS"][0]["NAME"].GetString(), "Pond\"A\\1");
}

TEST_F(WatershedResultTest, EmptyListsKeepTheirBrackets) {
    // The project has none of the three sections, so each list of the result is empty. No summary
    // is read for it either, which leaves its contributing area at 0.
    testing_support::writeText(work / "bare.prw", "Version = 99.1\nName = bare\nUnits = Meters\n");
    const ProjectNet bare((work / "bare.prw").string());
    std::ostringstream out;
    writeWatershedResultFile(out, bare);
    EXPECT_TRUE(rec.hasError("Result file", "The contributing area of the watershed is 0"));
    // Compared as text, because a parser would not notice a changed layout. The last list has no
    // comma after its bracket, and the two braces close the results and the whole object.
    EXPECT_NE(out.str().find("  \"CHANNELS\" : [\n  ],\n  \"IMPOUNDMENTS\" : [\n  ],\n  \"HILLSLOPES\" : [\n  ]\n}\n}\n"),
              std::string::npos)
        << out.str();
}
