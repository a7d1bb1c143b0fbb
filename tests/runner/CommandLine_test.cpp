// The runner's command line and the model program it may start.

#include <gtest/gtest.h>

#include <filesystem>

#include "runner/ModelProgram.h"
#include "runner/RunSettings.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

// Covers the two steps of reading the command line: the required arguments make the settings, then
// the optional ones overwrite defaults in them.
TEST(CommandLine, OptionalNumbersKeepTheirDefaultsUnlessTheyConvert) {
    const std::vector<std::string> five{"runhost", "/w", "/w/p.prj", "/w/r.txt", "../trov/trov_2024", "0"};
    RunSettings s = readRequiredArguments(five);
    readOptionalArguments(five, s);
    EXPECT_EQ(s.modelProgram, "../trov/trov_2024");
    EXPECT_FALSE(s.calibrate);
    EXPECT_EQ(s.tolerancePercent, 10);
    EXPECT_EQ(s.plotFlag, 0);
    EXPECT_FALSE(s.skipsPostProcessing());
    EXPECT_EQ(s.runNumber, 0);

    // Here "2" turns calibration on, where "0" left it off above. "x5" has no leading digits and
    // leaves the tolerance at 10, while "12abc" still gives 12.
    const std::vector<std::string> all{"runhost", "/w", "/w/p.prj", "/w/r.txt", "trov", "2", "x5", "2", "3",
                                       "12abc",   "99"};
    // Starting from fresh settings keeps values of the first command line from passing for
    // defaults.
    s = readRequiredArguments(all);
    readOptionalArguments(all, s);
    EXPECT_TRUE(s.calibrate);
    EXPECT_EQ(s.tolerancePercent, 10);  // "x5" does not convert
    EXPECT_FALSE(s.keepsGraphFile());   // only exactly 1 keeps it
    EXPECT_TRUE(s.skipsPostProcessing());
    EXPECT_EQ(s.runNumber, 12);  // "%d" reads the leading digits; the tenth argument is ignored
}

// The end of the name decides: "a.prw.prj" counts as a hillslope project although ".prw" occurs in
// it.
TEST(CommandLine, TheProjectFilesNameChoosesTheRoad) {
    RunSettings s;
    s.projectFile = "/w/a.prw.prj";
    EXPECT_TRUE(s.isHillslopeProject());
    s.projectFile = "/w/a.prw";
    EXPECT_FALSE(s.isHillslopeProject());
    EXPECT_TRUE(s.isWatershedProject());
}

// Only the two folders are created, no program in them, so a name is accepted or refused without
// the program having to exist.
TEST(CommandLine, OnlyProgramsOfTheModelFolderAreStarted) {
    testing_support::TempDir tmp;
    const std::string models = (tmp / "install/trov").string();
    const std::string runs = (tmp / "install/runs").string();
    fs::create_directories(models);
    fs::create_directories(runs);
    struct Case {
        std::string given;
        bool accepted;
    };
    // Relative paths start from the runs folder: "../trov/trov_2024" lands in install/trov, but
    // "../../trov/trov_2024" climbs one level too far and misses it. A bare name is looked for in
    // the model folder, and backslashes count as separators.
    const std::vector<Case> cases{
        {"trov_2024", true},
        {"../trov/trov_2024", true},
        {"..\\trov\\trov1000_2024", true},
        {models + "/trov", true},
        {"../trov/../trov/trov", true},
        {"/bin/sh", false},
        {"../../trov/trov_2024", false},
        {"trov_2024; rm -rf x", false},
        {"trov_2024 x", false},
        {"$(touch x)", false},
        {"../trov/`x`", false},
        {"../trov/..", false},
        {"", false},
    };
    for (const Case& c : cases) {
        std::string reason;
        const auto path = ModelProgram::resolve(c.given, runs, models, reason);
        EXPECT_EQ(path.has_value(), c.accepted) << c.given;
        if (path) {
            // The expected folder is made canonical because the resolved path is, and the
            // temporary folder may be reached through a symbolic link.
            EXPECT_EQ(fs::path(*path).parent_path(), fs::weakly_canonical(models)) << c.given;
        } else {
            // A refusal must come with a reason, even for the empty name.
            EXPECT_FALSE(reason.empty()) << c.given;
        }
    }
}
