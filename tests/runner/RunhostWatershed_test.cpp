// runhost on the sample watershed against the model stand-in: the hillslope
// runs, the watershed run and the JSON result read back.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <filesystem>

#include "runner/RunnerTestSupport.h"

using namespace runner_test;

namespace {

rapidjson::Document parsed(const std::string& text) {
    rapidjson::Document d;
    d.Parse(text.c_str());
    return d;
}

double number(const rapidjson::Value& object, const char* key) {
    EXPECT_TRUE(object.HasMember(key)) << key;
    return object.HasMember(key) && object[key].IsNumber() ? object[key].GetDouble() : -1.0;
}

}  // namespace

TEST(RunhostWatershed, RunsTheSampleWatershedAndAnswersInJson) {
    FlatWork work = fernhallCreek();
    const Outcome out = work.runSample();
    ASSERT_EQ(out.exitCode, 0) << out.console;
    // The channel input lists the upper channel first: it drains into the outlet channel.
    EXPECT_TRUE(out.inOrder({"Initialization is ok\n", "TROV Model: >>>trov_2024<<<\n", "Watershed project opened OK\n",
                             "Channels and impoundments in network: 3, Not visited: 3, Visited: 0\n", "2 ID matched\n",
                             "1 ID matched\n",
                             "In creating channel management...Could not find id 4, assuming this is an impoundment\n",
                             "Run complete\n", "Finished\n"}))
        << out.console;
    EXPECT_FALSE(out.has("Message: Could not"));

    const rapidjson::Document d = parsed(work.read("result.txt"));
    ASSERT_FALSE(d.HasParseError()) << work.read("result.txt");
    ASSERT_TRUE(d.HasMember("RESULTS"));
    const rapidjson::Value& r = d["RESULTS"];
    for (const char* key : {"AREA_AC", "DISCHARGE_FT3", "SEDIMENT_YLD_TON", "PRECIP_FT3", "PRECIP_IN", "DISCHARGE_IN"})
        EXPECT_GT(number(r, key), 0.0) << key;
    EXPECT_GT(number(r, "DEL_RATIO"), 0.0);
    EXPECT_LE(number(r, "DEL_RATIO"), 1.0);

    ASSERT_TRUE(r["CHANNELS"].IsArray());
    ASSERT_EQ(r["CHANNELS"].Size(), 2u);
    const rapidjson::Value& outlet = r["CHANNELS"][0];
    EXPECT_EQ(outlet["ID"].GetInt(), 1);
    // C1: 200 m long and 2 m wide; the outlet's water and sediment are its own.
    EXPECT_NEAR(number(outlet, "LENGTH_FT"), 200 * 3.28084, 0.1);
    EXPECT_NEAR(number(outlet, "WIDTH_FT"), 2 * 3.28084, 0.1);
    EXPECT_NEAR(number(outlet, "DISCHARGE_FT3"), number(r, "DISCHARGE_FT3"), 0.1);
    EXPECT_NEAR(number(outlet, "SED_YIELD_TON"), number(r, "SEDIMENT_YLD_TON"), 0.01);

    ASSERT_EQ(r["IMPOUNDMENTS"].Size(), 1u);
    EXPECT_EQ(r["IMPOUNDMENTS"][0]["ID"].GetInt(), 1);
    EXPECT_STREQ(r["IMPOUNDMENTS"][0]["NAME"].GetString(), "Farm pond, circular riser and barrel");

    ASSERT_EQ(r["HILLSLOPES"].Size(), 3u);
    double area = 0;
    for (rapidjson::SizeType i = 0; i < 3; ++i) {
        const rapidjson::Value& h = r["HILLSLOPES"][i];
        EXPECT_EQ(h["ID"].GetInt(), static_cast<int>(i) + 1);
        area += number(h, "AREA_AC");
        EXPECT_NEAR(number(h, "AREA_AC"), number(h, "LENGTH_FT") * number(h, "WIDTH_FT") / 43560, 0.01);
        EXPECT_GT(number(h, "SOIL_LOSS_TON"), 0.0);
    }
    // H1 lies along the 200 m outlet channel, 60.96 m down the slope.
    EXPECT_NEAR(number(r["HILLSLOPES"][0], "LENGTH_FT"), 200.0, 0.1);
    EXPECT_NEAR(number(r["HILLSLOPES"][0], "WIDTH_FT"), 656.2, 0.1);
    // The contributing area is the hillslopes' area.
    EXPECT_NEAR(number(r, "AREA_AC"), area, 0.05);

    // Every file stays in the working directory: the hillslope projects beside
    // the watershed, their runs' outputs under the elements' names in the runs folder.
    for (const char* name : {"uniform-corn-soybean_H1", "convex-wheat-fallow_H2", "concave-hay_H3", "runs/H1_pass.txt",
                             "runs/H3_out.txt", "runs/H2_slp.txt", "runs/pw0.str", "runs/pwa0.run", "runs/pwa0.err",
                             "runs/runhostbat.bat", "output/loss_pw0.txt"})
        EXPECT_TRUE(work.exists(name)) << name;
    EXPECT_FALSE(work.exists("watersheds"));
    EXPECT_FALSE(work.exists("runs/trovbat.bat"));
    EXPECT_FALSE(work.exists("runs/run_errors"));
}

TEST(RunhostWatershed, HillslopesThatDoNotRunWithTheWatershedAreStillListed) {
    FlatWork work = fernhallCreek();
    std::string text = work.read("fernhall-creek.prw");
    for (std::size_t at; (at = text.find("OnWatershed = 1")) != std::string::npos;) text.replace(at, 15, "OnWatershed = 0");
    testing_support::writeText(work.path("off.prw"), text);
    const Outcome out = work.run(work.path("off.prw"));
    ASSERT_EQ(out.exitCode, 0) << out.console;
    EXPECT_FALSE(work.exists("runs/p0.run"));
    const std::string answers = work.read("runs/pwa0.run");
    for (const char* pass : {"H1_pass.txt\n", "H2_pass.txt\n", "H3_pass.txt\n"})
        EXPECT_NE(answers.find(pass), std::string::npos) << pass;
    // Nothing reached the outlet: the values per area are 0, and said to be, never inf or nan.
    EXPECT_TRUE(out.has("Message: Result file\n   The contributing area of the watershed is 0")) << out.console;
    const std::string result = work.read("result.txt");
    EXPECT_FALSE(parsed(result).HasParseError()) << result;
    EXPECT_EQ(result.find("nan"), std::string::npos);
    EXPECT_EQ(result.find("inf"), std::string::npos);
}

// Hillslopes off the watershed still get the summary's volume and masses, as
// the ones it ran do; their pass files here are those an earlier run left.
TEST(RunhostWatershed, HillslopesOffTheWatershedAnswerTheSummarysVolumeAndMasses) {
    FlatWork work = fernhallCreek();
    ASSERT_EQ(work.runSample().exitCode, 0);
    std::string text = work.read("fernhall-creek.prw");
    for (std::size_t at; (at = text.find("OnWatershed = 1")) != std::string::npos;)
        text.replace(at, 15, "OnWatershed = 0");
    testing_support::writeText(work.path("off.prw"), text);
    const Outcome out = work.run(work.path("off.prw"));
    ASSERT_EQ(out.exitCode, 0) << out.console;

    const rapidjson::Document d = parsed(work.read("result.txt"));
    ASSERT_FALSE(d.HasParseError()) << work.read("result.txt");
    const rapidjson::Value& hills = d["RESULTS"]["HILLSLOPES"];
    ASSERT_EQ(hills.Size(), 3u);
    // "   H1  1   runoff (m^3)  runoff (mm)  soil loss (kg)  deposition (kg)  sediment (kg)"
    const std::string summary = work.read("output/loss_pw0.txt");
    for (rapidjson::SizeType i = 0; i < 3; ++i) {
        const std::string tag = "   H" + std::to_string(i + 1) + "  ";
        const std::size_t at = summary.find(tag);
        ASSERT_NE(at, std::string::npos) << summary;
        int id = 0;
        double m3 = 0, mm = 0, kg = 0, deposited = 0, sediment = 0;
        ASSERT_EQ(std::sscanf(summary.c_str() + at + tag.size(), "%d %lf %lf %lf %lf %lf", &id, &m3, &mm, &kg,
                              &deposited, &sediment),
                  6);
        ASSERT_GT(kg, 0.0) << tag;
        const rapidjson::Value& h = hills[i];
        EXPECT_NEAR(number(h, "RUNOFF_FT3"), m3 / 0.0283168, 0.01) << tag;
        EXPECT_NEAR(number(h, "SOIL_LOSS_TON"), kg * 2.2046 / 2000, 0.01) << tag;
        EXPECT_NEAR(number(h, "SED_YIELD_TON"), sediment * 2.2046 / 2000, 0.01) << tag;
    }
}

TEST(RunhostWatershed, FailuresEndTheRoadWithoutAResult) {
    // The first hillslope's inline project, to be replaced by a file that is not there.
    const std::string sample = testing_support::readText(kSampleData + "/projects/fernhall-creek.prw");
    const std::size_t h1 = sample.find("File = \"uniform-corn-soybean_H1\"");
    const std::string inlineH1 = sample.substr(h1, sample.find("      Head = (300.000,300.000)", h1) - h1);
    struct Case {
        std::string name;
        std::string from, to;  // a change of the watershed file; none: no watershed file at all
        std::vector<std::string> environment;
        std::vector<std::string> expected;
        std::vector<std::string> files;  // left for a look
    };
    const std::vector<Case> cases{
        {"missing watershed", "", "", {}, {"Could not open "}, {}},
        {"hillslope gives no pass file",
         "",
         "",
         {"TROV_STANDIN_FAIL=nooutput"},
         {"Message: Hillslope run failed\n   uniform-corn-soybean_H1 0\n", "Could not run\n"},
         {"runs/run_errors/p0.slp", "runs/run_errors/p0.cli", "runs/run_errors/p0.man", "runs/run_errors/p0.sol",
          "runs/run_errors/p0.run"}},
        {"missing hillslope project",
         inlineH1,
         "File = \"nowhere.prj\"\n",
         {},
         {"Could not file: ", " - *.prj - ", "/nowhere.prj\n", "Hillslope2 error: ", "Message: Hillslope run failed\n",
          "Could not run\n"},
         {}},
        {"hillslope model outside the model folder",
         "SmallEventByPass = 1\n",
         "SmallEventByPass = 1\n   Model = /bin/true\n",
         {},
         {"Message: Could not run\n", "Could not run\n"},
         {}},
        {"network with a loop",
         "   I1 (0, 0, H3,   0, 0, 0,   0, 0, 0)\n",
         "   I1 (0, 0, H3,   C1, 0, 0,   0, 0, 0)\n",
         {},
         {"Message: Can not run simulation\n", " drains into ", "Could not run\n"},
         {}},
        {"missing climate",
         "File = \"fernhall_ridge_in.cli\"\n}\nSize",
         "File = \"elsewhere.cli\"\n}\nSize",
         {},
         {" - *.cli - ", "Message: Missing Climate file:\n", "Could not open "},
         {}},
    };
    for (const Case& c : cases) {
        FlatWork work = fernhallCreek();
        const bool changed = !c.from.empty() || !c.environment.empty();
        const std::string project =
            !c.from.empty() ? work.variant("changed.prw", c.from, c.to) : changed ? work.project() : work.path("nowhere.prw");
        const Outcome out = work.run(project, {"0"}, c.environment);
        EXPECT_NE(out.exitCode, 0) << c.name;
        EXPECT_TRUE(out.has("Finished\n")) << c.name;
        EXPECT_FALSE(out.has("Run complete")) << c.name;
        EXPECT_TRUE(out.inOrder(c.expected)) << c.name << "\n" << out.console;
        EXPECT_FALSE(work.exists("result.txt")) << c.name;
        for (const std::string& f : c.files) EXPECT_TRUE(work.exists(f)) << c.name << ": " << f;
    }
}

TEST(RunhostWatershed, AResultFileThatCannotBeWrittenFailsTheRun) {
    FlatWork work = fernhallCreek();
    testing_support::writeText(work.path("result.txt"), "{}\n");
    const Outcome out = work.runSample({"0"}, {"TROV_SAFE_WRITE_FAULT=sync:result.txt"});
    EXPECT_EQ(out.exitCode, 1) << out.console;
    EXPECT_TRUE(out.inOrder({"Run complete\n", "Message: Could not write file\n   Could not sync " +
                                                   work.path("result.txt") + ": Input/output error 0\n",
                             "Finished\n"}))
        << out.console;
    EXPECT_FALSE(work.exists("result.txt"));
    EXPECT_TRUE(temporariesIn(work.path()).empty());
}

// A channel numbered above the configured maximum would be left out of every
// input: the run stops before any hillslope runs, naming it.
TEST(RunhostWatershed, AChannelNumberedAboveTheConfiguredMaximumStopsTheRun) {
    FlatWork work = fernhallCreek();
    std::string text = work.read("fernhall-creek.prw");
    for (std::size_t at; (at = text.find("C2")) != std::string::npos;) text.replace(at, 2, "C5");
    testing_support::writeText(work.path("high.prw"), text);
    testing_support::writeText(work.path("trovdesk/few.pro"), "maxChannels = 3\n");
    testing_support::writeText(work.path("trovdesk/trovdesk.cfg"),
                               work.read("trovdesk/trovdesk.cfg") + "profile = few.pro\n");
    const Outcome out = work.run(work.path("high.prw"));
    EXPECT_EQ(out.exitCode, 1) << out.console;
    EXPECT_TRUE(out.inOrder({"Watershed project opened OK\n", "Message: Can not run simulation\n",
                             "These channels are numbered above 3, the largest channel number of the configuration "
                             "(maxChannels), and would be left out of the run: C5",
                             "Could not run\n", "Finished\n"}))
        << out.console;
    EXPECT_FALSE(out.has("Run complete"));
    EXPECT_FALSE(work.exists("result.txt"));
    EXPECT_FALSE(work.exists("runs/H1_pass.txt"));
    EXPECT_FALSE(work.exists("runs/pw0.chn"));
}

// A hillslope named by its ".prj" is copied beside the watershed; a copy that
// cannot be written stops the run before anything runs.
TEST(RunhostWatershed, AHillslopeCopyThatCannotBeWrittenStopsTheRun) {
    FlatWork work = fernhallCreek();
    fs::copy_file(kSampleData + "/projects/uniform-corn-soybean.prj", work.path("uniform-corn-soybean.prj"));
    fs::copy_file(kSampleData + "/slopes/uniform.slp", work.path("uniform.slp"));
    const std::string sample = work.read("fernhall-creek.prw");
    const std::size_t h1 = sample.find("File = \"uniform-corn-soybean_H1\"");
    const std::string inlineH1 = sample.substr(h1, sample.find("      Head = (300.000,300.000)", h1) - h1);
    const std::string older = work.variant("older.prw", inlineH1, "File = \"uniform-corn-soybean.prj\"\n");
    const std::string copy = work.path("uniform-corn-soybean_H1");
    // The copy is written while the file is read (a write fails at once, a rename at the end of the block).
    for (const char* step : {"write", "rename"}) {
        const Outcome out =
            work.run(older, {"0"}, {std::string("TROV_SAFE_WRITE_FAULT=") + step + ":uniform-corn-soybean_H1"});
        EXPECT_EQ(out.exitCode, 1) << step << "\n" << out.console;
        EXPECT_TRUE(out.inOrder({"Could not save: " + copy + "\n", "Could not open " + older, "Finished\n"}))
            << step << "\n" << out.console;
        EXPECT_FALSE(out.has("Run complete")) << step;
        EXPECT_FALSE(work.exists("result.txt")) << step;
        EXPECT_FALSE(work.exists("runs/H1_pass.txt")) << step;
    }
    // Written, it runs.
    const Outcome out = work.run(older);
    EXPECT_EQ(out.exitCode, 0) << out.console;
    EXPECT_TRUE(work.exists("uniform-corn-soybean_H1"));
    EXPECT_TRUE(work.exists("result.txt"));
}

// Two hillslopes on one rotation that holds rows the management file cannot
// carry: the run tells them once, not once a hillslope.
TEST(RunhostWatershed, ASharedRotationsNoteIsToldOnce) {
    FlatWork work("fernhall-creek.prw",
                  {"climates/pluvex/fernhall_ridge_in.cli", "soils/harrowfield_silt_loam.sol",
                   "soils/old_quarry_clay_loam.sol", "soils/brackenmoor_sandy_loam.sol",
                   "managements/corn-soybean-contour.rot", editorRotation("alfalfa-hay-grazing.rot"),
                   "managements/brome-pasture.rot"});
    const std::string project =
        work.variant("shared.prw", "File = \"wheat-fallow-residue.rot\"", "File = \"alfalfa-hay-grazing.rot\"");
    const Outcome out = work.run(project);
    ASSERT_EQ(out.exitCode, 0) << out.console;
    const std::string note = "These operations of Alfalfa hay, three years, grazed in the fall are not simulated:";
    const std::size_t first = out.console.find(note);
    ASSERT_NE(first, std::string::npos) << out.console;
    EXPECT_EQ(out.console.find(note, first + 1), std::string::npos) << out.console;
}
