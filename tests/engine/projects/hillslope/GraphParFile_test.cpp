/*
 * Checks the reader of a text catalogue in which named groups in braces hold numbered variables
 * with quoted names and optional units. Groups and variables are addressed by position, from 0, in
 * file order.
 */
#include "engine/projects/hillslope/GraphParFile.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

namespace {

using testing_support::TempDir;
using testing_support::writeText;

TEST(GraphParFile, GroupsAndVariablesInFileOrder) {
    GraphParFile par(std::string(TROV_FIXTURES_DIR) + "/outputs/wgr.par");
    ASSERT_TRUE(par.isLoaded());
    ASSERT_EQ(par.groupCount(), 2);
    EXPECT_EQ(par.groupName(0), "Hillslope variables ");  // blanks before the brace stay
    EXPECT_EQ(par.groupName(1), "Element variables");
    ASSERT_EQ(par.variableCount(0), 2);  // the line without a quoted name is no variable
    EXPECT_EQ(par.variableName(0, 1), "Precipitation");
    EXPECT_EQ(par.variableUnits(0, 0), "day");
    EXPECT_EQ(par.variableId(1, 0), 13);
    EXPECT_EQ(par.variableUnits(1, 1), "");  // no units after units
    EXPECT_EQ(par.variableUnits(1, 2), "a unit text longer ");
    EXPECT_EQ(par.variableName(0, 2), std::nullopt);
    // Outside the table a name is nullopt but an id or a count is 0, so the id alone cannot tell a
    // missing variable from one numbered 0.
    EXPECT_EQ(par.variableId(0, 2), 0);
    EXPECT_EQ(par.groupName(2), std::nullopt);
    EXPECT_EQ(par.groupName(150), std::nullopt);
    EXPECT_EQ(par.variableCount(-1), 0);
}

TEST(GraphParFile, VersionLineAndDamagedFiles) {
    std::string many = "Version 1\n";
    // Writes 160 groups of one variable each, ten more than the table holds; the surplus is
    // dropped and the load still succeeds.
    for (int g = 0; g < 160; ++g) many += "G" + std::to_string(g) + " {\n  " + std::to_string(g) + " \"v\" (u)\n}\n";
    struct Case {
        const char* name;
        std::string text;  // empty: no file
        bool loaded;
        int groups;
        int firstVariables;
    };
    // The first line must start with the whole word "Version"; a number after it is optional.
    // Later damage costs at most the line concerned: an unreadable id drops that variable and
    // keeps the next, and a group cut off by the end of the file keeps both of its variables.
    const Case cases[] = {
        {"version", "Version\nG {\n 1 \"a\"\n}\n", true, 1, 1},
        {"three letters of it", "Ver 2024\nG {\n 1 \"a\"\n}\n", false, 0, 0},
        {"missing file", "", false, 0, 0},
        {"group without its end", "Version 1\nG {\n 1 \"a\" (mm)\n 2 \"b\"", true, 1, 2},
        {"word for a number", "Version 1\nG {\n x \"a\"\n 2 \"b\"\n}\n", true, 1, 1},
        {"over-long line", "Version 1\nG {\n 1 \"" + std::string(300, 'n') + "\" (mm)\n}\n", true, 1, 1},
        {"more groups than the table", many, true, 150, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = (dir / "wgr.par").string();
        if (!c.text.empty()) writeText(path, c.text);
        GraphParFile par(path);
        EXPECT_EQ(par.isLoaded(), c.loaded);
        EXPECT_EQ(par.groupCount(), c.groups);
        EXPECT_EQ(par.variableCount(0), c.firstVariables);
    }
}

}  // namespace
