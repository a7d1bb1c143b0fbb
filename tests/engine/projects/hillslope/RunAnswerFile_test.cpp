/*
 * Compares the complete answer file, line by line, with which the model's questions are answered.
 * One helper builds a project text from climate, land use and options, the other writes the
 * answers and replaces the run number. The model takes the answers by position, so one line too
 * many or too few shifts all that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/projects/hillslope/ProjectTestSupport.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"

using project_test::ProjectSandbox;

namespace {

// The options go in as they are, so their last line needs its own line break before the closing
// brace.
std::string projectText(const std::string& climate, int landuse, const std::string& options) {
    return "Landuse = " + std::to_string(landuse) + "\nProfile {\n File = \"uniform.slp\"\n}\nClimate {\n File = \"" +
           climate + "\"\n}\nRunOptions {\n" + options + "}\n";
}

std::string answers(const ProjectSandbox& box, const std::string& text) {
    project p(box.writeProject("answers.prj", text));
    EXPECT_TRUE(p.writeRunFile());
    std::string out = testing_support::readText(p.runFileName(true));
    const std::string n = std::to_string(p.serialNumber());
    // Run numbers differ from test to test: compare with N in their place.
    for (size_t at; (at = out.find("_" + n + ".")) != std::string::npos;) out.replace(at, n.size() + 1, "_N");
    // Each replacement removes the digits it searched for, so the search moves on and ends. For
    // run 12, "loss_12.txt" became "loss_N.txt" above, and "p12.man" becomes "pN.man" here.
    for (size_t at; (at = out.find("p" + n)) != std::string::npos;) out.replace(at, n.size() + 1, "pN");
    return out;
}

}  // namespace

// The last two lines are the years and the small event bypass, the latter inverted: switched on it
// is written as 0, and without the option as 1.
TEST(RunAnswerFile, LinesFollowClimateModeLanduseAndWantedOutputs) {
    ProjectSandbox box;
    // A single storm on cropland without outputs: 18 lines.
    EXPECT_EQ(answers(box, projectText("fernhall_storm_in.cli", 1, "SimulationYears = 1\n")),
              "E\nYes\n2\n1\nNo\n../output/loss_N.txt\nNo\nNo\nNo\nNo\nNo\npN.man\npN.slp\npN.cli\npN.sol\n0\n1\n1\n");
    // Continuous rangeland with the summary and plant outputs, metric, bypass on.
    EXPECT_EQ(answers(box, "Units = Metric\n" +
                               projectText("fernhall_ridge_in.cli", 2,
                                       "SummaryFile = x\nPlotFile = x\nPlantFile = x\nSimulationYears = 3\n"
                                       "SmallEventByPass = 1\n")),
              "M\nYes\n1\n1\nNo\n1\nNo\n../output/loss_N.txt\nNo\nNo\nNo\nYes\n../output/plot_N.txt\nNo\nNo\nNo\n"
              "Yes\n../output/finl_N.txt\nNo\nNo\npN.man\nYes\n../output/rplnt_N.txt\nNo\npN.slp\npN.cli\npN.sol\n"
              "0\n3\n0\n");
}
