// The management file runhost hands the model, from the sample rotations it
// is given: what a user set reaches the model or is told on the console.

#include <gtest/gtest.h>

#include "runner/RunnerTestSupport.h"

using namespace runner_test;

// The autumn-planted wheat's spring cutting belongs to its harvest year's
// scenario; the cutting of another kind in that year and the alfalfa's
// grazing beside its cuttings are told before the model runs.
TEST(RunhostManagement, AutumnCropKeepsItsCuttingsAndWhatCannotBeWrittenIsTold) {
    FlatWork work("concave-three-soils.prj",
                  {"slopes/concave.slp", "soils/harrowfield_silt_loam.sol", "soils/fenwick_loam_over_till.sol",
                   "soils/old_quarry_clay_loam.sol", editorRotation("wheat-fallow-residue.rot"),
                   editorRotation("alfalfa-hay-grazing.rot"), "climates/pluvex/fernhall_ridge_in.cli"});
    const Outcome out = work.runSample();
    ASSERT_EQ(out.exitCode, 0) << out.console;
    const std::string man = work.read("runs/p0.man");
    EXPECT_NE(man.find("   191  # harvest date --- 7 / 10 / 2\n"
                       "   268  # planting date --- 9 /25 /1\n"
                       "   0.1900  # row width\n"
                       "   7   # residue man - <annual cutting>\n"
                       "   4   # crop management <cut without removal>\n"
                       "      1 # number of cuttings \n"
                       "         95 0.150000 # cutting date --- 4/5\n"),
              std::string::npos)
        << man;
    EXPECT_TRUE(out.inOrder({"Message: Warning in management\n",
                             "   These operations of Winter wheat-fallow, straw managed, spring forage cut are not "
                             "simulated:\n",
                             "\nCut-Annual on 4/25, year 2: "}))
        << out.console;
    EXPECT_TRUE(out.inOrder({"These operations of Alfalfa hay, three years, grazed in the fall are not simulated:\n",
                             "\nGraze-Perennial on 8/25, year 1: ", "\nStart Grazing Schedule on 10/1, year 1: "}))
        << out.console;
}

// Burning 50 % standing and 25 % flat and shredding 50 %, as the rotation file
// holds them, reach the model as the fractions 0.5, 0.25 and 0.5.
TEST(RunhostManagement, SharesReachTheModelAsFractions) {
    FlatWork work("single-storm.prj", {"slopes/convex.slp", "soils/harrowfield_silt_loam.sol",
                                       "managements/corn-silage-burn-shred.rot",
                                       "climates/pluvex/fernhall_storm_in.cli"});
    const Outcome out = work.runSample();
    ASSERT_EQ(out.exitCode, 0) << out.console;
    const std::string man = work.read("runs/p0.man");
    EXPECT_NE(man.find("15  # burning\n0 0 0 0 0 0 0 0 0\n0.5 \n0.25  \n"), std::string::npos) << man;
    EXPECT_NE(man.find("14  # shredding\n0 0 0 0 0 0 0 0 0\n0.5  # amount\n"), std::string::npos) << man;
}
