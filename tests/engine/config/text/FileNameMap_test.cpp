/*
 * Checks that FileNameMap matches whole names in any letter case, keeps the first replacement
 * given for a name, and takes no more once full.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/config/text/FileNameMap.h"

namespace {

TEST(FileNameMapTest, LooksNamesUpIgnoringCaseAndKeepsTheFirstChoice) {
    FileNameMap map;
    EXPECT_EQ(map.lookup("a.slp"), std::nullopt);
    map.add("C:\\data\\A.slp", "/new/a.slp");
    map.add("c:\\DATA\\a.SLP", "/other/a.slp");
    EXPECT_EQ(map.lookup("c:\\data\\a.slp"), "/new/a.slp");
    EXPECT_EQ(map.lookup("C:\\data\\A"), std::nullopt);
    EXPECT_EQ(map.lookup("C:\\data\\A.slp.bak"), std::nullopt);
    EXPECT_EQ(map.size(), 1u);
    map.clear();
    EXPECT_EQ(map.lookup("c:\\data\\a.slp"), std::nullopt);
}

TEST(FileNameMapTest, FullTableRemembersNoFurtherChoice) {
    FileNameMap map;
    // With kMaxPairs at 499 the names run from f0 to f498, so F498 finds the last pair that fits.
    for (size_t i = 0; i < FileNameMap::kMaxPairs; ++i) map.add("f" + std::to_string(i), "r" + std::to_string(i));
    EXPECT_EQ(map.lookup("F498"), "r498");
    map.add("late", "/late");
    EXPECT_EQ(map.lookup("late"), std::nullopt);
    EXPECT_EQ(map.size(), 499u);
}

}  // namespace
