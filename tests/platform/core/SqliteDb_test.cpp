/*
 * Runs SqliteDb against a real database file, written afresh for each test through the SQLite C
 * API. The tests open the file, ask for rows or a single value, and compare the texts that come
 * back. Failures are looked for in two places: the boxes collected by the recording reporter, and
 * lastError for a statement that fails only while it is being stepped. A failed query gives an
 * empty result, so the tests need one of those two to tell failure from no match.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "platform/core/Reporter.h"
#include "platform/core/SqliteDb.h"
#include "support/TestSupport.h"

using testing_support::TempDir;
using trov::RecordingReporter;
using trov::SqliteDb;

namespace {

// A small database written with SQLite itself; SqliteDb only reads.
class SqliteDbTest : public testing::Test {
protected:
    // Uses the SQLite API directly because SqliteDb opens files read-only and could not create the
    // table.
    void SetUp() override {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // A doubled quote inside an SQL literal stands for one quote, so the third row's a is the
        // text 1' OR '1'='1. The NULLs sit once in the middle and once at the end of a row.
        const char* sql =
            "CREATE TABLE t (a TEXT, b TEXT, c TEXT);"
            "INSERT INTO t VALUES ('x', NULL, 'z');"
            "INSERT INTO t VALUES ('it''s', 'b2', 'c2');"
            "INSERT INTO t VALUES ('1'' OR ''1''=''1', 'b3', NULL);";
        char* err = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
        // The message and the connection are released before rc is checked, because a failing
        // ASSERT leaves SetUp at once.
        sqlite3_free(err);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK);
    }

    TempDir tmp;
    // Built from tmp, so tmp has to be declared first; members are initialised in declaration
    // order.
    std::string path = (tmp / "small.db").string();
    // Not handed to SqliteDb, yet the boxes are read from here, so it has to exist before the
    // calls under test.
    RecordingReporter rec;
};

TEST_F(SqliteDbTest, RowsJoinColumnTextsWithBarsAndNullAsEmpty) {
    SqliteDb db(path);
    ASSERT_TRUE(db.open());
    // A NULL keeps its place between the bars: ('x', NULL, 'z') becomes x||z, and a NULL in the
    // last column leaves a closing bar.
    EXPECT_EQ(db.query("SELECT a, b, c FROM t ORDER BY rowid"),
              (std::vector<std::string>{"x||z", "it's|b2|c2", "1' OR '1'='1|b3|"}));
    // Only the first column of the first row is given: z, not z|x.
    EXPECT_EQ(db.queryValue("SELECT c, a FROM t ORDER BY rowid"), "z");
    // No matching row gives the same empty text as a NULL would.
    EXPECT_EQ(db.queryValue("SELECT a FROM t WHERE a = 'none'"), "");
    EXPECT_TRUE(rec.empty());
}

TEST_F(SqliteDbTest, BoundTextsAreOnlyValues) {
    SqliteDb db(path);
    ASSERT_TRUE(db.open());
    const std::string sql = "SELECT b FROM t WHERE a = ?";
    EXPECT_EQ(db.queryValue(sql, {"it's"}), "b2");
    // The bound quotes are matched literally and find the third row only.
    EXPECT_EQ(db.queryValue(sql, {"1' OR '1'='1"}), "b3");
    // Text that would change the statement if pasted in matches nothing.
    EXPECT_TRUE(db.query(sql, {"x' OR 'a'='a"}).empty());
    EXPECT_TRUE(db.query(sql, {"x'; DROP TABLE t; --"}).empty());
    EXPECT_EQ(db.query("SELECT c FROM t WHERE a = ? OR b = ? ORDER BY rowid", {"x", "b2"}),
              (std::vector<std::string>{"z", "c2"}));
    // Still three rows, so the bound DROP TABLE text was never run.
    EXPECT_EQ(db.query("SELECT count(*) FROM t"), std::vector<std::string>{"3"});
    EXPECT_TRUE(rec.empty());
}

TEST_F(SqliteDbTest, LongRowsComeBackWhole) {
    SqliteDb db(path);
    ASSERT_TRUE(db.open());
    const std::string longText(2000, 'w');
    EXPECT_EQ(db.queryValue("SELECT ?", {longText}), longText);
    EXPECT_EQ(db.query("SELECT ?, ?", {longText, "end"}), std::vector<std::string>{longText + "|end"});
}

TEST_F(SqliteDbTest, StatementThatCannotBePreparedShowsTheBoxAndGivesNothing) {
    SqliteDb db(path);
    ASSERT_TRUE(db.open());
    EXPECT_TRUE(db.query("SELECT a FROM missing_table").empty());
    EXPECT_EQ(db.queryValue("SELEKT a FROM t"), "");
    // Two texts for one placeholder: binding the second is out of range, and that is reported
    // under the same caption as a failed prepare.
    EXPECT_TRUE(db.query("SELECT a FROM t WHERE a = ?", {"x", "one too many"}).empty());
    const auto errors = rec.errors();
    ASSERT_EQ(errors.size(), 3u);
    for (const auto& e : errors) EXPECT_EQ(e.caption, "SQL Prepare failed");
    EXPECT_EQ(errors[0].text, "SQL error: SELECT a FROM missing_table\nno such table: missing_table\n");
    // Only the start is compared, since the rest is SQLite's own wording of the syntax error.
    EXPECT_EQ(errors[1].text.rfind("SQL error: SELEKT a FROM t\n", 0), 0u);
    EXPECT_NE(errors[2].text.find("out of range"), std::string::npos);
    // The connection is still usable afterwards.
    EXPECT_EQ(db.queryValue("SELECT a FROM t ORDER BY rowid"), "x");
}

TEST_F(SqliteDbTest, OpensReadOnly) {
    SqliteDb db(path);
    ASSERT_TRUE(db.open());
    // A write steps to an error: no rows and no box.
    EXPECT_TRUE(db.query("DELETE FROM t").empty());
    EXPECT_TRUE(rec.empty());
    // With no box shown, lastError is the only sign that the DELETE was refused.
    EXPECT_NE(db.lastError().find("readonly"), std::string::npos);
    EXPECT_EQ(db.queryValue("SELECT count(*) FROM t"), "3");
}

TEST_F(SqliteDbTest, MissingFileIsNotCreatedAndSaysSo) {
    const std::string missing = (tmp / "none.db").string();
    SqliteDb db(missing);
    EXPECT_FALSE(db.open());
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(std::filesystem::exists(missing));
    ASSERT_EQ(rec.errors().size(), 1u);
    // The caption of this box is the path itself, unlike the fixed caption for prepare errors.
    EXPECT_EQ(rec.errors()[0].caption, missing);
    EXPECT_EQ(rec.errors()[0].text, "Could not open database");
    // Queries on a connection that is not open give nothing, with a box.
    EXPECT_TRUE(db.query("SELECT 1").empty());
    EXPECT_TRUE(rec.hasError("SQL Prepare failed", "not open"));
}

TEST_F(SqliteDbTest, CloseAndOpenAgain) {
    SqliteDb db(path);
    EXPECT_FALSE(db.isOpen());
    ASSERT_TRUE(db.open());
    db.close();
    EXPECT_FALSE(db.isOpen());
    db.close();  // closing twice is harmless
    ASSERT_TRUE(db.open());
    EXPECT_EQ(db.queryValue("SELECT count(*) FROM t"), "3");
}

TEST_F(SqliteDbTest, FileThatIsNotADatabaseFailsAtTheQuery) {
    testing_support::writeText(tmp / "text.db", "just some text, not a database at all\n");
    SqliteDb db((tmp / "text.db").string());
    // SQLite does not read the file's header until the first statement needs it, so opening
    // succeeds and the error appears at the query.
    ASSERT_TRUE(db.open());
    EXPECT_TRUE(db.query("SELECT name FROM operations").empty());
    EXPECT_TRUE(rec.hasError("SQL Prepare failed", "not a database"));
}

}  // namespace
