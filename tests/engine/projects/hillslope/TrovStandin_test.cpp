// The contract between the model stand-in and the output readers: the
// stand-in runs on hand-written answers and inputs, and the readers find in
// its outputs what they look for.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "engine/projects/hillslope/GraphDataFile.h"
#include "engine/projects/hillslope/GraphParFile.h"
#include "engine/projects/hillslope/HillslopeResults.h"
#include "engine/projects/hillslope/OfeSummaryFile.h"
#include "platform/core/Format.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

// run() changes into the runs folder before it starts this path, so a relative install directory
// would resolve from there and not from the test's own folder.
const std::string kModel = std::string(TROV_INSTALL_DIR) + "/trov/trov";

// Two elements: 60 m rising from 3 % to 12 %, then 40 m flattening to 2 %.
std::string slopeText(double steepness) {
    // The factor scales the slopes up to the joint and the joint itself, which appears twice
    // because both elements must meet at the same slope. The foot stays at 0.02. A factor of 2
    // gives 0.06, 0.16 and 0.24, then 0.24 falling to 0.02, so a steeper hill also flattens more
    // sharply.
    return trov::strprintf(
        "97.5\n#\n# two elements\n#\n#\n2\n180.000 30.000\n3 60.000000\n"
        " 0.000000, %f 0.500000, %f 1.000000, %f\n2 40.000000\n 0.000000, %f 1.000000, 0.020000\n\n",
        0.03 * steepness, 0.08 * steepness, 0.12 * steepness, 0.12 * steepness);
}

constexpr const char* kSoil =
    "2006.2\n#\n#\nSample soil\n1 1\n"
    "'Test loam'\t\t'loam'\t2 \t0.2000 \t0.7500 \t3900000.0000 \t0.0055 \t3.3000 \t4.8000\n"
    "\t150.000 \t42.000 \t18.000 \t3.200 \t14.000 \t2.000\n"
    "\t450.000 \t40.000 \t22.000 \t1.400 \t12.000 \t4.000\n"
    "1 2 1.000000 0.18\n";

// The two OFEs here agree with the two elements of slopeText. The plant name CORN_HI is what the
// yield output is later searched for, so the two must change together.
constexpr const char* kManagement =
    "2017.1\n#\n#\n#\n#\n\n2 # number of OFE's\n2 # (total) years in simulation\n\n"
    "#######################\n# Plant Section       #\n#######################\n\n1  # Number of plant scenarios\n\n\n"
    "CORN_HI\nGrain corn\n\n\n1  #landuse\nbu/a\n"
    "3.50000 3.20000 33.00000 10.00000 2.30000 60.00000 0.00000 0.30480 0.65000 0.05080\n\n"
    "#######################\n# Operation Section   #\n#######################\n\n"
    "#\n# Yearly scenario 1 of 1\n#\nYear 1 \n\n\n\n1  # landuse <cropland>\n1 # management <annual>\n";

// A year of daily lines: `rain` mm on every tenth day (36 storms), dry otherwise.
std::string climateText(int mode, double rain) {
    // The mode goes into the climate header as well as into the answers. Tests pass the same value
    // to inputs() and trovStandinAnswers().
    std::string text = trov::strprintf(
        "5.30\n%d 0 0\n Station:  TEST STATION IN   PLUVEX VERSION 5.3\n"
        " Latitude Longitude\n    40.0 -86.0 185 40 1 1\n",
        mode);
    for (int i = 0; i < 4; ++i) text += " Observed\n  1 1 1 1 1 1 1 1 1 1 1 1\n";
    text += " da mo year  prcp  dur   tp     ip  tmax  tmin  rad  w-vl w-dir  tdew\n             (mm)\n";
    const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // doy runs on across the months while d restarts, so the storms fall on days 10, 20 and so on
    // up to 360. That makes 36 storms in 365 days and leaves the first of January dry, which the
    // single storm test relies on. Only one year is written; a run of two years uses it twice.
    for (int m = 1, doy = 1; m <= 12; ++m)
        for (int d = 1; d <= lengths[m - 1]; ++d, ++doy)
            text += trov::strprintf(" %2d %2d    1 %5.1f  2.00 0.35   3.20  20.0  10.0  400.  4.0  225.  8.0\n", d, m,
                                    doy % 10 == 0 ? rain : 0.0);
    return text;
}

// Builds the model's standard input, one answer to a line. The answers carry no labels, so their
// order is all that ties them to the questions. Mode 1 has extra questions, among them the
// graphics and yield outputs, while mode 2 leaves those lines out. Paths start with ../output
// because the model runs in the runs folder.
std::string trovStandinAnswers(bool metric, int mode, int years) {
    std::string a = metric ? "M\nYes\n" : "E\nYes\n";
    a += trov::strprintf("%d\n1\nYes\n../output/pass_1.txt\n", mode);
    if (mode == 1) a += "1\nNo\n";
    a += "../output/loss_1.txt\n";
    if (mode == 1) a += "No\nNo\nNo\n";
    a += "Yes\n../output/plot_1.txt\n";
    if (mode == 1) a += "Yes\n../output/grph_1.txt\n";
    a += "Yes\n../output/evbe_1.txt\nYes\n../output/ofe_1.txt\nNo\nNo\n";
    if (mode == 1) a += "Yes\n../output/yld_1.txt\n";
    a += trov::strprintf("p1.man\np1.slp\np1.cli\np1.sol\n0\n%d\n1\n", years);
    return a;
}

// What one run left behind. An exitCode of -1 means that the command did not end by a normal exit.
struct ModelRun {
    int exitCode = -1;
    bool signalled = false;
    std::string console;
};

// Gives each test its own temporary folder with runs and output side by side, as the relative
// paths in the answers expect. SetUp writes a valid set of inputs, which a test may replace
// through inputs() or damage by hand before it calls run(). The outputs keep the same names from
// run to run, so values must be read before the next run replaces them.
class TrovStandin : public ::testing::Test {
protected:
    void SetUp() override {
        runs = dir.path() / "runs";
        output = dir.path() / "output";
        fs::create_directories(output);
        inputs(1.0, 1, 30.0);
    }

    void inputs(double steepness, int mode, double rain) {
        writeText(runs / "p1.slp", slopeText(steepness));
        writeText(runs / "p1.sol", kSoil);
        writeText(runs / "p1.man", kManagement);
        writeText(runs / "p1.cli", climateText(mode, rain));
    }

    // Runs the model in the runs folder with the answers on its standard input.
    ModelRun run(const std::string& answerText, const std::string& fail = "") {
        // The answers are kept in a file so that the shell can redirect them. The failure name is
        // set in front of the command and so holds for this one run only, without leaking into the
        // test process or later runs. Both output streams end up in p1.err, which becomes the
        // console text.
        writeText(runs / "p1.run", answerText);
        const std::string command = "cd '" + runs.string() + "' && " +
                                    (fail.empty() ? "" : "TROV_STANDIN_FAIL=" + fail + " ") + "'" + kModel +
                                    "' < p1.run > p1.err 2>&1";
        const int status = std::system(command.c_str());
        ModelRun r;
        // The shell normally reports a child killed by a signal as 128 plus the signal number, for
        // example 139 for signal 11. WIFSIGNALED covers the case where the signal ended the shell
        // process itself, as when it has replaced itself with the model.
        r.signalled = WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) > 128);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.console = readText(runs / "p1.err");
        return r;
    }

    // Reads the loss and plot outputs of the latest run. The 100 is the length of both elements,
    // 60 + 40 m, and the 30 repeats the width in slopeText, so these must follow any change to the
    // slope.
    HillslopeResults results() const {
        HillslopeResults r;
        r.readLossSummary((output / "loss_1.txt").string(), (output / "plot_1.txt").string(), 100.0f, 30.0f, true);
        return r;
    }

    TempDir dir;
    fs::path runs, output;
};

constexpr const char* kCompleted = "TROV COMPLETED HILLSLOPE SIMULATION SUCCESSFULLY";

TEST_F(TrovStandin, OutputsReadBackWithTheReaders) {
    const ModelRun r = run(trovStandinAnswers(true, 1, 2));
    ASSERT_EQ(r.exitCode, 0) << r.console;
    EXPECT_NE(r.console.find(" SIMULATION YEAR =     1\n"), std::string::npos);
    EXPECT_NE(r.console.find(" SIMULATION YEAR =     2\n"), std::string::npos);
    // The desktop takes the completion line only at the very start of a line.
    EXPECT_NE(r.console.find(std::string("\n") + kCompleted + "\n"), std::string::npos);

    const HillslopeResults loss = results();
    // The expected value is one year's rain, 36 storms of 30 mm or 1080 mm, although the run
    // covers two years: the summary gives a yearly average.
    EXPECT_NEAR(loss.precipitation(), 36 * 30.0, 0.01);
    EXPECT_GT(loss.runoff(), 0.0f);
    EXPECT_GT(loss.soilLoss(), 0.0f);
    EXPECT_GT(loss.sedimentLeaving(), 0.0f);
    EXPECT_EQ(loss.plotRowCount(), 100);
    float low = 0, high = 0;
    HillslopeResults plot = results();
    plot.plotLossExtremes((output / "plot_1.txt").string(), low, high);
    EXPECT_LT(low, 0.0f);  // the flat toe gathers deposition
    EXPECT_GT(high, 0.0f);
    float length = 0;
    // The range from 60 to 100 m is the second element, where the slope drops from 12 % to 2 %.
    EXPECT_GT(plot.averageDeposition(60, 100, length), 0.0f);

    GraphDataFile graph((output / "grph_1.txt").string());
    ASSERT_TRUE(graph.isOpen());
    EXPECT_EQ(graph.ofeCount(), 2);
    EXPECT_EQ(graph.years(), 2);
    EXPECT_EQ(graph.hillVariableCount(), 13);
    EXPECT_EQ(graph.ofeVariableCount(), 80);
    EXPECT_EQ(graph.ofeVariableName(9), "Above ground live biomass (kg/m^2)");
    // Values come back in the order of selection, not by variable number: values(0) is the rain,
    // values(1) the day and values(2) the sediment. Reordering these calls would break the checks
    // below.
    graph.selectVariable(1, 2);        // precipitation of the hillslope
    graph.selectVariable(0, 2);        // day of the year
    // Element variables are numbered after the 13 hillslope variables, so element variable 78 has
    // the number 91.
    graph.selectVariable(13 + 78, 2);  // sediment leaving the element
    graph.readSelected();
    // Two years of 365 days. This must hold before the entries at 364 and 365 are read, the last
    // day of year one and the first of year two.
    ASSERT_EQ(graph.valueCount(), 730);
    const auto rain = graph.values(0);
    EXPECT_NEAR(std::accumulate(rain.begin(), rain.end(), 0.0), 2 * 36 * 30.0, 0.1);
    EXPECT_EQ(graph.values(1)[364], 365.0f);
    EXPECT_EQ(graph.values(1)[365], 1.0f);
    EXPECT_GT(*std::max_element(graph.values(2).begin(), graph.values(2).end()), 0.0f);

    OfeSummaryFile elements((output / "ofe_1.txt").string());
    ASSERT_TRUE(elements.isOpen());
    EXPECT_EQ(elements.ofeCount(), 2);
    elements.selectVariable(0);
    elements.readSelected();
    // Without rows the loop below would pass without checking anything. Each row must hold the 30
    // mm of a storm, so dry days get no row.
    ASSERT_GT(elements.rowsPerOfe(), 0);
    for (float v : elements.values(0, 2)) EXPECT_FLOAT_EQ(v, 30.0f);
    EXPECT_NE(readText(output / "yld_1.txt").find(" Crop Type # 1 is CORN_HI"), std::string::npos);
}

// The variable list shipped with the stand-in numbers the graphics output's columns.
TEST_F(TrovStandin, VariableListMatchesTheGraphicsOutput) {
    ASSERT_EQ(run(trovStandinAnswers(true, 1, 1)).exitCode, 0);
    GraphDataFile graph((output / "grph_1.txt").string());
    GraphParFile par(std::string(TROV_SOURCE_DIR) + "/sample/install/data/wgr.par");
    ASSERT_TRUE(par.isLoaded());
    int listed = 0;
    for (int g = 0; g < par.groupCount(); ++g)
        for (int k = 0; k < par.variableCount(g); ++k, ++listed) {
            // The list uses one running number for both kinds of variable. With 13 hillslope
            // variables, 12 is the last of those and 13 is element variable 0.
            const int id = par.variableId(g, k);
            const auto name = id < graph.hillVariableCount() ? graph.hillVariableName(id)
                                                             : graph.ofeVariableName(id - graph.hillVariableCount());
            const std::string units = par.variableUnits(g, k).value_or("");
            // The output joins name and units, as in "Above ground live biomass (kg/m^2)". A
            // variable without units must show its bare name, with no empty brackets.
            EXPECT_EQ(name, *par.variableName(g, k) + (units.empty() ? "" : " (" + units + ")")) << id;
        }
    // The loop sees only what is listed, so the total is needed to notice a list shorter than the
    // output.
    EXPECT_EQ(listed, graph.hillVariableCount() + graph.ofeVariableCount());
}

TEST_F(TrovStandin, EnglishOutputsHoldTheSameMetricValues) {
    ASSERT_EQ(run(trovStandinAnswers(true, 1, 2)).exitCode, 0);
    const HillslopeResults metric = results();
    ASSERT_EQ(run(trovStandinAnswers(false, 1, 2)).exitCode, 0);
    // results() passes the same arguments as for the metric run, so the reader itself has to
    // notice the English units and convert them. The tolerances allow small differences between
    // the two outputs.
    const HillslopeResults english = results();
    EXPECT_NE(readText(output / "loss_1.txt").find("English"), std::string::npos);
    EXPECT_NEAR(english.precipitation(), metric.precipitation(), 0.05);
    EXPECT_NEAR(english.runoff(), metric.runoff(), 0.05);
    EXPECT_NEAR(english.soilLoss(), metric.soilLoss(), 0.001);
    EXPECT_NEAR(english.sedimentLeaving(), metric.sedimentLeaving(), 0.01);
}

TEST_F(TrovStandin, MoreRainOrASteeperSlopeGivesMoreLoss) {
    ASSERT_EQ(run(trovStandinAnswers(true, 1, 2)).exitCode, 0);
    const HillslopeResults base = results();
    // Only the steepness changes here, and the next inputs() call sets it back to 1 before raising
    // the rain to 45 mm. Each comparison with the base therefore varies one input.
    inputs(2.0, 1, 30.0);
    ASSERT_EQ(run(trovStandinAnswers(true, 1, 2)).exitCode, 0);
    const HillslopeResults steeper = results();
    inputs(1.0, 1, 45.0);
    ASSERT_EQ(run(trovStandinAnswers(true, 1, 2)).exitCode, 0);
    const HillslopeResults wetter = results();
    EXPECT_GT(steeper.soilLoss(), base.soilLoss());
    EXPECT_GT(wetter.soilLoss(), base.soilLoss());
    EXPECT_GT(wetter.runoff(), base.runoff());
}

TEST_F(TrovStandin, SingleStormLayout) {
    inputs(1.0, 2, 30.0);
    const ModelRun r = run(trovStandinAnswers(true, 2, 1));
    ASSERT_EQ(r.exitCode, 0) << r.console;
    EXPECT_NE(readText(output / "loss_1.txt").find("Single storm"), std::string::npos);
    const HillslopeResults storm = results();
    // The first daily line of the climate is the storm: the dry first of January.
    EXPECT_EQ(storm.precipitation(), 0.0f);
    inputs(1.0, 2, 30.0);
    std::string climate = readText(runs / "p1.cli");
    // The search text must match climateText's format to the space. Its replacement has the same
    // 17 characters, so the columns after it stay where they were. The assertion stops the test if
    // the format has changed, before replace is given an invalid position.
    const auto first = climate.find("  1  1    1   0.0");
    ASSERT_NE(first, std::string::npos);
    climate.replace(first, 17, "  1  1    1  60.0");
    writeText(runs / "p1.cli", climate);
    ASSERT_EQ(run(trovStandinAnswers(true, 2, 1)).exitCode, 0);
    const HillslopeResults wet = results();
    EXPECT_FLOAT_EQ(wet.precipitation(), 60.0f);
    EXPECT_GT(wet.runoff(), 0.0f);
    EXPECT_GT(wet.sedimentLeaving(), 0.0f);
}

TEST_F(TrovStandin, FailsOnDemand) {
    struct Case {
        const char* fail;
        bool zeroExit;
        bool signalled;
        bool completed;
        bool errorLine;
        bool outputs;
    };
    // The cases separate signs of success that usually come together: "nooutput" exits with 0 and
    // prints the completion line but leaves no loss file, while "nocompletion" writes the file
    // without the line.
    const Case cases[] = {
        {"nooutput", true, false, true, false, false},
        {"error", false, false, false, true, false},
        {"nocompletion", true, false, false, false, true},
        {"crash", false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fail);
        // All cases share one output folder. Without this, the loss file written by "nocompletion"
        // would still be there when "crash" is checked for having none.
        fs::remove(output / "loss_1.txt");
        const ModelRun r = run(trovStandinAnswers(true, 1, 2), c.fail);
        EXPECT_EQ(r.exitCode == 0, c.zeroExit);
        EXPECT_EQ(r.signalled, c.signalled);
        EXPECT_EQ(r.console.find(kCompleted) != std::string::npos, c.completed);
        EXPECT_EQ(r.console.find("ERROR") != std::string::npos, c.errorLine);
        EXPECT_EQ(fs::exists(output / "loss_1.txt"), c.outputs);
    }
}

TEST_F(TrovStandin, VersionQueryAndBadAnswers) {
    // These short answers ask for the version only: the model prints it and exits with 0 without
    // writing a loss file.
    ModelRun r = run("m\nn\n1\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.console.find("    VERSION   2024.500\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(output / "loss_1.txt"));

    // The answers stop just before the name of the pass file, so the input ends in the middle of
    // the questions.
    r = run("M\nYes\n1\n1\nYes\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.console.find("ERROR"), std::string::npos);
    EXPECT_EQ(r.console.find(kCompleted), std::string::npos);

    // Now the answers are complete but a file they name is gone, which must also end in an error.
    fs::remove(runs / "p1.slp");
    r = run(trovStandinAnswers(true, 1, 2));
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.console.find("ERROR"), std::string::npos);
}

TEST_F(TrovStandin, WatershedRunRoutesTheHillslopes) {
    // The watershed run needs pass files, so a hillslope run makes one first. Its copies stand for
    // two identical hillslopes.
    ASSERT_EQ(run(trovStandinAnswers(true, 1, 2)).exitCode, 0);
    fs::copy_file(output / "pass_1.txt", runs / "H1_pass.txt");
    fs::copy_file(output / "pass_1.txt", runs / "H2_pass.txt");
    writeText(runs / "pw0.str", "99.1\n2    1 2 0   0 0 0   0 0 0  # 3 1 \n");
    // The answers name a full set of pw0 inputs, but only pw0.str has been written. The run must
    // succeed without the others.
    const std::string answerText =
        "M\nYes\n1\n2\n../output/pass_pw0.txt\n2\nM\nY\nH1_pass.txt\nM\nY\nH2_pass.txt\n\nYes\nNo\n1\n"
        "../output/loss_pw0.txt\nNo\nNo\nNo\nNo\nNo\nYes\n../output/ebe_pw0.txt\nNo\nNo\nNo\nNo\n"
        "pw0.str\npw0.chn\npw0.imp\npw0.man\npw0.slp\npw0.cli\npw0.sol\n0\n2\n";
    const ModelRun r = run(answerText);
    ASSERT_EQ(r.exitCode, 0) << r.console;
    EXPECT_NE(r.console.find(" TROV COMPLETED WATERSHED SIMULATION"), std::string::npos);
    const std::string summary = readText(output / "loss_pw0.txt");
    EXPECT_NE(summary.find("YEAR AVERAGE ANNUAL VALUES FOR WATERSHED"), std::string::npos);
    EXPECT_NE(summary.find("   Channel   1 "), std::string::npos);
    // Each hillslope is 100 m by 30 m, or 0.3 ha, and two of them give 0.6 ha.
    EXPECT_NE(summary.find("Total contributing area to outlet                  = 0.600 ha"), std::string::npos);
    EXPECT_TRUE(fs::exists(output / "ebe_pw0.txt"));
}

}  // namespace

// Yields of "cropyld.txt" for the factors written to "beinpcalib.txt".
std::vector<std::string> calibrationYields(const fs::path& runs) {
    // Takes the third word of each line and keeps it as text, so that a yield of "NaN" can be
    // compared as written. A line with fewer words adds an empty string.
    std::vector<std::string> yields;
    std::istringstream lines(readText(runs / "cropyld.txt"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, number, yield;
        words >> name >> number >> yield;
        yields.push_back(yield);
    }
    return yields;
}

TEST_F(TrovStandin, CalibrationYieldsFollowTheFactorsUnlessToldOtherwise) {
    struct Case {
        std::string fail;
        bool follows;
    };
    for (const Case& c : {Case{"", true}, Case{"noconverge", false}}) {
        std::vector<double> yields;
        for (const char* factor : {"1.000000", "1.500000"}) {
            writeText(runs / "beinpcalib.txt", std::string("CORN 1 ") + factor + "\n");
            ASSERT_EQ(run(trovStandinAnswers(true, 1, 2), c.fail).exitCode, 0);
            const auto y = calibrationYields(runs);
            ASSERT_EQ(y.size(), 1u);
            yields.push_back(std::stod(y[0]));
        }
        // Raising the factor from 1 to 1.5 must lift the yield by more than a tenth, for example
        // from 5 to above 5.5. With "noconverge" it must not, and comparing with c.follows checks
        // both directions.
        EXPECT_EQ(yields[1] > yields[0] * 1.1, c.follows) << c.fail;
    }
    writeText(runs / "beinpcalib.txt", "CORN 1 1.000000\n");
    ASSERT_EQ(run(trovStandinAnswers(true, 1, 2), "badyield").exitCode, 0);
    EXPECT_EQ(calibrationYields(runs), std::vector<std::string>{"NaN"});
}
