/*
 * Feeds argument lists to the command line parser and checks the fields it fills, mostly through a
 * helper that drops parse's result, while the refusal test calls parse itself to see the result
 * and the reported error.
 */
#include <gtest/gtest.h>

#include "platform/core/Reporter.h"
#include "stapick/CClimateCmdLine.h"

namespace {

CClimateCmdLine parsed(const std::vector<std::string>& p) {
    CClimateCmdLine c;
    c.parse(p);
    return c;
}

TEST(StapickCommandLine, FlagsWithoutRegardToCase) {
    EXPECT_EQ(parsed({"-WNDTITLE", "Map"}).windowTitle, "Map");
    EXPECT_EQ(parsed({"/wndtitle", "Map"}).windowTitle, "Map");
    const CClimateCmdLine desktop =
        parsed({"-wndtitle", "Trov Map stapick (2015 Stations)", "-size", "500", "400", "-state", "IN",
                "-EnInterpolation", "-stations", "cli_stat_2015.txt", "-outFile", "/tmp/x/TrovClimate.txt"});
    EXPECT_EQ(desktop.windowTitle, "Trov Map stapick (2015 Stations)");
    EXPECT_EQ(desktop.width, 500);
    EXPECT_EQ(desktop.height, 400);
    EXPECT_EQ(desktop.state, "IN");
    EXPECT_EQ(desktop.interpolation, 1);
    EXPECT_EQ(desktop.stations, "cli_stat_2015.txt");
    EXPECT_EQ(desktop.outFile, "/tmp/x/TrovClimate.txt");  // an absolute path keeps its slash
    EXPECT_EQ(parsed({"-DataDir", "maps", "-datadir", "other"}).dataDir, "other");

    // A missing second number leaves the height at -1, while the width is still taken.
    const CClimateCmdLine half = parsed({"-size", "500"});
    EXPECT_EQ(half.width, 500);
    EXPECT_EQ(half.height, -1);
    // A flag that needs a value takes the next argument even if that looks like a flag; it loses
    // its dash and does not act as a flag.
    const CClimateCmdLine swallowed = parsed({"-state", "-EnInterpolation"});
    EXPECT_EQ(swallowed.state, "EnInterpolation");
    EXPECT_EQ(swallowed.interpolation, 0);
    // Text without leading digits counts as 0, and "7x" as 7.
    EXPECT_EQ(parsed({"project.prj", "-size", "abc", "7x"}).width, 0);
    EXPECT_EQ(parsed({"project.prj", "-size", "abc", "7x"}).height, 7);
}

TEST(StapickCommandLine, OverLongValuesAreRefused) {
    // The reporter is not passed to parse, so it must exist before the call to catch the message.
    trov::RecordingReporter rec;
    CClimateCmdLine c;
    // One character over the limit is enough; the value is refused whole, not cut to fit, so the
    // state stays empty.
    EXPECT_FALSE(c.parse({"-state", std::string(CClimateCmdLine::kValueLimit + 1, 'X')}));
    EXPECT_TRUE(c.state.empty());
    EXPECT_TRUE(rec.hasError("Error", "too long"));
}

}  // namespace
