/*
 * Reads a small file through a buffer smaller than its longest line and checks that lines come
 * back without their endings, cut to ten characters, while offsets count the full bytes passed
 * over, so that an offset can be handed back to seek.
 */
#include "engine/projects/hillslope/BufferedLines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

using testing_support::TempDir;
using testing_support::writeText;

// A tiny buffer makes every line cross it; a line longer than the buffer keeps its head.
TEST(BufferedLines, LinesAcrossTheBufferCutAndOffsets) {
    TempDir dir;
    const std::string longLine(100, 'x');
    const std::string text = "first\r\n" + longLine + "\nthird line here\n\nlast without end";
    writeText(dir / "f.txt", text);
    std::FILE* f = std::fopen((dir / "f.txt").string().c_str(), "rb");
    ASSERT_NE(f, nullptr);
    BufferedLines lines(f, 10, 16);
    std::vector<std::string> got;
    std::vector<long> offsets;
    std::string_view line;
    while (lines.next(line)) {
        got.emplace_back(line);
        offsets.push_back(lines.offset());
    }
    EXPECT_EQ(got, (std::vector<std::string>{"first", std::string(10, 'x'), "third line", "", "last witho"}));
    // "first" and its \r\n take 7 bytes; the 100 x's and their \n add 101, which gives 108
    // although ten characters were returned.
    EXPECT_EQ(offsets[0], 7);
    EXPECT_EQ(offsets[1], 108);
    EXPECT_EQ(offsets.back(), static_cast<long>(text.size()));
    ASSERT_TRUE(lines.seek(108));
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(line, "third line");
    std::fclose(f);
}

}  // namespace
