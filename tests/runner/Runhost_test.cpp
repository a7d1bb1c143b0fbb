// runhost run as a process on sample projects against the model stand-in.

#include <gtest/gtest.h>

#include <cmath>

#include "runner/RunnerTestSupport.h"

using namespace runner_test;

namespace {

// Every tag of the result file, in order, for a run with its detail.
const std::vector<std::string> kTopTags{"PRECIP", "IRRIGATION", "LOSS", "RUNOFF", "SEDYIELD", "DEPOSITION",
                                        "QESTLOSS", "QESTLOSS2"};

// Moves on by one character after each hit, not by the length of the part, so overlapping hits
// count too: "aa" in "aaa" gives 2.
int countOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

// Follows one full run from the console messages through the result file to the plot files. The
// exit code is asserted first, because the later checks read files that only a completed run
// leaves.
TEST(Runhost, RunsASampleProjectAndWritesTheResultAndThePlotFiles) {
    FlatWork work = concaveThreeSoils();
    const Outcome out = work.runSample();
    ASSERT_EQ(out.exitCode, 0) << out.console;
    // The texts stand in the order the run prints them: arguments, the folders, opening the
    // project, the model, the end. The argument list starts with the program itself, followed by a
    // space, and both root folders are the working directory.
    EXPECT_TRUE(out.inOrder({"VERSION: ", "2024.183 - July 2, 2024\n", "-----Program arguments\n", kRunhost + " \n",
                             "----\n", "RootDir=" + work.path() + "\nRootDir2=" + work.path() + "\n",
                             "Initialization is ok\n", "Project opened OK\n", "TROV Model: >>>trov_2024<<<\n",
                             "Run OK\n", "Finished\n"}))
        << out.console;

    const std::string result = work.read("result.txt");
    const std::vector<std::string> lines = linesOf(result);
    // Has to stop the test when it fails, since front(), back() and the indexes up to 8 below need
    // the lines to be there.
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines.front(), "<RESULTS>");
    EXPECT_EQ(lines.back(), "</RESULTS>");
    for (std::size_t i = 0; i < kTopTags.size(); ++i) EXPECT_EQ(lines[i + 1].rfind("<" + kTopTags[i] + ">", 0), 0u);
    // About a metre of rain a year on the sample climate, in inches; loss and deposition on the concave toe.
    EXPECT_GT(tagValue(result, "PRECIP"), 25.0);
    EXPECT_LT(tagValue(result, "PRECIP"), 55.0);
    EXPECT_GT(tagValue(result, "LOSS"), 0.0);
    EXPECT_GT(tagValue(result, "DEPOSITION"), 0.0);
    EXPECT_GT(tagValue(result, "SEDYIELD"), 0.0);
    // Two management segments with STIR and fuel, three soil segments; 120 m in all.
    EXPECT_EQ(countOf(result, "  <Segment>\n"), 5);
    // Of the five segments only the two of the management carry STIR. The five spaces in the
    // search text belong to the match, so a STIR tag with less indentation is not counted.
    EXPECT_EQ(countOf(result, "     <STIR>"), 2);
    // Lengths are in feet: 30 m * 3.28084 = 98.425. The match ends after these digits, so further
    // decimals in the file do no harm.
    EXPECT_NE(result.find("<Soil>\n  <Segment>\n     <Position>1</Position>\n     <Length>98.425"), std::string::npos);
    EXPECT_NE(result.find("<Contours>\n   <Status>Total: 0 Held: 0 Failed: 0</Status>\n"), std::string::npos);
    // Asks only that each value is not NaN; zero and negative values pass.
    for (const char* tag : {"STIR", "SCI", "OM", "FO", "ER", "FUEL"})
        EXPECT_FALSE(std::isnan(tagValue(result, tag))) << tag;
    EXPECT_NE(result.find("<TROV_VERSION>2024.500</TROV_VERSION>\n"), std::string::npos);

    // Every element has its files, indexed from 0; the hillslope files carry 0 or no index.
    for (const char* name : {"biomass_plot_", "rootmass_plot_", "sed_daily_plot_", "deadrootmass_plot_", "ofe_"})
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(work.exists("output/" + std::string(name) + std::to_string(i) + ".txt"));
    for (const char* name : {"avgloss_plot_0.txt", "avgloss_yearly.txt", "precip_yearly.txt", "sed_yearly.txt",
                             "avgloss_qest_yearly.txt", "yields.txt"})
        EXPECT_TRUE(work.exists(std::string("output/") + name)) << name;
    // These two series belong to the daily plot options of the project, which
    // DailySeriesFollowTheProjectsPlotOptions switches on. A run that does not ask for them must
    // not leave them behind.
    EXPECT_FALSE(work.exists("output/soil_water_daily_plot_0.txt"));
    EXPECT_FALSE(work.exists("output/raw_loss_daily_plot_0.txt"));
    // Six simulated years: one line each, and the graphics output is kept.
    EXPECT_EQ(linesOf(work.read("output/avgloss_yearly.txt")).size(), 6u);
    EXPECT_EQ(linesOf(work.read("output/avgloss_qest_yearly.txt")).size(), 6u);
    // Six years is within the length for which the graphics output stays without a plot flag;
    // OnlyPlotFlagOneKeepsTheGraphicsOutputOfALongRun covers the limit.
    EXPECT_TRUE(work.exists("output/grph_0.txt"));
    // The yields list names the crops of the rotations.
    const std::string yields = work.read("output/yields.txt");
    // The space after the name is part of the match, so a longer crop name that merely begins the
    // same way does not satisfy it.
    EXPECT_NE(yields.find("WWHEAT "), std::string::npos) << yields;
    // The runner's own batch file, never the desktop's.
    EXPECT_TRUE(work.exists("runs/runhostbat.bat"));
    EXPECT_FALSE(work.exists("runs/trovbat.bat"));
}

// The arguments after the model name are, in order, the calibration flag, its tolerance, the plot
// flag, the skip flag and the run number. Here the fourth, the skip flag, is 1.
TEST(Runhost, SkipFlagLeavesOutTheDetailAndThePostProcessing) {
    FlatWork work = cornSoybean();
    const Outcome out = work.runSample({"0", "10", "0", "1"});
    ASSERT_EQ(out.exitCode, 0) << out.console;
    const std::vector<std::string> lines = linesOf(work.read("result.txt"));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[9].rfind("<PREPROCESSOR_VERSION>", 0), 0u);
    EXPECT_EQ(lines[10], "<TROV_VERSION>2024.500</TROV_VERSION>");
    EXPECT_FALSE(work.exists("output/biomass_plot_0.txt"));
    EXPECT_FALSE(work.exists("output/yields.txt"));
    // The yearly event loss is written even with the skip flag, unlike the plot files and the
    // yields list, so it must not be moved behind that flag.
    EXPECT_TRUE(work.exists("output/avgloss_qest_yearly.txt"));
}

// The options are added to a copy of the sample project by replacing its SimulationYears line with
// that line and two more. The expected number of daily lines is 10 * 365 + 2 = 3652.
TEST(Runhost, DailySeriesFollowTheProjectsPlotOptions) {
    FlatWork work = cornSoybean();
    const std::string p = work.variant("daily.prj", "   SimulationYears = 10\n",
                                       "   SimulationYears = 10\n   DailySoilWaterPlot = 1\n   DailyLossPlot = 2\n");
    ASSERT_EQ(work.run(p).exitCode, 0);
    for (const char* name : {"soil_water_daily_plot_0.txt", "soil_water_daily_plot_all_0.txt",
                             "canopy_cover_daily_plot_0.txt", "raw_loss_daily_plot_0.txt"})
        EXPECT_TRUE(work.exists(std::string("output/") + name)) << name;
    // Every simulated day, leap days included: ten years of which two are leap years.
    EXPECT_EQ(linesOf(work.read("output/raw_loss_daily_plot_0.txt")).size(), 3652u);
}

TEST(Runhost, OnlyPlotFlagOneKeepsTheGraphicsOutputOfALongRun) {
    struct Case {
        const char* years;
        const char* plotFlag;
        bool kept;
    };
    // The four cases fix both sides of the limit. At 10 years the file stays with flag 0; at 11
    // years flags 0 and 2 lose it and only flag 1 keeps it. Flag 2 is there to show that not just
    // any nonzero value will do.
    for (const Case c : {Case{"11", "0", false}, Case{"11", "2", false}, Case{"11", "1", true}, Case{"10", "0", true}}) {
        // Each case gets its own working directory, so a graphics file kept by one case can not be
        // taken for the output of the next.
        FlatWork work = cornSoybean();
        const std::string p =
            work.variant("long.prj", "   SimulationYears = 10\n", std::string("   SimulationYears = ") + c.years + "\n");
        ASSERT_EQ(work.run(p, {"0", "10", c.plotFlag}).exitCode, 0);
        EXPECT_EQ(work.exists("output/grph_0.txt"), c.kept) << c.years << " years, plot flag " << c.plotFlag;
    }
}

TEST(Runhost, TheRunNumberOfTheCommandLineNamesTheModelFiles) {
    FlatWork work = cornSoybean();
    // The project names run 5 while the command line names 7, so the file names tell which of the
    // two was used.
    const std::string p = work.variant("numbered.prj", "   SimulationYears = 10\n", "   SimulationYears = 10\n   RunID = 5\n");
    // The run number is the fifth argument after the model name, so the four before it have to be
    // filled in to reach it. It names the model's input, p7.run, as well as its output,
    // loss_7.txt.
    ASSERT_EQ(work.run(p, {"0", "10", "0", "0", "7"}).exitCode, 0);
    EXPECT_TRUE(work.exists("runs/p7.run"));
    EXPECT_TRUE(work.exists("output/loss_7.txt"));
    EXPECT_FALSE(work.exists("runs/p5.run"));
    // Without the argument the run number is 0, whatever the project names.
    ASSERT_EQ(work.run(p, {"0"}).exitCode, 0);
    EXPECT_TRUE(work.exists("runs/p0.run"));
    // Both runs share one working directory, so this also covers the first: neither may have
    // fallen back on the project's number 5.
    EXPECT_FALSE(work.exists("runs/p5.run"));
}

// Takes the run through failures at successive stages: opening the project, accepting the model
// name, starting the model, and the model's own outcome. Whatever the stage, the exit code is not
// 0, "Finished" is still printed, and the result file is gone.
TEST(Runhost, FailuresAreToldAndLeaveNoResultFile) {
    struct Case {
        std::string name;
        std::vector<std::string> environment;
        std::string model;
        std::string projectFile;  // empty: the sample project
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"missing project", {}, "trov_2024", "nowhere.prj",
         {"Message: Error Could not find project::\n", "Failed project open: '"}},
        {"unknown extension", {}, "trov_2024", "project.txt", {"Extension on recognized for file "}},
        {"model outside the model folder", {}, "/bin/true", "", {"Message: Could not run\n", "Could not run\n"}},
        {"shell text in the model name", {}, "trov_2024;touch injected", "", {"Message: Could not run\n"}},
        {"missing model", {}, "trov_1999", "", {"Could not run trov program from batch file.", "Could not run\n"}},
        {"model error", {"TROV_STANDIN_FAIL=error"}, "trov_2024", "",
         {"TROV cannot complete hillslope simulation sucessfully", "Could not run\n"}},
        {"model writes nothing", {"TROV_STANDIN_FAIL=nooutput"}, "trov_2024", "",
         {"TROV cannot complete hillslope simulation sucessfully", "Could not run\n"}},
        {"model crash", {"TROV_STANDIN_FAIL=crash"}, "trov_2024", "",
         {"TROV cannot complete hillslope simulation sucessfully", "Could not run\n"}},
    };
    for (const Case& c : cases) {
        FlatWork work = cornSoybean();
        // A result of an earlier run must not pass for this one's.
        testing_support::writeText(work.path("result.txt"), "<RESULTS>\n</RESULTS>\n");
        const std::string project = c.projectFile.empty() ? work.project() : work.path(c.projectFile);
        // The calibration flag "0" is passed every time because without it the program would stop
        // at its usage text and never reach the failure under test.
        const Outcome out = work.run(project, {"0"}, c.environment, c.model);
        EXPECT_NE(out.exitCode, 0) << c.name;
        EXPECT_TRUE(out.has("Finished\n")) << c.name;
        EXPECT_FALSE(out.has("Run OK")) << c.name;
        // Each text is looked for on its own, without regard to order, unlike the checks with
        // inOrder elsewhere.
        for (const std::string& e : c.expected) EXPECT_TRUE(out.has(e)) << c.name << ": " << e << "\n" << out.console;
        EXPECT_FALSE(work.exists("result.txt")) << c.name;
        // Only the model name with "touch injected" could create this file, and only if a shell
        // had carried out the part after the semicolon.
        EXPECT_FALSE(work.exists("injected")) << c.name;
    }
}

// A save that fails fails the run: the message names the file and the step,
// the exit code is 1, and no result file says that the outputs are there.
// (A folder in a file's place is refused even to root.)
TEST(Runhost, ASaveThatFailsFailsTheRun) {
    struct Case {
        std::string name;
        std::string folderInPlace;  // a folder where the file would go, or none
        std::string fault;          // TROV_SAFE_WRITE_FAULT, or none
        std::string failure;        // the failure text, the working directory in front of the file
        bool outputsLine;           // "Could not write the outputs of the run" follows
    };
    // The faults cover the steps of a save in turn: write, close, sync and the rename that puts
    // the file in place. The folder cases fail at that last step, which is why their texts say
    // "Could not replace". The final two cases hit the result file itself, after the outputs have
    // been written, so the line about the outputs does not follow.
    const std::vector<Case> cases{
        {"yearly event loss", "output/avgloss_qest_yearly.txt", "",
         "Could not replace %output/avgloss_qest_yearly.txt: Is a directory", true},
        {"yields", "output/yields.txt", "", "Could not replace %output/yields.txt: Is a directory", true},
        {"yearly table", "output/ofe_2.txt", "", "Could not replace %output/ofe_2.txt: Is a directory", true},
        {"plot file write", "", "write:biomass_plot_1", "Could not write %output/biomass_plot_1.txt: Input/output error",
         true},
        {"plot file close", "", "close:sed_yearly", "Could not close %output/sed_yearly.txt: Input/output error", true},
        {"outputs sync", "", "sync:yields", "Could not sync %output/yields.txt: Input/output error", true},
        {"plot file rename", "", "rename:precip_yearly",
         "Could not replace %output/precip_yearly.txt: Input/output error", true},
        {"result write", "", "write:result.txt", "Could not write %result.txt: Input/output error", false},
        {"result sync", "", "sync:result.txt", "Could not sync %result.txt: Input/output error", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatWork work = concaveThreeSoils();
        // The folder "inside" keeps the blocking folder from being empty, so a plain remove can
        // not clear it out of the way.
        if (!c.folderInPlace.empty()) fs::create_directories(work.path(c.folderInPlace) + "/inside");
        std::vector<std::string> environment;
        // The setting has the form step:name. The name may be a part of the file name, as in
        // "biomass_plot_1" for biomass_plot_1.txt.
        if (!c.fault.empty()) environment.push_back("TROV_SAFE_WRITE_FAULT=" + c.fault);
        const Outcome out = work.runSample({"0"}, environment);
        EXPECT_EQ(out.exitCode, 1) << out.console;
        std::string failure = c.failure;
        // Each failure text must hold a "%", or replace() would throw. No slash follows the mark
        // in "%output/yields.txt", so the expected text relies on work.path() ending in one.
        failure.replace(failure.find('%'), 1, work.path());
        // The closing 0 is the code of the error box, printed after the text; it is not the exit
        // code, which is 1.
        std::vector<std::string> lines{"Message: Could not write file\n   " + failure + " 0\n"};
        if (c.outputsLine) lines.push_back("Could not write the outputs of the run\n");
        lines.push_back("Finished\n");
        EXPECT_TRUE(out.inOrder(lines)) << out.console;
        EXPECT_FALSE(out.has("Run OK"));
        EXPECT_FALSE(work.exists("result.txt"));
        // A save goes through a temporary file that is renamed at the end. Whichever step fails,
        // that file must be removed, both beside the result and in the output folder.
        for (const char* folder : {"", "output"}) EXPECT_TRUE(temporariesIn(work.path(folder)).empty()) << folder;
    }
}

// The files "extrafiles.txt" lists are inputs of the run: one that cannot be
// copied stops the run before the model sees the runs folder.
TEST(Runhost, AnExtraFileThatCannotBeCopiedStopsTheRun) {
    // The list names the file relative to the working directory, and its copy goes to the runs
    // folder under the same name. The fault hits the write of that copy, so the source file itself
    // is in order.
    FlatWork work = cornSoybean();
    testing_support::writeText(work.path("notes.txt"), "for the model\n");
    testing_support::writeText(work.path("extrafiles.txt"), "notes.txt\n");
    const Outcome out = work.runSample({"0"}, {"TROV_SAFE_WRITE_FAULT=write:notes.txt"});
    EXPECT_EQ(out.exitCode, 1) << out.console;
    EXPECT_TRUE(out.inOrder({"Message: Could not copy extra file\n   Could not write " + work.path("runs/notes.txt") +
                                 ": Input/output error 0\n",
                             "Could not run\n", "Finished\n"}))
        << out.console;
    // The copying comes before the initialization is reported, so this text must be absent. The
    // missing loss_0.txt below shows that the model did not run either.
    EXPECT_FALSE(out.has("Initialization is ok"));
    EXPECT_FALSE(work.exists("runs/notes.txt"));
    EXPECT_FALSE(work.exists("output/loss_0.txt"));
    EXPECT_FALSE(work.exists("result.txt"));
}

// An earlier run's result that cannot be removed would pass for this run's.
TEST(Runhost, APreviousResultThatCannotBeRemovedStopsTheRun) {
    FlatWork work = cornSoybean();
    // A folder that is not empty stands in for a result that can not be removed. An empty one
    // would not do, because a plain remove deletes it.
    fs::create_directories(work.path("result.txt/inside"));
    const Outcome out = work.runSample();
    EXPECT_EQ(out.exitCode, 1) << out.console;
    EXPECT_TRUE(out.inOrder({"Message: Could not remove the previous result file\n   " + work.path("result.txt") + ": ",
                             "Finished\n"}))
        << out.console;
    // The old result is dealt with before the initialization, so a run that could not report its
    // outcome properly spends no time on the model.
    EXPECT_FALSE(out.has("Initialization is ok"));
    EXPECT_FALSE(work.exists("output/loss_0.txt"));
}

TEST(Runhost, BadCommandLinesAndWorkingDirectories) {
    FlatWork work = cornSoybean();
    // The calibration flag is required: four arguments after the program name are too few.
    const std::vector<std::string> required{kRunhost, work.path(), work.project(), work.path("result.txt"),
                                            "trov_2024"};
    // Tries four and then five entries, counting the program name. Both are one or two short of
    // the six that a run needs, so both must end in the usage text.
    for (std::size_t count : {required.size() - 1, required.size()}) {
        const std::vector<std::string> args(required.begin(), required.begin() + static_cast<std::ptrdiff_t>(count));
        const Outcome usage = runCommand(args, work.path());
        // The exit status of a process keeps only the low eight bits, which turns -1 into 255.
        EXPECT_EQ(usage.exitCode, 255) << count;  // -1
        std::vector<std::string> lines{"runhost\n",
                                       "Usage: trovserv workingDirectory projectFile resultFile trovexecutable "
                                       "calibration {calibrationTol}\n",
                                       "argc: " + std::to_string(count) + "\n"};
        // After the usage text every argument is printed on a line of its own, the program name
        // first, as argc counts it too.
        for (const std::string& a : args) lines.push_back(a + "\n");
        EXPECT_TRUE(usage.inOrder(lines)) << usage.console;
        // The usage exit comes before everything else: neither the usual list of arguments nor the
        // closing "Finished" is printed. A caller can not rely on "Finished" for this kind of
        // failure.
        EXPECT_FALSE(usage.has("Finished")) << count;
        EXPECT_FALSE(usage.has("-----Program arguments")) << count;
    }

    // The number of arguments is right here, so the program gets past the usage check and fails
    // when it sets up the working directory. From that point on "Finished" closes the output, even
    // after a failure.
    const Outcome noWork =
        runCommand({kRunhost, work.path("no/such/folder"), work.project(), work.path("result.txt"), "trov_2024", "0"},
                   work.path());
    EXPECT_NE(noWork.exitCode, 0);
    EXPECT_TRUE(noWork.inOrder({"Done with initInterface\n", "CreateTROVInterface2() failed\n",
                                "CreateTROVInterface Failed\n", "Finished\n"}));

    // The save already fails when it creates its temporary file, so the message names the folder
    // and not result.txt.
    const Outcome noResult = runCommand(
        {kRunhost, work.path(), work.project(), work.path("no/such/folder/result.txt"), "trov_2024", "0"}, work.path());
    EXPECT_NE(noResult.exitCode, 0);
    EXPECT_TRUE(noResult.has("Message: Could not write file\n   Could not create a temporary file in " +
                             work.path("no/such/folder") + ": No such file or directory 0\n"))
        << noResult.console;
    EXPECT_FALSE(noResult.has("Run OK"));
}

// Uses the sample with three soils and takes away one of them, so a single missing section is
// enough to keep the project from opening.
TEST(Runhost, AMissingSectionFileIsNotedAndTheProjectDoesNotOpen) {
    FlatWork work = concaveThreeSoils();
    fs::remove(work.path("fenwick_loam_over_till.sol"));
    const Outcome out = work.runSample();
    EXPECT_NE(out.exitCode, 0);
    // The count guards against the same file being reported again, for instance by a second
    // attempt to find it.
    EXPECT_EQ(countOf(out.console, "Could not file: "), 1);
    // The message gives the working directory, the pattern for the kind of file and the full path
    // that was tried.
    EXPECT_TRUE(out.has("Could not file: " + work.path() + " - *.sol - " + work.path("fenwick_loam_over_till.sol") + "\n"));
    EXPECT_TRUE(out.has("Failed project open: '" + work.project() + "'\n"));
}

// Calibration takes the same way through opening the project and the model, but then leaves its
// own files in the runs folder and no result file. Success is therefore told by the exit code and
// not by "Run OK", which is absent.
TEST(Runhost, CalibrationRunsTheModelAndWritesNoResult) {
    FlatWork work = cornSoybean();
    // The second argument is the tolerance in percent: 5 becomes the 0.050000 found in
    // calibrationResults.txt, that is 5 / 100.
    const Outcome out = work.runSample({"1", "5"});
    EXPECT_EQ(out.exitCode, 0) << out.console;
    EXPECT_TRUE(out.inOrder({"Project opened OK\n", "TROV Model: >>>trov_2024<<<\n", "Finished\n"}));
    EXPECT_FALSE(out.has("Run OK"));
    EXPECT_FALSE(work.exists("result.txt"));
    EXPECT_FALSE(work.exists("output/biomass_plot_0.txt"));
    for (const char* name : {"runs/beinpcalib.txt", "runs/beinpcalib_0.txt", "runs/beinpcalib_final.txt",
                             "runs/cropyld_1.txt", "runs/calibrationResults.txt", "calibrationAttempts.txt"})
        EXPECT_TRUE(work.exists(name)) << name;
    // The crops of the rotation, in the order the management file numbers them.
    const std::vector<std::string> factors = linesOf(work.read("runs/beinpcalib.txt"));
    // One line for each of the two crops. The line checked next holds the crop's name, its number
    // 1 and the factor 1.000000; the name itself contains spaces and a comma, so a reader has to
    // split the line from its end.
    ASSERT_EQ(factors.size(), 2u);
    EXPECT_EQ(factors[0], "Corn, high production 1 1.000000");
    EXPECT_NE(work.read("runs/calibrationResults.txt").find("Tolerance=0.050000, Years=10\n"), std::string::npos);

    // Runs in the same directory as the successful calibration. The files left from there must not
    // stand in for the yields that the model did not write this time.
    const Outcome failed = work.runSample({"1"}, {"TROV_STANDIN_FAIL=nooutput"});
    EXPECT_NE(failed.exitCode, 0);
    EXPECT_TRUE(failed.has("Could not open calibration yield file: cropyld.txt\n"));
    EXPECT_FALSE(work.exists("result.txt"));
}

TEST(Runhost, AManagementFileThatCannotBeWrittenStopsTheRun) {
    FlatWork work = cornSoybean();
    const std::string rotation = work.read("corn-soybean-contour.rot");
    // Swaps the first mention of the initial condition for a name that no record has. The 18 is
    // the length of "IniCropDef.CORNRES", so the rest of the rotation continues right behind the
    // old name.
    testing_support::writeText(work.path("corn-soybean-contour.rot"),
                               rotation.substr(0, rotation.find("IniCropDef.CORNRES")) + "IniCropDef.NO_SUCH" +
                                   rotation.substr(rotation.find("IniCropDef.CORNRES") + 18));
    const Outcome out = work.runSample();
    EXPECT_NE(out.exitCode, 0);
    EXPECT_TRUE(out.inOrder({"Message: Could not run\n   Check managements for unknown plants", "Could not run\n",
                             "Finished\n"}))
        << out.console;
    EXPECT_FALSE(work.exists("result.txt"));
    // The model's loss file is missing because the run stops while its inputs are being written,
    // before the model starts.
    EXPECT_FALSE(work.exists("output/loss_0.txt"));
}

TEST(Runhost, RecordsComeFromTheConfigurationsDatabaseLinesAndTheRotationsBlocks) {
    FlatWork work = cornSoybean();
    // The database lines count only with the marker in the folder the runner starts in.
    fs::remove(work.path("loadconfig.txt"));
    // The same sample is run twice and only the marker file differs, so the lost record can be put
    // down to the marker alone.
    const Outcome unmarked = work.runSample();
    EXPECT_NE(unmarked.exitCode, 0);
    EXPECT_TRUE(unmarked.inOrder({"Initial Condition record not found: CORNRES\n", "Could not run\n"})) << unmarked.console;

    // With it, the run finds every record; the files "extrafiles.txt" lists go to the runs folder first.
    testing_support::writeText(work.path("loadconfig.txt"), "");
    testing_support::writeText(work.path("notes.txt"), "for the model\n");
    // The spaces in front of the name are deliberate: they must not be taken as part of the file
    // name.
    testing_support::writeText(work.path("extrafiles.txt"), "  notes.txt\n");
    const Outcome marked = work.runSample();
    EXPECT_EQ(marked.exitCode, 0) << marked.console;
    EXPECT_EQ(work.read("runs/notes.txt"), "for the model\n");
}
