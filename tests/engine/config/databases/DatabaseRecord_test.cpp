/*
 * Checks a single record without a database around it: how comments are stored, read back and
 * printed, how a file name comes from the name and type code, and how keys are limited.
 */
#include "engine/config/databases/DatabaseRecord.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(DatabaseRecord, CommentsLosePercentSignsAndShowTabsAsBlanks) {
    DatabaseRecord r("K", "Name");
    EXPECT_EQ(r.getCommentPtr(0), nullptr);
    r.setComment(0, "50% cover");
    r.setComment(1, "a\tb");
    r.setComment(7, "ignored");
    // The percent sign is stored as a blank, which joins the blank after it.
    EXPECT_EQ(*r.getCommentPtr(0), "50  cover");
    EXPECT_EQ(r.getComment(1), "a b");
    EXPECT_EQ(*r.getCommentPtr(1), "a\tb");
    EXPECT_EQ(r.getComment(2), "");
    EXPECT_EQ(r.getComment(5), "");
    EXPECT_EQ(r.getComment(-1), "");

    std::ostringstream out;
    r.print(out);
    EXPECT_EQ(out.str(), "50  cover\na\tb\n\n");
}

TEST(DatabaseRecord, FileNameReplacesTheFourteenCharactersAndAddsTheTypeCode) {
    DatabaseRecord crop("K", "Corn/Soy: 1");
    EXPECT_EQ(crop.fileName(), "Corn-Soy: 1 (0)");
    DatabaseRecord all("K", "a|<>\\^=?/[];,*\"b c:D");
    all.setTypeCode(8);
    // Each of the 14 characters between a and b turns into one dash, while the blank and the colon
    // stay.
    EXPECT_EQ(all.fileName(), "a--------------b c:D (8)");
}

TEST(DatabaseRecord, KeysAreCutTo31Characters) {
    const std::string longKey(40, 'k');
    DatabaseRecord r(longKey, "n");
    EXPECT_EQ(r.getKey(), std::string(31, 'k'));
    EXPECT_FALSE(r.isLocked());
    EXPECT_FALSE(r.isModified());
    EXPECT_EQ(r.getManagementIndex(), 0);
    r.setManagementIndex(4);
    r.clearManagementIndex();
    EXPECT_EQ(r.getManagementIndex(), 0);
}
