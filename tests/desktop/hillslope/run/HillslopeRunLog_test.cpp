// The model's console log as the run reads it: year lines while it runs, the
// error markers and the completion line afterwards.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "desktop/hillslope/run/RunLogScan.h"
#include "support/TestSupport.h"

namespace {

using run_log::LogFollower;
using run_log::scanConsoleLog;
using run_log::simulationYear;
using testing_support::TempDir;
using testing_support::writeText;

// Checks the three readers of the model's console log: the parser of a single year line, the scan
// of a finished log for error markers and the completion line, and the follower that reads a log
// while it is still being written. The parser and the scan are fed tables of lines and texts,
// while the follower is tested by writing a file in pieces and asking for the year after each
// piece.
TEST(RunLogYear, TakesTheYearLinesOfTheModelAndNothingElse) {
    const struct {
        const char* line;
        std::optional<int> year;
    } cases[] = {
        {" SIMULATION YEAR =     7", 7},
        {"   SIMULATION YEAR =     7", 7},
        {"simulation year = 12", 12},
        {"SIMULATION YEAR =  3 of 10", 3},
        {"\tSIMULATION YEAR = 7", std::nullopt},  // only spaces may stand before the label
        {" SIMULATION YEAR =", std::nullopt},
        {" SIMULATION YEAR =    x", std::nullopt},
        {" SIMULATION YEARS = 4", std::nullopt},
        {" TROV COMPLETED HILLSLOPE SIMULATION SUCCESSFULLY", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(simulationYear(c.line), c.year) << c.line;
    // A line that ends right at the label takes no number from what lies beyond it.
    EXPECT_EQ(simulationYear(std::string_view(" SIMULATION YEAR = 5").substr(0, 18)), std::nullopt);
}

TEST(RunLogScan, FindsErrorMarkersAndTheCompletionLineAtTheStartOfALine) {
    TempDir dir;
    const std::string path = (dir / "p1.err").string();
    // The two findings are independent: a log can hold an error marker and still be completed. A
    // marker may follow a blank, as in " *** ERROR", while the completion line must begin its line
    // and may end in "\r\n".
    const struct {
        const char* text;
        bool errors;
        bool completed;
    } cases[] = {
        {" SIMULATION YEAR = 1\n\nTROV COMPLETED HILLSLOPE SIMULATION SUCCESSFULLY\n", false, true},
        {" *** ERROR *** no soil\nTROV COMPLETED HILLSLOPE SIMULATION SUCCESSFULLY\r\n", true, true},
        {" *** ERROR *** no soil\n", true, false},
        {"Lahey Language system error\n", true, false},
        {"error in lower case is no marker\n", false, false},
        {"  TROV COMPLETED HILLSLOPE SIMULATION SUCCESSFULLY\n", false, false},  // blanks before it
        {"TROV COMPLETED HILLSLOPE SIMULATION\n", false, false},
        {" SIMULATION YEAR = 1\n", false, false},
    };
    for (const auto& c : cases) {
        writeText(path, c.text);
        const run_log::LogScan scan = scanConsoleLog(path);
        EXPECT_TRUE(scan.opened);
        EXPECT_EQ(scan.errorsFound, c.errors) << c.text;
        EXPECT_EQ(scan.completed, c.completed) << c.text;
    }
    // A missing file is told by the opened flag, apart from a log in which nothing was found.
    EXPECT_FALSE(scanConsoleLog((dir / "none.err").string()).opened);
}

TEST(RunLogFollower, ReadsOnlyWhatArrivedAndWaitsForALineToEnd) {
    TempDir dir;
    const std::string path = (dir / "p1.err").string();
    // The follower is made before the file exists, so open() has to be repeatable after a failure.
    LogFollower log(path);
    EXPECT_FALSE(log.open());  // not written yet
    std::ofstream model(path, std::ios::binary);
    // Each piece is flushed, as the follower cannot see what is still in the writer's buffer. The
    // last label has no line end yet.
    model << " banner\n SIMULATION YEAR =     1\n SIMULATION YEAR =     2\n SIMULATION YEAR" << std::flush;
    ASSERT_TRUE(log.open());
    EXPECT_EQ(log.latestYear(), 2);
    EXPECT_EQ(log.latestYear(), std::nullopt);  // nothing new
    model << " =     3" << std::flush;
    EXPECT_EQ(log.latestYear(), std::nullopt);  // the line has not ended
    model << "\n" << std::flush;
    // The three pieces " SIMULATION YEAR", " =     3" and the line end were joined into one line,
    // which gives 3.
    EXPECT_EQ(log.latestYear(), 3);
    model << "TROV COMPLETED" << std::flush;
    // With true, the unfinished last line is handed out as well.
    EXPECT_EQ(log.readNew(true), "TROV COMPLETED");
}

}  // namespace
