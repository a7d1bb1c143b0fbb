/*
 * Exercises KeywordCursor, which takes lines from a source or a file and reads keywords, words and
 * numbers from the current line. nextLine, or nextEntry inside a block, has to supply a line
 * before the reading calls can use it, and each of those moves a position that rest shows. The
 * tests check both the value read and the place where reading stopped. They also cover the ends of
 * blocks, carriage returns, line numbers and lines over the limit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/config/text/KeywordCursor.h"
#include "engine/config/text/LineSource.h"
#include "support/TestSupport.h"

namespace {

using Quoted = KeywordCursor::Quoted;
using CarriageReturn = KeywordCursor::CarriageReturn;

// These overloads turn a missing value into "none", so results fit into one expected string.
// Floats get six decimals from std::to_string: 1.5e2 shows as 150.000000.
std::string show(const std::optional<int>& v) { return v ? std::to_string(*v) : "none"; }
std::string show(const std::optional<unsigned>& v) { return v ? std::to_string(*v) : "none"; }
std::string show(const std::optional<float>& v) { return v ? std::to_string(*v) : "none"; }

// What each step read, then "|" and what is left of the line.
std::string readWith(KeywordCursor& c, const std::function<std::string(KeywordCursor&)>& steps) {
    // Kept in a statement of its own because the operands of + may be evaluated in either order,
    // and rest has to be asked after the steps have run.
    const std::string read = steps(c);
    return read + "|" + std::string(c.rest());
}

}  // namespace

TEST(KeywordCursor, ReadsTheValuesOfAKeywordLine) {
    struct Case {
        const char* line;
        std::function<std::string(KeywordCursor&)> steps;
        const char* expected;
    };
    const auto keywordAndWord = [](Quoted q) {
        // The quote mode is captured by value because the inner function outlives the call that
        // makes it.
        return [q](KeywordCursor& c) {
            std::string read(c.readKeyword());
            if (c.accept('=')) read += "=";
            return read + "[" + c.readWord(q) + "]";
        };
    };
    // An unquoted word stops at a brace. A quoted one runs to its closing quote, or to the line's
    // end if there is none, unless ToQuoteOrBrace is asked for: then "a{b" gives a and leaves the
    // brace to be read.
    const Case cases[] = {
        {"  Name = \"two words\" rest", keywordAndWord(Quoted::ToQuote), "Name=[two words]| rest"},
        {"Name=plain{", keywordAndWord(Quoted::ToQuote), "Name=[plain]|{"},
        {"Name = \"a{b\"", keywordAndWord(Quoted::ToQuote), "Name=[a{b]|"},
        {"Name = \"a{b\"", keywordAndWord(Quoted::ToQuoteOrBrace), "Name=[a]|{b\""},
        {"Name = \"never closed", keywordAndWord(Quoted::ToQuote), "Name=[never closed]|"},
        {"Name \"no equals\"", keywordAndWord(Quoted::ToQuote), "Name[no equals]|"},
        // A carriage return left in the line ends keywords and words.
        {"Key\r = x", keywordAndWord(Quoted::ToQuote), "Key[]|\r = x"},
        {"Key = \"a\rb\"", keywordAndWord(Quoted::ToQuote), "Key=[a]|\rb\""},
        {"Block{",
         [](KeywordCursor& c) {
             // Stored first so that the keyword is read before the brace is tried.
             const std::string keyword(c.readKeyword());
             return keyword + std::to_string(c.accept('{'));
         },
         "Block1|"},
        {"  12345678901 7",
         [](KeywordCursor& c) {
             // The first number is too big for an int and becomes 2147483647, but its digits are
             // all used up, so the second read finds 7.
             const std::string first = show(c.readInt());
             return first + " " + show(c.readInt());
         },
         "2147483647 7|"},
        {"99999999999", [](KeywordCursor& c) { return show(c.readUnsigned()); }, "4294967295|"},
        {" -5", [](KeywordCursor& c) { return show(c.readInt()); }, "none|-5"},
        {" 1.5e2x", [](KeywordCursor& c) { return show(c.readFloat()); }, "150.000000|x"},
        {" \tabc", [](KeywordCursor& c) { return show(c.readFloat()); }, "none|abc"},
        {" 2.5", [](KeywordCursor& c) { return std::to_string(c.readDouble().value_or(-1)); }, "2.500000|"},
        {" 1.2.3 x", [](KeywordCursor& c) { return std::string(c.readDigits(true)); }, "1.2.3| x"},
        {" 1.2.3 x", [](KeywordCursor& c) { return std::string(c.readDigits()); }, "1|.2.3 x"},
        {"  File  = x",
         [](KeywordCursor& c) {
             // A match also takes the equals sign, so readWord gets x. Without a match the word is
             // used up all the same: "Filename = x" leaves " = x".
             const std::string found = std::to_string(c.atStatement("File"));
             return found + c.readWord();
         },
         "1x|"},
        {"Filename = x", [](KeywordCursor& c) { return std::to_string(c.atStatement("File")); }, "0| = x"},
        {"File x", [](KeywordCursor& c) { return std::to_string(c.atStatement("File")); }, "0|x"},
        {"  data {", [](KeywordCursor& c) { return std::to_string(c.acceptText("Data", true)); }, "1| {"},
        {"  data {", [](KeywordCursor& c) { return std::to_string(c.acceptText("Data")); }, "0|data {"},
        {"1.5 junk, 2",
         [](KeywordCursor& c) {
             // The expected 12.000000 is the 1 of the successful skip followed by the 2.000000
             // read after the comma. When there is no comma, the position does not move.
             const std::string found = std::to_string(c.skipPast(','));
             return found + show(c.readFloat());
         },
         "12.000000|"},
        {"1.5", [](KeywordCursor& c) { return std::to_string(c.skipPast(',')); }, "0|1.5"},
        {"a b,c)d", [](KeywordCursor& c) { return std::string(c.readUntil(",)")); }, "a b|,c)d"},
    };
    for (const Case& c : cases) {
        TextLineSource source(c.line);
        KeywordCursor cursor(source, 255);
        ASSERT_TRUE(cursor.nextLine()) << c.line;
        EXPECT_EQ(readWith(cursor, c.steps), c.expected) << c.line;
    }
}

TEST(KeywordCursor, BlocksEndAtTheirBraceOrWithTheLines) {
    TextLineSource source(
        "A {\n  # note\n\n  x = 1\n  }\n"
        "B {\n  inner {\n    deep { }\n  }\n}\nafter\n"
        "C {\n  never closed\n");
    KeywordCursor c(source, 255);
    // This takes the line "A {" itself, so the entries start with the line after it.
    ASSERT_TRUE(c.nextLine());
    std::vector<std::string> entries;
    while (c.nextEntry(CarriageReturn::Blank)) entries.push_back(c.line());
    EXPECT_EQ(entries, std::vector<std::string>{"  x = 1"});
    EXPECT_TRUE(c.blockClosed());
    EXPECT_EQ(c.lineNumber(), 5);

    // A line holding "{" opens one more block, even with its "}" on the same line.
    ASSERT_TRUE(c.nextLine());
    // The text has neither the opening line of B nor its closing brace, and the inner lines keep
    // their indentation. Reading then goes on at "after".
    EXPECT_EQ(c.readNestedBlock(), "  inner {\n    deep { }\n  }\n");
    EXPECT_TRUE(c.blockClosed());
    ASSERT_TRUE(c.nextLine());
    EXPECT_EQ(c.line(), "after");

    ASSERT_TRUE(c.nextLine());
    EXPECT_EQ(c.readBlockText(), "  never closed\n");
    // The lines ran out before a brace came. The text read so far is still returned, and
    // blockClosed is what tells the two endings apart.
    EXPECT_FALSE(c.blockClosed());
    EXPECT_FALSE(c.nextLine());
    EXPECT_EQ(c.line(), "");
    // The failed read at the end empties the line but does not count as one, so the number stays
    // at the 13 lines of the text.
    EXPECT_EQ(c.lineNumber(), 13);
}

TEST(KeywordCursor, CarriageReturnsLineNumbersAndOverLongLines) {
    // Both line ends read alike; a carriage return left inside a line counts as
    // a blank or as the line's end, as the reader asks.
    for (const char* end : {"\n", "\r\n"}) {
        const std::string text = std::string("Key = 1") + end + " \r# not quite" + end + "  }" + end +
                                 std::string(20, 'x') + end + "last";
        TextLineSource source(text);
        std::vector<int> cut;
        // Lines are limited to 16 characters, and the callback gets the number of each line that
        // was cut.
        KeywordCursor c(source, 16, [&](int line) { cut.push_back(line); });
        ASSERT_TRUE(c.nextLine());
        EXPECT_EQ(c.readKeyword(), "Key");
        EXPECT_TRUE(c.accept('='));
        EXPECT_EQ(show(c.readInt()), "1");
        EXPECT_TRUE(c.atLineEnd()) << end;
        ASSERT_TRUE(c.nextLine());
        // Taken as a blank, the carriage return is passed over and "#" is found. Taken as the
        // line's end, it leaves an empty line. Both count as a comment.
        EXPECT_TRUE(c.lineIsComment(CarriageReturn::Blank));
        EXPECT_TRUE(c.lineIsComment(CarriageReturn::EndsLine));
        ASSERT_TRUE(c.nextLine());
        EXPECT_TRUE(c.lineIsBlockEnd());
        EXPECT_FALSE(c.lineIsComment(CarriageReturn::Blank));
        ASSERT_TRUE(c.nextLine());
        EXPECT_EQ(c.line(), std::string(16, 'x')) << end;
        EXPECT_EQ(cut, std::vector<int>{4}) << end;
        ASSERT_TRUE(c.nextLine());
        EXPECT_EQ(c.line(), "last");
        EXPECT_EQ(c.lineNumber(), 5);
    }
    TextLineSource stray(" \rX\n\t\n");
    KeywordCursor c(stray, 255);
    ASSERT_TRUE(c.nextLine());
    // Here the two readings differ: X follows the carriage return, so the line has content if that
    // is a blank and is empty if it ends the line.
    EXPECT_FALSE(c.lineIsComment(CarriageReturn::Blank));
    EXPECT_TRUE(c.lineIsComment(CarriageReturn::EndsLine));
    // firstNonBlank itself does not count a carriage return as blank.
    EXPECT_EQ(c.firstNonBlank(), '\r');
    ASSERT_TRUE(c.nextLine());
    EXPECT_FALSE(c.firstNonBlank());
    EXPECT_TRUE(c.lineIsComment(CarriageReturn::EndsLine));
}

TEST(KeywordCursor, OpensAFileByItsExactName) {
    testing_support::TempDir dir;
    testing_support::writeText(dir / "Keys.prj", "Version = 98.6\r\nName = x\n");
    KeywordCursor c(255);
    EXPECT_FALSE(c.nextLine());
    // Neither another letter case nor a missing extension is made up for.
    EXPECT_FALSE(c.open((dir / "keys.prj").string()));
    EXPECT_FALSE(c.open((dir / "Keys").string()));
    ASSERT_TRUE(c.open((dir / "Keys.prj").string()));
    ASSERT_TRUE(c.nextLine());
    EXPECT_EQ(c.line(), "Version = 98.6");
    ASSERT_TRUE(c.nextLine());
    EXPECT_EQ(c.lineNumber(), 2);
    EXPECT_FALSE(c.nextLine());
    // Opened again, it starts from the first line.
    ASSERT_TRUE(c.open((dir / "Keys.prj").string()));
    ASSERT_TRUE(c.nextLine());
    EXPECT_EQ(c.lineNumber(), 1);
    c.close();
    EXPECT_FALSE(c.nextLine());
    // Closing also sets the line number back, so it does not keep the value of the last file.
    EXPECT_EQ(c.lineNumber(), 0);
}
