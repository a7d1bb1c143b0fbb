/*
 * Exercises two readers of text results. The event reader parses its file when constructed, so its
 * columns can be used at once. The summary reader settles its element and row counts when
 * constructed, but its series stay empty until variables are selected and readSelected has run;
 * they are then addressed by variable number and by an element number that starts at 1. Fixture
 * files give the ordinary input, temporary files the limits and the damage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/projects/hillslope/EventFile.h"
#include "engine/projects/hillslope/OfeSummaryFile.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

namespace {

using testing_support::TempDir;
using testing_support::writeText;

std::string fixture(const char* name) { return std::string(TROV_FIXTURES_DIR) + "/outputs/" + name; }

// std::span has no equality operator, so the values are copied into a vector that EXPECT_EQ can
// compare and print.
std::vector<float> asVector(std::span<const float> s) { return {s.begin(), s.end()}; }

// Four integers and twenty numbers: variable v of the line is base + v.
std::string ofeLine(int element, float base) {
    std::string line = std::to_string(element) + " 1 1 1";
    for (int v = 0; v < 20; ++v) line += " " + std::to_string(base + static_cast<float>(v));
    return line + "\n";
}

TEST(EventFile, ReadsFourColumnsOfTheEventLines) {
    EventFile events(fixture("ebe_pw1.txt"));
    ASSERT_EQ(events.count(), 3);
    EXPECT_EQ(asVector(events.column1()), (std::vector<float>{50.8f, 22.1f, 8.0f}));
    EXPECT_EQ(asVector(events.column2()), (std::vector<float>{1200.0f, 310.5f, 0.0f}));
    EXPECT_EQ(asVector(events.column3()), (std::vector<float>{0.45f, 0.12f, 0.0f}));
    EXPECT_EQ(asVector(events.column4()), (std::vector<float>{3500.0f, 800.0f, 0.0f}));
    EXPECT_TRUE(events.column(5).empty());
}

TEST(EventFile, YearOfEventsAndBadFiles) {
    TempDir dir;
    std::string year = "header\nheader\n";
    // An event line needs seven numbers, and column 4 is the seventh: day 10 writes 20 there. With
    // six numbers, as in the truncated case below, the line is not counted.
    for (int d = 1; d <= 365; ++d) year += "1 1 1 " + std::to_string(d) + " 0 0 " + std::to_string(d * 2) + "\n";
    struct Case {
        const char* name;
        std::string text;  // empty: no file
        int count;
    };
    // A line that cannot be parsed is passed over and reading goes on: in the word case the first
    // event is dropped and the second still counts. That is also why texts with one or two heading
    // lines both work.
    const Case cases[] = {
        {"a year of events", year, 365},
        {"missing file", "", 0},
        {"truncated line", "h\n1 1 1 2.5 3.5 4.5\n", 0},
        {"word for a number", "h\n1 1 1 2.5 x 4.5 5.5\n1 1 1 1 2 3 4\n", 1},
        {"over-long line", "h\n1 1 1 1 2 3 4" + std::string(600, ' ') + "9\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir / (std::string(c.name) + ".txt")).string();
        if (!c.text.empty()) writeText(path, c.text);
        EventFile events(path);
        EXPECT_EQ(events.count(), c.count);
        if (c.count == 0) {
            EXPECT_TRUE(events.column1().empty());
        }
    }
    // Opens the file that the first case left in the shared directory. Index 9 is day 10, so the
    // value is 10 * 2 = 20.
    EventFile events((dir / "a year of events.txt").string());
    EXPECT_EQ(events.column4()[9], 20.0f);
}

TEST(OfeSummaryFile, SeriesPerElementAndTheMarkedLine) {
    // The recorder is not handed to the reader; it collects messages by being alive, so it must
    // exist before the read that reports.
    trov::RecordingReporter rec;
    OfeSummaryFile file(fixture("ofe_1.txt"));
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.ofeCount(), 2);
    EXPECT_EQ(file.rowsPerOfe(), 3);
    file.selectVariable(0);
    file.selectVariable(19);
    file.readSelected();
    EXPECT_EQ(asVector(file.values(0, 1)), (std::vector<float>{50.8f, 22.1f, 8.0f}));
    // The line with stars gives no numbers: its row keeps 0.
    EXPECT_EQ(asVector(file.values(19, 2)), (std::vector<float>{31.0f, 0.0f, 1.5f}));
    EXPECT_TRUE(file.values(1, 1).empty());  // not selected
    EXPECT_TRUE(file.values(0, 0).empty());
    EXPECT_TRUE(file.values(0, 11).empty());
    EXPECT_TRUE(rec.hasError("Error", "The TROV OFE summary file has bad data (contains ***) on line 4."));
    file.clearSelection();
    EXPECT_TRUE(file.values(0, 1).empty());
}

TEST(OfeSummaryFile, LimitsOfTheTable) {
    TempDir dir;
    // Eleven elements per event, two events: element 11 is beyond the table.
    std::string text = "h\nh\n";
    for (int event = 0; event < 2; ++event)
        for (int e = 1; e <= 11; ++e) text += ofeLine(e, static_cast<float>(100 * event + e));
    // A stray element 1 past the rows, and a line before nothing.
    text += ofeLine(1, 900.0f);
    const std::string path = (dir / "ofe_2.txt").string();
    writeText(path, text);
    OfeSummaryFile file(path);
    // The count follows the highest element number in the file, not the ten elements that have
    // series, so 11 is reported although values(0, 11) is empty.
    EXPECT_EQ(file.ofeCount(), 11);
    EXPECT_EQ(file.rowsPerOfe(), 2);  // 23 lines / 11
    // Makes 25 calls, variables 0 to 19 and then 0 to 4 again. Calls beyond the limit must leave
    // the earlier selections intact, so variable 18 of element 1 still reads 1 + 18 = 19 and 101 +
    // 18 = 119.
    for (int v = 0; v < 25; ++v) file.selectVariable(v % 20);
    file.readSelected();
    EXPECT_EQ(asVector(file.values(0, 10)), (std::vector<float>{10.0f, 110.0f}));
    EXPECT_EQ(asVector(file.values(18, 1)), (std::vector<float>{19.0f, 119.0f}));
    EXPECT_TRUE(file.values(0, 11).empty());
}

TEST(OfeSummaryFile, SelectionStopsAtNineteen) {
    TempDir dir;
    const std::string path = (dir / "ofe_3.txt").string();
    writeText(path, "h\nh\n" + ofeLine(1, 0.0f));
    OfeSummaryFile file(path);
    for (int v = 0; v < 20; ++v) file.selectVariable(v);
    file.readSelected();
    EXPECT_EQ(asVector(file.values(18, 1)), (std::vector<float>{18.0f}));
    EXPECT_TRUE(file.values(19, 1).empty());  // the twentieth selection had no effect
}

TEST(OfeSummaryFile, DamagedFiles) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        bool open;
        int ofeCount;
        int rows;
    };
    // Rows are lines divided by elements, rounded down: a lone line for element 2 gives two
    // elements and 1 / 2 = 0 rows, so the 5 at its end must not turn up in a series.
    const Case cases[] = {
        {"missing file", nullptr, false, 0, 0},
        {"header only", "h\n", true, 0, 0},
        {"words for numbers", "h\nh\n1 1 1 1 x\nnot a line\n2 1 1 1\n", true, 2, 1},
        {"data before element 1", "h\nh\n2 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 5\n", true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir / (std::string(c.name) + ".txt")).string();
        if (c.text) writeText(path, c.text);
        trov::RecordingReporter rec;
        OfeSummaryFile file(path);
        EXPECT_EQ(file.isOpen(), c.open);
        EXPECT_EQ(file.ofeCount(), c.ofeCount);
        EXPECT_EQ(file.rowsPerOfe(), c.rows);
        file.selectVariable(19);
        file.readSelected();
        // An empty series passes this loop without a check; where rows exist, numbers that could
        // not be read must have stayed 0.
        for (int e = 1; e <= 2; ++e)
            for (float v : file.values(19, e)) EXPECT_EQ(v, 0.0f);
        // Damage of these kinds is silent, unlike the line with stars, which reports an error.
        EXPECT_TRUE(rec.empty());
    }
}

}  // namespace
