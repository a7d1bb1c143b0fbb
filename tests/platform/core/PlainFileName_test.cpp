/*
 * Checks that isPlainFileName accepts bare names, even with double dots inside, and refuses empty
 * names, dot folders, both kinds of slash and line breaks.
 */
#include <gtest/gtest.h>

#include "platform/core/PlainFileName.h"

namespace {

TEST(PlainFileName, OnlyANameWithoutSeparatorsOrDotFoldersPasses) {
    for (const char* name : {"p1.man", "rotation 1.man", "..x.man", "a..b", "Corn, grain.man"})
        EXPECT_TRUE(trov::isPlainFileName(name)) << name;
    for (const char* name : {"", ".", "..", "../p1.man", "sub/p1.man", "/tmp/p1.man", "..\\p1.man", "a\\b", "a\nb"})
        EXPECT_FALSE(trov::isPlainFileName(name)) << name;
}

}  // namespace
