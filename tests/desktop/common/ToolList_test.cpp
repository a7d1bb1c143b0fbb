/*
 * Checks how a tool list is read from a text file, by writing small lists into a temporary folder
 * and looking at the parsed entries by index. The fixture first creates three empty program files,
 * because a line counts only when its program is found in the tools folder. Asking past the last
 * entry or parameter is expected to give an empty optional.
 */
#include <gtest/gtest.h>

#include <string>

#include "desktop/common/ToolList.h"
#include "support/TestSupport.h"

namespace {

using testing_support::TempDir;
using testing_support::writeText;

class ToolListTest : public testing::Test {
protected:
    TempDir dir;
    std::string tools = (dir / "tools").string();
    std::string file = (dir / "tools" / "tools.txt").string();

    void SetUp() override {
        for (const char* program : {"wb.exe", "a.exe", "b.exe"}) writeText(dir / "tools" / program, "");
    }
    // Overwrites the one list file and reads it into the same list object, so a second call in a
    // test also shows that earlier entries are replaced. The result is the number of tools kept.
    int read(const std::string& text, char kind = 'H') {
        writeText(file, text);
        return list.read(file, tools, kind);
    }
    ToolList list;
};

TEST_F(ToolListTest, ReadsNameProgramPlaceholdersAndComment) {
    ASSERT_EQ(read("H \"Water Balance\" \"wb.exe\" <OUT_WATER_FILE> <IN_SOIL_FILE>  <-v> #  Checks the balance\n"), 1);
    EXPECT_EQ(list.name(0), "Water Balance");
    EXPECT_EQ(list.program(0), "wb.exe");
    EXPECT_EQ(list.parameter(0, 0), "<OUT_WATER_FILE>");
    EXPECT_EQ(list.parameter(0, 1), "<IN_SOIL_FILE>");
    EXPECT_EQ(list.parameter(0, 2), "<-v>");
    EXPECT_EQ(list.parameter(0, 3), std::nullopt);
    EXPECT_EQ(list.comment(0), "Checks the balance");
    EXPECT_EQ(list.name(1), std::nullopt);
    EXPECT_EQ(list.parameter(0, -1), std::nullopt);
}

TEST_F(ToolListTest, LineWithoutCommentHasNoExtraParameter) {
    // A leading tab, no blanks between the quoted parts and a CRLF ending must all parse, and the
    // line end must not turn into a second parameter.
    ASSERT_EQ(read("\tH\"A\"\"a.exe\" <X>\r\n"), 1);
    EXPECT_EQ(list.parameter(0, 0), "<X>");
    EXPECT_EQ(list.parameter(0, 1), std::nullopt);
    EXPECT_EQ(list.comment(0), std::nullopt);
}

TEST_F(ToolListTest, KeepsTenToolsOfTheKindWhoseProgramExists) {
    std::string text = "# tools of this installation\n\nW \"Watershed\" \"a.exe\"\n";
    text += "H \"Gone\" \"missing.exe\" <X>\n";  // dropped: its slot goes to the next line
    // Eleven valid lines follow, T0 to T10, odd ones naming A.EXE while the file on disk is a.exe.
    // T9 in the last slot shows that the missing program used none, and T10 is the one left over.
    for (int i = 0; i < 11; ++i) text += "H \"T" + std::to_string(i) + "\" \"" + (i % 2 ? "A.EXE" : "b.exe") + "\"\n";
    ASSERT_EQ(read(text), ToolList::kMaxTools);
    EXPECT_EQ(list.name(0), "T0");
    EXPECT_EQ(list.name(9), "T9");
    EXPECT_EQ(list.program(1), "A.EXE");  // found ignoring case, kept as written

    ASSERT_EQ(read(text, 'W'), 1);
    EXPECT_EQ(list.name(0), "Watershed");
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.name(0), std::nullopt);
}

TEST_F(ToolListTest, BadInputIsSkippedSilently) {
    EXPECT_EQ(list.read((dir / "none.txt").string(), tools, 'H'), 0);
    // The parameter alone is 400 characters, which pushes the comment past the part of the line
    // that is read; the tool is kept without it.
    const std::string overLong = "H \"Long\" \"a.exe\" <" + std::string(400, 'x') + "> # far away\n";
    const std::string text = "H Unquoted \"a.exe\"\n"
                             "H \"No program\"\n"
                             "H \"Open \"a.exe\n"
                             "H \"Unclosed\n"
                             "X \"Other kind\" \"a.exe\"\n"
                             "#H \"Commented\" \"a.exe\"\n" +
                             overLong + "H \"Last\" \"b.exe\" <P1> <P2> <P3> <P4> <P5> <P6> <P7> <P8> <P9> <P10> <P11>";
    // Just the overlong line and the last one survive. The last has no line end and eleven
    // parameters, of which ten are kept, so index 9 is <P10> and index 10 is empty.
    ASSERT_EQ(read(text), 2);
    EXPECT_EQ(list.name(0), "Long");
    EXPECT_EQ(list.comment(0), std::nullopt);  // beyond the line's limit
    EXPECT_EQ(list.name(1), "Last");
    EXPECT_EQ(list.parameter(1, 9), "<P10>");
    EXPECT_EQ(list.parameter(1, 10), std::nullopt);
}

}  // namespace
