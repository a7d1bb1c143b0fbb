/*
 * Runs BoundedLineReader with a limit of five characters and compares each status, line and line
 * number it gives. Both readAll forms collect the answers up to End, from a file or from a text in
 * memory, so the two sources can be compared entry by entry. The mode decides what follows an
 * over-long line: Cut goes on with the next line, Stop ends the reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/inputs/InputText.h"
#include "support/TestSupport.h"

using input_text::BoundedLineReader;
using testing_support::TempDir;
using testing_support::writeText;

namespace {

struct Read {
    BoundedLineReader::Status status;
    std::string line;
    int number;
};

std::vector<Read> readAll(BoundedLineReader in) {
    std::vector<Read> out;
    // Starts with a leftover so that a call that forgets to clear the line, above all at End, is
    // noticed.
    std::string line = "stale";
    // The longest content used here needs five calls, End included. The bound keeps a reader that
    // never ends from hanging the test.
    for (int call = 0; call < 6; ++call) {
        const auto status = in.next(line);
        out.push_back({status, line, in.lineNumber()});
        if (status == BoundedLineReader::Status::End) break;
    }
    return out;
}

std::vector<Read> readAll(const std::filesystem::path& path, BoundedLineReader::LongLines longLines) {
    return readAll(BoundedLineReader(path, 5, longLines));
}

// The climate readers go on after a cut line; the slope and soil readers trust
// nothing after it. Both take CRLF line ends and give an empty line at the end.
TEST(InputTextLines, LongLinesAreCutOrEndTheFile) {
    using S = BoundedLineReader::Status;
    TempDir dir;
    writeText(dir / "f.txt", "abc\r\n123456789\nxy\n");

    const std::vector<Read> cut = readAll(dir / "f.txt", BoundedLineReader::LongLines::Cut);
    // Three lines and End: the cut-off 6789 must not come back as a line of its own.
    ASSERT_EQ(cut.size(), 4u);
    EXPECT_EQ(cut[0].status, S::Line);
    EXPECT_EQ(cut[0].line, "abc");
    EXPECT_EQ(cut[1].status, S::TooLong);
    EXPECT_EQ(cut[1].line, "12345");
    EXPECT_EQ(cut[1].number, 2);
    EXPECT_EQ(cut[2].status, S::Line);
    EXPECT_EQ(cut[2].line, "xy");
    EXPECT_EQ(cut[3].status, S::End);
    EXPECT_EQ(cut[3].line, "");

    const std::vector<Read> stop = readAll(dir / "f.txt", BoundedLineReader::LongLines::Stop);
    // The line xy is never given, because End follows the over-long line.
    ASSERT_EQ(stop.size(), 3u);
    EXPECT_EQ(stop[1].status, S::TooLong);
    EXPECT_EQ(stop[1].number, 2);
    EXPECT_EQ(stop[2].status, S::End);
    EXPECT_EQ(stop[2].line, "");

    BoundedLineReader missing(dir / "none.txt", 5, BoundedLineReader::LongLines::Cut);
    EXPECT_FALSE(missing.isOpen());
    std::string line = "stale";
    EXPECT_EQ(missing.next(line), S::End);
    EXPECT_EQ(line, "");
}

}  // namespace

// A text in memory (a file just written, not yet in its place) reads as the file would.
TEST(InputTextLines, ATextReadsAsTheFileOfItsContent) {
    TempDir dir;
    // Holds an empty line, which is not the end, and a last line without a line end.
    const std::string content = "abc\r\n123456789\n\nxy";
    writeText(dir / "f.txt", content);
    for (const auto mode : {BoundedLineReader::LongLines::Cut, BoundedLineReader::LongLines::Stop}) {
        const std::vector<Read> file = readAll(dir / "f.txt", mode);
        const std::vector<Read> text = readAll(BoundedLineReader(BoundedLineReader::Text{content}, 5, mode));
        ASSERT_EQ(text.size(), file.size());
        for (size_t i = 0; i < file.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(text[i].status, file[i].status);
            EXPECT_EQ(text[i].line, file[i].line);
            EXPECT_EQ(text[i].number, file[i].number);
        }
    }
}
