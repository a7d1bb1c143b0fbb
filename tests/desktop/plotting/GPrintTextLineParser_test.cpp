/*
 * Feeds texts with control characters 28, 30 and 31 to the parser and compares the pieces it hands
 * back one after another. parse() calls next() until UsedUp and records each piece with the return
 * value, so a table row states the whole sequence. A further test checks the line count of plain
 * texts, in which an empty text differs from the parser's view of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/plotting/GPrintTextLineParser.h"
#include "desktop/plotting/GPrintUnit.h"

namespace {

using Parser = GPrintTextLineParser;
using A = Parser::Alignment;

struct Expected {
    std::string text;
    A alignment;
    bool leader;
    bool newLine;
    int result;
};

// Stops after 21 pieces, so a parser that never reports UsedUp fails the size check instead of
// hanging the test.
std::vector<Expected> parse(const QString& text) {
    Parser parser(text);
    Parser::Piece piece;
    std::vector<Expected> out;
    for (int r = parser.next(piece); r != Parser::UsedUp; r = parser.next(piece)) {
        out.push_back({piece.text.toStdString(), piece.alignment, piece.leader, piece.newLine, r});
        if (out.size() > 20) break;
    }
    return out;
}

TEST(GPrintTextLineParser, SplitsAtMarksAndLineBreaks) {
    struct Case {
        QString text;
        std::vector<Expected> pieces;
    };
    const QChar leader(28), right(30), centre(31);
    // A result of 3 means the piece ended at a line break and 2 that it ended at a mark or the end
    // of the text; newLine is set on the piece after a break. The expected text with hex escapes
    // is split into several literals because B and C are hex digits and would be read as part of
    // the escape before them.
    const std::vector<Case> cases = {
        {QStringLiteral("Name") + leader + right + QStringLiteral("Page 5"),
         {{"Name", A::Left, false, false, 2}, {"Page 5", A::Right, true, false, 2}}},
        {QStringLiteral("Rotation Sample") + centre + right,
         {{"Rotation Sample", A::Left, false, false, 2}, {"", A::Center, false, false, 2}, {"", A::Right, false, false, 2}}},
        {QStringLiteral("a\nb") + centre + QStringLiteral("c"),
         {{"a", A::Left, false, false, 3}, {"b", A::Left, false, true, 2}, {"c", A::Center, false, false, 2}}},
        {QStringLiteral("a\r\n\nb"),
         {{"a", A::Left, false, false, 3}, {"", A::Left, false, true, 3}, {"b", A::Left, false, true, 2}}},
        // A doubled mark is the character itself, and no mark.
        {QStringLiteral("A") + leader + leader + QStringLiteral("B") + right + right + QStringLiteral("C") + centre +
             centre,
         {{"A\x1c" "B\x1e" "C\x1f", A::Left, false, false, 2}}},
        // The leader mark lets the piece go on and belongs to the next one.
        {QStringLiteral("x") + leader + QStringLiteral("y") + right + QStringLiteral("z"),
         {{"xy", A::Left, false, false, 2}, {"z", A::Right, true, false, 2}}},
        {QString(), {{"", A::Left, false, false, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto got = parse(c.text);
        // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
        ASSERT_EQ(got.size(), c.pieces.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].text, c.pieces[i].text);
            EXPECT_EQ(got[i].alignment, c.pieces[i].alignment);
            EXPECT_EQ(got[i].leader, c.pieces[i].leader);
            EXPECT_EQ(got[i].newLine, c.pieces[i].newLine);
            EXPECT_EQ(got[i].result, c.pieces[i].result);
        }
    }
}

TEST(GPrintTextLineParser, CountsLines) {
    EXPECT_EQ(GPrintUnit::countLines(QString()), 0);
    EXPECT_EQ(GPrintUnit::countLines(QStringLiteral("one")), 1);
    // The closing break opens a third, empty line.
    EXPECT_EQ(GPrintUnit::countLines(QStringLiteral("one\ntwo\n")), 3);
}

}  // namespace
