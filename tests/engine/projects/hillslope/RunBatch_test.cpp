/*
 * Checks what is written before a model run starts and that a run which cannot be prepared is
 * refused with one clear report. Two ways to start are covered: the direct batch line for the
 * model, and the hand-off to a runner, which gets a project file of its own. The tests work on the
 * installed sample session, bring up the configuration next, and only then load a project.
 * Failures are provoked by removing inputs, by injected save faults and by altered rotations, then
 * read from the recorder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/session/Configuration.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"
#include "support/SaveFault.h"

namespace fs = std::filesystem;

using RunBatch = database_test::SampleSessionTest;

TEST_F(RunBatch, ModelLineQuotesEveryPathAndAFailedWriteIsAFailedStart) {
    ASSERT_EQ(start(), 1);
    // The global configuration, which gives the model's file name below, is set up here, after the
    // session has started.
    ASSERT_TRUE(initConfiguration());
    trov::RecordingReporter rec;
    project p(install + "/data/projects/uniform-corn-soybean.prj");
    const std::string batch = install + "/runs/trovbat.bat";
    ASSERT_TRUE(p.writeRunBatch(batch, std::nullopt));
    const std::string n = std::to_string(p.serialNumber());
    // The program is named with its full path, the answer and error files by bare name, so the
    // line works only when started in the runs folder.
    EXPECT_EQ(testing_support::readText(batch),
              "'" + install + "/trov/" + gConfiguration->getModelExeName() + "' < 'p" + n + ".run' > 'p" + n + ".err'\n");
    // The second form leaves out the redirection to the error file and is otherwise a start of the
    // same run.
    ASSERT_TRUE(p.writeRunBatchNoErr(batch, std::nullopt));
    EXPECT_EQ(testing_support::readText(batch).find(".err"), std::string::npos);

    // A stale batch file must not be run as if it were this run's.
    EXPECT_FALSE(p.writeRunBatch(install + "/no/such/trovbat.bat", std::nullopt));
    EXPECT_TRUE(rec.hasError("Could not setup inoput files", "Could not create trovbat"));
}

TEST_F(RunBatch, RunnerHandOffWritesTheRunnerProjectAndLine) {
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    project p(install + "/data/projects/concave-three-soils.prj");
    const std::string batch = install + "/runs/trovbat.bat";
    ASSERT_TRUE(p.writeRunnerBatch(batch, true));
    const std::string n = std::to_string(p.serialNumber());
    // The runner's line names the project, the output file and the model, and ends with the
    // project's run number.
    EXPECT_EQ(testing_support::readText(batch), "'../trov/runhost' '" + install + "' '" + install +
                                                    "/runs/_trov.prj' '" + install +
                                                    "/output/trovout.txt' '../trov/trov_2024' 1 10 1 0 " + n + "\n");
    const std::string runner = testing_support::readText(install + "/runs/_trov.prj");
    EXPECT_NE(runner.find("Version = 98.6\n"), std::string::npos);
    // In the runner's project the files have full paths, where a saved project names them relative
    // to their data folders.
    EXPECT_NE(runner.find("   File = \"" + install + "/data/slopes/concave.slp\"\n"), std::string::npos);
    // The rotation comes from the runs folder, so the runner works on a copy made for the run and
    // not on the user's file.
    EXPECT_NE(runner.find("      File = \"" + install + "/runs/2_FLDOP.rot\"\n"), std::string::npos);
    // With calibration asked for, the years are those of the configuration and not those of the
    // project.
    EXPECT_NE(runner.find("   SimulationYears = " + std::to_string(gConfiguration->getCalYears()) + "\n"),
              std::string::npos);
    // Without calibration the project's own years go to the runner.
    ASSERT_TRUE(p.writeRunnerBatch(batch, false));
    EXPECT_NE(testing_support::readText(install + "/runs/_trov.prj").find("   SimulationYears = 6\n"),
              std::string::npos);
}

TEST_F(RunBatch, PreparationFailsWhenAnInputCannotBeMade) {
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    trov::RecordingReporter rec;
    project p(install + "/data/projects/uniform-corn-soybean.prj");
    // This first preparation succeeds, so the run's input files exist; the second one below has to
    // clear them away.
    ASSERT_TRUE(p.prepareRun());
    const std::string oldClimate = p.runClimateFileName(true);
    ASSERT_TRUE(fs::exists(oldClimate));
    // Without its climate the run stops, and no input of the earlier run is left to be used.
    const std::string climate = install + "/data/climates/pluvex/fernhall_ridge_in.cli";
    fs::remove(climate);
    rec.clear();
    EXPECT_FALSE(p.prepareRun());
    // The box names the file the user must mend, not the run's copy of it.
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].text, "Could not find the climate file " + climate);
    EXPECT_FALSE(fs::exists(oldClimate));
    EXPECT_FALSE(fs::exists(p.runFileName(true)));
}

TEST_F(RunBatch, ProfilesBeyondTheSlopeInputAreRefused) {
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    trov::RecordingReporter rec;
    std::string soils;
    // 31 soil sections of 1 m over one management of 31 m give 31 rows, one more than a run takes.
    // The project still loads and its table is built; only the preparation refuses it.
    for (int i = 0; i < 31; ++i)
        soils += "   s" + std::to_string(i) + " {\n      Distance = 1.000\n      File = \"harrowfield_silt_loam.sol\"\n   }\n";
    const std::string path = install + "/data/projects/many.prj";
    testing_support::writeText(path, "Landuse = 1\nLength = 31\nProfile {\n File = \"uniform.slp\"\n}\nClimate {\n"
                                     " File = \"fernhall_ridge_in.cli\"\n}\nSoil {\n" + soils +
                                     "}\nManagement {\n m {\n Distance = 31\n File = \"corn-soybean-contour.rot\"\n }\n}\n");
    project p(path);
    ASSERT_TRUE(p.isValid());
    EXPECT_EQ(p.buildOfeTable(), 31);
    EXPECT_FALSE(p.prepareRun());
    EXPECT_TRUE(rec.hasError("Could not setup input files", "a run takes at most 30"));
}

namespace {

// The sample project with its profile held in the file, steepness as given.
std::string inlineProject(const std::string& install, const char* steepness) {
    std::string text = testing_support::readText(install + "/data/projects/uniform-corn-soybean.prj");
    const std::string entry = "   File = \"uniform.slp\"\n";
    // The same steepness stands at both ends, 0 and 1, of a slope 60.96 m long. The search text
    // must match the sample's line exactly, blanks included, since the result of find goes to
    // replace unchecked.
    text.replace(text.find(entry), entry.size(),
                 std::string("   Data {\n\t180.0000  30.4800\n\t2  60.9600\n\t0, ") + steepness + " 1, " + steepness +
                     " \n   }\n");
    return text;
}

}  // namespace

// A hand-off whose files are not all written starts nothing: the runner would
// run an older "_trov.prj", or another project's profile.
TEST_F(RunBatch, AHandOffThatCannotWriteItsFilesStopsAndSaysSo) {
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    const std::string path = install + "/data/projects/held.prj";
    testing_support::writeText(path, inlineProject(install, "0.0437"));
    const std::string batch = install + "/runs/trovbat.bat";
    const std::string runner = install + "/runs/_trov.prj";
    // Each file of the hand-off fails once while the other could be written. The project is loaded
    // anew each round, so nothing carries over from the round before.
    for (const char* name : {"_trov.prj", "_trov.slp"}) {
        trov::RecordingReporter rec;
        project p(path);
        ASSERT_TRUE(p.isValid());
        // Known old contents stand in both places, so any later change to them shows that the
        // failed hand-off still wrote something.
        testing_support::writeText(runner, "an older hand-off\n");
        testing_support::writeText(batch, "an older batch\n");
        {
            // The fault lasts only for this block. The texts written at the start of the next
            // round have to get through.
            const testing_support::ScopedSaveFault fault("rename", name);
            EXPECT_FALSE(p.writeRunnerBatch(batch, false)) << name;
        }
        ASSERT_EQ(rec.errors().size(), 1u) << name;
        EXPECT_EQ(rec.errors()[0].caption, "Could not setup input files");
        // rfind from position 0 asks for a text that begins this way; what follows the file name
        // is left open.
        EXPECT_EQ(rec.errors()[0].text.rfind("Could not write " + install + "/runs/" + name, 0), 0u)
            << rec.errors()[0].text;
        // This holds for a failing "_trov.slp" too, so the runner's project may be replaced only
        // once its slope file is in place.
        EXPECT_EQ(testing_support::readText(runner), "an older hand-off\n") << name;
        EXPECT_EQ(testing_support::readText(batch), "an older batch\n") << name;
    }
}

// A yearly-section fault is told by the box that names it, and by no other.
TEST_F(RunBatch, AManagementFaultIsToldOnce) {
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    const std::string managements = install + "/data/managements/";
    std::string rotation = testing_support::readText(managements + "corn-soybean-contour.rot");
    const std::string last = "ContourDef.CONT2_10\t{}\n";
    // rfind takes the last contour line, and its length is added so that the new operation goes
    // behind it and not into it. The 101 in the third column is what makes the rotation too long.
    rotation.insert(rotation.rfind(last) + last.size(), "4  25  101  1 Tillage\tOpCropDef.DISK_TAND\t{0.100000, 2}\n");
    testing_support::writeText(managements + "long.rot", rotation);
    const std::string sample = testing_support::readText(install + "/data/projects/uniform-corn-soybean.prj");
    std::string text = sample;
    // 24 is the length of "corn-soybean-contour.rot"; the 18 below is that of
    // "IniCropDef.CORNRES".
    text.replace(text.find("corn-soybean-contour.rot"), 24, "long.rot");
    testing_support::writeText(install + "/data/projects/long.prj", text);
    std::string unknown = testing_support::readText(managements + "corn-soybean-contour.rot");
    // The rotation keeps its form and can still be loaded; only the record it names is not in the
    // databases, which is noticed when the run is prepared.
    unknown.replace(unknown.find("IniCropDef.CORNRES"), 18, "IniCropDef.NO_SUCH");
    testing_support::writeText(managements + "unknown.rot", unknown);
    text = sample;
    text.replace(text.find("corn-soybean-contour.rot"), 24, "unknown.rot");
    testing_support::writeText(install + "/data/projects/unknown.prj", text);

    struct Case {
        const char* name;
        std::string project;
        // Runs after the project is loaded and just before it is prepared, so an obstacle made
        // here cannot disturb the loading.
        std::function<void()> arrange;
        const char* caption;
        std::string textPart;
    };
    const std::string output = install + "/output/";
    const Case cases[] = {
        {"rotation too long", install + "/data/projects/long.prj", [] {}, "Error in rotation",
         "Too many years in rotation"},
        // Records the databases do not hold are told by nothing else.
        {"unknown plant", install + "/data/projects/unknown.prj", [] {}, "Could not run",
         "Check managements for unknown plants"},
        // Last: the listing's obstacle stays.
        {"listing not written", install + "/data/projects/uniform-corn-soybean.prj",
         [&] {
             testing_support::writeText(output + "debug.txt", "");
             // A folder with the listing's name is in the way, so the file cannot be opened for
             // writing.
             fs::create_directories(output + "cropnumbers.txt");
         },
         "Could not open file for writing", output + "cropnumbers.txt"},
    };
    for (const Case& c : cases) {
        trov::RecordingReporter rec;
        project p(c.project);
        ASSERT_TRUE(p.isValid()) << c.name;
        // Reports from loading are dropped, so the count below is that of the preparation alone.
        rec.clear();
        c.arrange();
        EXPECT_FALSE(p.prepareRun()) << c.name;
        // Exactly one report is allowed: a second, more general box after the one that names the
        // fault would fail here.
        ASSERT_EQ(rec.errors().size(), 1u) << c.name;
        EXPECT_TRUE(rec.hasError(c.caption, c.textPart)) << c.name;
    }
}
