/*
 * Feeds whole and damaged graphics output to graph_output::problemWith and checks that whole text
 * gives no problem and each damaged text gives its own reason. The texts start from
 * graphOutputText and are spoilt by cutting or by a regex replacement. They then go through
 * problemOf, which writes them to a temporary file, opens that as a GraphDataFile and hands back
 * the verdict.
 */
#include <gtest/gtest.h>

#include <regex>

#include "tests/desktop/plotting/GraphOutputFixture.h"
#include "desktop/plotting/GraphOutputCheck.h"
#include "engine/projects/hillslope/GraphDataFile.h"
#include "support/TestSupport.h"

using chart_testing::graphOutputText;
using chart_testing::GraphOutputShape;

namespace {

std::optional<std::string> problemOf(const std::string& text) {
    testing_support::TempDir tmp;
    const std::string path = (tmp / "grph_1.txt").string();
    testing_support::writeText(path, text);
    GraphDataFile file(path);
    auto problem = graph_output::problemWith(path, file);
    if (problem) {
        EXPECT_NE(problem->find(path), std::string::npos) << *problem;  // names the file
    }
    return problem;
}

}  // namespace

TEST(GraphOutputCheck, AWholeFileIsTaken) {
    EXPECT_EQ(problemOf(graphOutputText({})), std::nullopt);
    const std::string text = graphOutputText({});
    EXPECT_EQ(problemOf(std::regex_replace(text, std::regex("\n"), "\r\n")), std::nullopt);
}

TEST(GraphOutputCheck, DamagedFilesAreRefusedWithTheReason) {
    const std::string whole = graphOutputText({});
    // The text ends in a newline, so the search starts one character before it and finds the end
    // of the last line but one.
    const std::size_t lastLine = whole.rfind('\n', whole.size() - 2);
    GraphOutputShape namesShort;
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // One year of 365 days with 2 elements makes 730 data lines, so dropping one leaves 729. The
    // value 2001.01 is day 1 of element 2, variable 1, and so occurs once.
    const std::vector<Case> cases{
        {"truncated", whole.substr(0, lastLine + 1), "ends after 729 of its 730 data lines"},
        {"missing", "", "names no variables"},
        {"column missing", std::regex_replace(whole, std::regex("(\\.[0-9]{2}) +[0-9]+\\.[0-9]{2}\n"), "$1\n"),
         "holds 3 values where its header names 4 variables"},
        {"not a number", std::regex_replace(whole, std::regex("2001\\.01"), "   abc"), "holds \"abc\" where a number"},
        {"header cut", whole.substr(0, whole.find(" Element")), "ends before the names of its variables"},
        {"names short", std::regex_replace(whole, std::regex("\\{Precipitation \\(mm\\)\\}\n"), ""),
         "names fewer variables than its header counts"},
    };
    for (const Case& c : cases) {
        const auto problem = problemOf(c.text);
        ASSERT_TRUE(problem.has_value()) << c.what;
        EXPECT_NE(problem->find(c.reason), std::string::npos) << c.what << ": " << *problem;
    }
}
