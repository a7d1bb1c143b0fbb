/*
 * Checks how a query on tables held in memory picks and orders rows, and how a column handle finds
 * its cell in rows laid out differently. The fixture fills one table with complete and incomplete
 * rows; its tests run select on it and compare the name cells or the row addresses. The column
 * test needs no database and builds its rows straight from shared column lists.
 */
#include "soiltools/profimport/SoilDatabase.h"

#include <gtest/gtest.h>

#include "soiltools/profimport/MemorySoilDatabase.h"

namespace {

using soiltools::SoilQuery;

std::vector<std::string> names(const soiltools::SoilRows& rows) {
    std::vector<std::string> out;
    for (const soiltools::SoilRow& row : rows) out.push_back(row["name"].value_or("-"));
    return out;
}

struct SoilDatabaseTest : ::testing::Test {
    MemorySoilDatabase db;
    SoilDatabaseTest() {
        // The order of these calls matters: rows of key "a" stand first, fourth and last, with
        // depths 100, missing and 20, so stored order, text order and number order all differ.
        db.add("t", {{"key", "a"}, {"name", "first"}, {"depth", "100"}});
        db.add("t", {{"key", "NULL"}, {"name", "null key"}, {"depth", "5"}});
        db.add("t", {{"name", "no key column"}, {"depth", "1"}});
        db.add("t", {{"key", "a"}, {"name", "second"}, {"depth", "NULL"}});
        db.add("t", {{"key", "b"}, {"name", "other"}, {"depth", "3"}});
        db.add("t", {{"key", "a"}, {"name", "third"}, {"depth", "20"}});
    }
};

TEST_F(SoilDatabaseTest, SelectFiltersOnTheKeyAndOrdersWithMissingValuesLast) {
    struct Case {
        SoilQuery query;
        std::vector<std::string> expected;
    };
    // A query lists table, key column, key, order column and whether to order as numbers. As
    // numbers 20 comes before 100; an empty order column keeps the stored order, and an empty key
    // column takes every row.
    const Case cases[] = {
        {{"t", "key", "a", "", false}, {"first", "second", "third"}},
        {{"t", "key", "a", "depth", true}, {"third", "first", "second"}},
        {{"t", "key", "a", "depth", false}, {"first", "third", "second"}},  // as texts "100" < "20"
        {{"t", "key", "z", "", false}, {}},
        {{"t", "key", "", "", false}, {}},  // a missing key never matches
        {{"t", "", "", "", false}, {"first", "null key", "no key column", "second", "other", "third"}},
    };
    for (const Case& c : cases) {
        const auto rows = db.select(c.query);
        // A key without rows still gives a result, an empty one; only then may the rows be
        // dereferenced below.
        ASSERT_TRUE(rows) << c.query.text();
        EXPECT_EQ(names(*rows), c.expected) << c.query.text() << " key " << c.query.key;
    }
    // A table that does not exist gives no result at all, unlike a key that matches nothing.
    EXPECT_FALSE(db.select({"missing", "key", "a", "", false}));
}

TEST_F(SoilDatabaseTest, SelectsHandOutTheKeptRowsAndSeeRowsAddedLater) {
    const auto first = db.select({"t", "key", "b", "", false});
    const auto again = db.select({"t", "key", "b", "", false});
    ASSERT_EQ(first->size(), 1u);
    EXPECT_EQ(&first->front().get(), &again->front().get()) << "no copy of the table per select";
    // Adding may move the table's rows in memory, so first and again are not read after this; a
    // new select has to find both rows.
    db.add("t", {{"key", "b"}, {"name", "later"}});
    EXPECT_EQ(names(*db.select({"t", "key", "b", "", false})), (std::vector<std::string>{"other", "later"}));
}

// A column found once for rows sharing their columns is found again in rows of
// another set, where it stands elsewhere or not at all.
TEST(SoilColumn, IsFoundAgainInRowsOfAnotherSetOfColumns) {
    using soiltools::SoilColumns;
    using soiltools::SoilRow;
    const auto shared = std::make_shared<const SoilColumns>(std::vector<std::string>{"key", "name"});
    const auto moved = std::make_shared<const SoilColumns>(std::vector<std::string>{"name", "depth", "key"});
    const auto without = std::make_shared<const SoilColumns>(std::vector<std::string>{"name"});
    // The key stands at position 0, then 2, then nowhere, then 0 again. A position kept from the
    // rows before would read "third" or "fourth" as a key. The last row has no columns at all.
    const SoilRow rows[] = {{shared, {"a", "first"}}, {shared, {"b", "second"}}, {moved, {"third", "7", "c"}},
                            {without, {"fourth"}}, {shared, {"d", "fifth"}}, {nullptr, {}}};
    const soiltools::SoilColumn key("key");
    std::vector<std::string> keys;
    for (const SoilRow& row : rows) keys.push_back(row.text(key) ? *row.text(key) : "-");
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c", "-", "d", "-"}));
}

}  // namespace
