// The project set file, the project descriptions of its rows and the order
// of a sort, without a window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/hillslope/projectset/ProjectSetComments.h"
#include "desktop/hillslope/projectset/ProjectSetFile.h"
#include "desktop/hillslope/projectset/ProjectSetSort.h"
#include "support/TestSupport.h"

namespace {

namespace ps = project_set;
using Paths = std::vector<std::string>;

constexpr const char* kRoot = "/srv/trov";

class ProjectSetFile : public testing::Test {
protected:
    std::string file(const std::string& text) {
        const std::string path = (tmp / "set.prs").string();
        testing_support::writeText(path, text);
        return path;
    }
    testing_support::TempDir tmp;
};

TEST_F(ProjectSetFile, ReadsEachLineAsOneProject) {
    const std::string longName(300, 'x');
    const std::string text = "# a comment\n"
                             "$(root)\\data\\projects\\a.prj\n"
                             " \t$(ROOT)\\data\\projects\\b.prj\r\n"
                             "\n"
                             "/elsewhere/c.prj\n"
                             "/far/" + longName + ".prj\n";
    const auto projects = ps::readSetFile(file(text), kRoot);
    ASSERT_TRUE(projects);
    EXPECT_EQ(*projects, (Paths{"/srv/trov/data/projects/a.prj", "/srv/trov/data/projects/b.prj", "",
                                "/elsewhere/c.prj", "/far/" + longName + ".prj"}));
    EXPECT_FALSE(ps::readSetFile((tmp / "none.prs").string(), kRoot));
}

TEST_F(ProjectSetFile, TellsAFileThatIsNoProjectSet) {
    const struct {
        const char* text;
        int firstOther;
    } cases[] = {
        {"# a comment\n$(ROOT)\\data\\projects\\a.prj\n\n  /elsewhere/B.PRJ \r\n", 0},
        {"", 0},
        // A watershed's own lines, and a project's.
        {"# watershed\nVersion = 2\nhill1.prj\n", 2},
        {"/data/a.prj\n/data/a.prw\n", 2},
        {".prj\n", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ps::firstLineNotAProject(file(c.text)), c.firstOther) << c.text;
    // A set not yet saved is a new, empty one.
    EXPECT_EQ(ps::firstLineNotAProject((tmp / "missing.prs").string()), 0);
}

TEST_F(ProjectSetFile, WritesPathsBelowTheDataFolderWithThePrefix) {
    const std::string path = (tmp / "out.prs").string();
    ASSERT_TRUE(ps::writeSetFile(path, {.projects = {"/SRV/trov/data/projects/a.prj", "", "/elsewhere/c.prj"}}, kRoot));
    EXPECT_EQ(testing_support::readText(path), "$(ROOT)\\data\\projects\\a.prj\n/elsewhere/c.prj\n");
    // The folder itself, or a name that only begins like it, is no path below it.
    EXPECT_EQ(ps::setFileLine("/srv/trovx/a.prj", kRoot), "/srv/trovx/a.prj");
    // What was written reads back as it was.
    EXPECT_EQ(*ps::readSetFile(path, kRoot), (Paths{"/srv/trov/data/projects/a.prj", "/elsewhere/c.prj"}));
    // A folder that is not there cannot take the file, and the reason says which.
    std::string why;
    const std::string missing = (tmp / "no" / "out.prs").string();
    EXPECT_FALSE(ps::writeSetFile(missing, {.projects = {"/a.prj"}}, kRoot, &why));
    EXPECT_NE(why.find((tmp / "no").string()), std::string::npos) << why;
}

TEST_F(ProjectSetFile, CommentsAreWrittenBackWhereTheyStood) {
    const std::string text = "# The heading\n"
                             "#   of two lines\n"
                             "$(ROOT)\\data\\projects\\a.prj\n"
                             "# before the blank line\n"
                             "\n"
                             "/elsewhere/c.prj\n"
                             "#at the end\n";
    const auto set = ps::readSetFileContent(file(text), kRoot);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->projects, (Paths{"/srv/trov/data/projects/a.prj", "", "/elsewhere/c.prj"}));
    EXPECT_EQ(set->commentsBefore,
              (Paths{"# The heading\n#   of two lines\n", "# before the blank line\n", "", "#at the end\n"}));
    const std::string out = (tmp / "out.prs").string();
    ASSERT_TRUE(ps::writeSetFile(out, *set, kRoot));
    // Only the blank line goes: it names no project.
    EXPECT_EQ(testing_support::readText(out), "# The heading\n#   of two lines\n$(ROOT)\\data\\projects\\a.prj\n"
                                              "# before the blank line\n/elsewhere/c.prj\n#at the end\n");
    // A file of comments alone keeps them.
    const auto only = ps::readSetFileContent(file("# nothing yet\n"), kRoot);
    ASSERT_TRUE(ps::writeSetFile(out, *only, kRoot));
    EXPECT_EQ(testing_support::readText(out), "# nothing yet\n");
}

TEST(ProjectSetComments, KeepTheirPlacesAsRowsComeAndGo) {
    ps::SetComments comments;
    comments.assign({"#0\n", "#1\n", "#2\n", "#end\n"}, 3);
    comments.addRows(2);
    EXPECT_EQ(comments.blocks(), (Paths{"#0\n", "#1\n", "#2\n", "", "", "#end\n"}));
    // The comments of removed rows pass to the row that follows them.
    comments.removeRows(0, 1);
    EXPECT_EQ(comments.blocks(), (Paths{"#0\n#1\n#2\n", "", "", "#end\n"}));
    comments.removeRows(1, 2);
    EXPECT_EQ(comments.blocks(), (Paths{"#0\n#1\n#2\n", "#end\n"}));
    comments.removeRows(0, 0);
    EXPECT_EQ(comments.blocks(), (Paths{"#0\n#1\n#2\n#end\n"}));
    comments.removeRows(0, 0);  // no row left
    EXPECT_EQ(comments.blocks(), (Paths{"#0\n#1\n#2\n#end\n"}));
    // Fewer blocks than rows (a new set) get empty ones.
    comments.assign({}, 2);
    EXPECT_EQ(comments.blocks(), (Paths{"", "", ""}));
}

TEST_F(ProjectSetFile, DescribesAProjectByItsComments) {
    const std::string project = (tmp / "p.prj").string();
    testing_support::writeText(project, "Version = 2017.1\nComments {\n  First line.\nSecond line.  \n   }\nUnits = 1\n");
    EXPECT_EQ(ps::projectDescription(project), "First line.\nSecond line.");
    testing_support::writeText(project, "Version = 2017.1\nUnits = 1\n");
    EXPECT_EQ(ps::projectDescription(project), "");
    EXPECT_EQ(ps::projectDescription((tmp / "none.prj").string()), "");
    EXPECT_EQ(ps::projectName("/a/b/default.prj"), "default");
}

TEST(ProjectSetSort, SortsAscendingWithTextsLast) {
    std::vector<double> values;
    for (const char* text : {"3.5", "", "1.25", "n/a", "2"}) values.push_back(ps::sortValue(text));
    for (const auto& [a, b] : ps::sortExchanges(values)) std::swap(values[static_cast<size_t>(a)], values[static_cast<size_t>(b)]);
    EXPECT_EQ(values, (std::vector<double>{1.25, 2, 3.5, ps::kNoNumber, ps::kNoNumber}));
}

}  // namespace
