/*
 * Builds graph files in memory, a header followed by one line per day and element, and checks what
 * the reader extracts from them. The constructor takes the counts, names and number of days from
 * the header. Selections then fill numbered slots in call order, and readSelected walks the data
 * lines to fill one series per slot. Generated values encode their own position, so a number taken
 * from the wrong line or column shows up as a mismatch.
 */
#include "engine/projects/hillslope/GraphDataFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "support/TestSupport.h"

namespace {

using testing_support::TempDir;
using testing_support::writeText;

// A value that tells its day, element and column apart.
float valueAt(int day, int element, int column) {
    // Day 5, element 2, column 3 gives 5 + 0.5 + 3000 = 3005.5. Steps of a quarter survive the two
    // decimals written by dataLines, so nothing is lost on the way through the file.
    return static_cast<float>(day) + 0.25f * static_cast<float>(element) + 1000.0f * static_cast<float>(column);
}

std::string header(int years, int elements, int hillNames, int ofeNames) {
    std::string text = "# graphics output\n#\n Model TrovVersion 2024.500\n";
    text += trov::strprintf(" Run NumYears %d\n Run NumOFEs %d\n", years, elements);
    // The hill count is written in brackets and the element count below after a blank, so one
    // header covers both spellings.
    text += trov::strprintf(" Hillslope HillVarNames[%d]\n", hillNames);
    for (int i = 0; i < hillNames; ++i) text += trov::strprintf("{Hill variable %d (mm)}\n", i);
    text += trov::strprintf(" Element OFEVarNames %d\n", ofeNames);
    for (int i = 0; i < ofeNames; ++i) text += trov::strprintf("{Element variable %d}\n", i);
    return text;
}

// Day by day, element by element, right-aligned columns; `line` may alter a line (day, element).
std::string dataLines(int days, int elements, int columns,
                      const std::function<void(int, int, std::string&)>& line = nullptr) {
    std::string text;
    for (int d = 0; d < days; ++d)
        for (int e = 1; e <= elements; ++e) {
            std::string l;
            // A column takes 11 characters, a blank and a field of 10. The damage cases further
            // down cut and overwrite lines at positions that rely on this width.
            for (int c = 0; c < columns; ++c) l += trov::strprintf(" %10.2f", valueAt(d, e, c));
            // Calling an empty std::function throws, so the default of no alteration has to be
            // tested first.
            if (line) line(d, e, l);
            text += l + "\n";
        }
    return text;
}

std::string writeGraph(const TempDir& dir, const std::string& text) {
    const std::string path = (dir / "grph_1.txt").string();
    writeText(path, text);
    return path;
}

TEST(GraphDataFile, HeaderNamesAndOneElementsDays) {
    TempDir dir;
    const std::string path = writeGraph(dir, header(1, 3, 2, 3) + dataLines(365, 3, 5));
    GraphDataFile graph(path);
    ASSERT_TRUE(graph.isOpen());
    EXPECT_EQ(graph.ofeCount(), 3);
    EXPECT_EQ(graph.hillVariableCount(), 2);
    EXPECT_EQ(graph.ofeVariableCount(), 3);
    EXPECT_EQ(graph.hillVariableName(1), "Hill variable 1 (mm)");
    EXPECT_EQ(graph.ofeVariableName(2), "Element variable 2");
    EXPECT_EQ(graph.ofeVariableName(3), std::nullopt);
    EXPECT_EQ(graph.hillVariableName(-1), std::nullopt);

    // Element 2 of 3: data lines 2, 5, 8 ... feed the series; the element of the other slot is not used.
    graph.selectVariable(0, 2);
    // Columns run through the hill variables first and the element variables after them: with two
    // hill variables, 2 + 1 is element variable 1.
    graph.selectVariable(2 + 1, 3);
    graph.readSelected();
    ASSERT_EQ(graph.valueCount(), 365);
    ASSERT_EQ(graph.values(0).size(), 365u);
    for (int d : {0, 1, 200, 364}) {
        EXPECT_FLOAT_EQ(graph.values(0)[static_cast<std::size_t>(d)], valueAt(d, 2, 0));
        EXPECT_FLOAT_EQ(graph.values(1)[static_cast<std::size_t>(d)], valueAt(d, 2, 3));
    }
    EXPECT_TRUE(graph.values(2).empty());

    // The same object reads again for another selection.
    graph.clearSelection();
    // Clearing restarts the slots, so this selection lands in slot 0 and slot 1, filled before, is
    // empty again. The element also changes from 2 to 1.
    graph.selectVariable(4, 1);
    graph.readSelected();
    EXPECT_FLOAT_EQ(graph.values(0)[100], valueAt(100, 1, 4));
    EXPECT_TRUE(graph.values(1).empty());
}

TEST(GraphDataFile, HeaderCountsAndYears) {
    std::string sixteen = " Hillslope HillVarNames[16]\n";
    for (int i = 0; i < 16; ++i) sixteen += "{name}\n";
    struct Case {
        const char* name;
        std::string text;
        int days;
        int hillCount;
    };
    // Day counts include a leap day for each full four years: 10 * 365 + 2 = 3652, 4 * 365 + 1 =
    // 1461, and one year stays at 365. The variable count comes from the keyword line itself, even
    // when no names follow. A count that cannot be read, or a keyword without a word before it,
    // gives 0 and the file still counts as open.
    const Case cases[] = {
        {"ten years", " Run NumYears 10\n Hillslope HillVarNames[2]\n", 3652, 2},
        {"four years", " Run\tNumYears\t4\n Hillslope HillVarNames 2\n", 1461, 2},
        {"one year", " Run NumYears 1\n", 365, 0},
        {"count after a blank and a bracket", " Hillslope HillVarNames [2]\n", 0, 0},
        {"no count", " Hillslope HillVarNames\n", 0, 0},
        {"word for a count", " Run NumYears many\n Hillslope HillVarNames[x]\n", 0, 0},
        {"damaged year count", " Run NumYears 99999999999\n", 0, 0},
        {"keyword first on its line", "NumYears 10\n", 0, 0},
        {"more names than slots", sixteen, 0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        GraphDataFile graph(writeGraph(dir, "# header\n" + c.text + "\n Element OFEVarNames 0\n"));
        ASSERT_TRUE(graph.isOpen());
        EXPECT_EQ(graph.valueCount(), c.days);
        EXPECT_EQ(graph.hillVariableCount(), c.hillCount);
    }
}

TEST(GraphDataFile, DamagedDataGivesZerosWhereItHasNoNumber) {
    const int days = 365, elements = 2, columns = 4;
    const std::string head = header(1, elements, 2, 2);
    struct Case {
        const char* name;
        std::string data;
        int badDay;       // day of element 1 whose column 1 has no value (-1: none)
        int lastGoodDay;  // days after it are 0
    };
    // Builds a full year in which f changes one line, that of element 1 on the given day; the
    // lines around it stay intact and show whether later days keep their place.
    const auto alter = [&](int day, std::function<void(std::string&)> f) {
        return dataLines(days, elements, columns, [=](int d, int e, std::string& l) {
            if (d == day && e == 1) f(l);
        });
    };
    // Column 1 fills positions 12 to 21, which the stars replace. Cutting day 6 to 15 characters
    // leaves just the three blanks in front of 1006.25, so that column has no number either. The
    // comment line must not count as a data line, or the days after it would shift.
    const Case cases[] = {
        {"truncated", dataLines(100, elements, columns) + " 1.0", -1, 99},
        {"word for a number", alter(5, [](std::string& l) { l.replace(12, 10, "  ********"); }), 5, days - 1},
        {"short line", alter(6, [](std::string& l) { l.resize(15); }), 6, days - 1},
        {"over-long line", alter(7, [](std::string& l) { l += std::string(3000, '7'); }), -1, days - 1},
        {"comment line in the data", alter(8, [](std::string& l) { l = "# note\n" + l; }), -1, days - 1},
        {"more lines than the days", dataLines(days, elements, columns) + dataLines(10, elements, columns), -1,
         days - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        GraphDataFile graph(writeGraph(dir, head + c.data));
        graph.selectVariable(1, 1);
        graph.selectVariable(9, 1);  // no such column
        graph.readSelected();
        // The length follows the year count in the header, not the number of data lines found, so
        // a truncated file still gives 365 values.
        ASSERT_EQ(graph.values(0).size(), static_cast<std::size_t>(days));
        for (int d = 0; d < days; ++d) {
            const float want = d == c.badDay || d > c.lastGoodDay ? 0.0f : valueAt(d, 1, 1);
            ASSERT_FLOAT_EQ(graph.values(0)[static_cast<std::size_t>(d)], want) << "day " << d;
            // A selected column that does not exist gives a full series of zeros, whereas a slot
            // that was not selected gives an empty one.
            ASSERT_EQ(graph.values(1)[static_cast<std::size_t>(d)], 0.0f);
        }
    }
}

TEST(GraphDataFile, MissingFileIsNotOpen) {
    GraphDataFile graph("/nonexistent/grph_1.txt");
    EXPECT_FALSE(graph.isOpen());
    // Selecting and reading are allowed on a file that did not open, and the series is then empty
    // instead of zeros.
    graph.selectVariable(0, 1);
    graph.readSelected();
    EXPECT_TRUE(graph.values(0).empty());
    EXPECT_EQ(graph.ofeCount(), 0);
}

}  // namespace
