/*
 * Runs SQL text on a read-only SQLite connection and hands the rows back as plain strings. Each
 * query prepares a statement of its own, binds the parameters as text, steps through the rows and
 * finalizes it on return. open() has to succeed first: without a connection a query shows an error
 * box and comes back empty.
 */
#include "platform/core/SqliteDb.h"

#include <sqlite3.h>

#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace trov {

// A prepared statement with its texts bound; finalized when it goes.
class SqliteDb::Statement {
public:
    Statement(sqlite3* db, std::string_view sql, const std::vector<std::string>& params) {
        if (!db) {
            fail(sql, "the database is not open");
            return;
        }
        // Only the first statement of the text is prepared, as no tail pointer is passed.
        const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
        if (rc != SQLITE_OK || !stmt_) {
            // An empty text prepares to no statement at all.
            fail(sql, rc != SQLITE_OK ? sqlite3_errmsg(db) : "no statement");
            return;
        }
        // SQLite counts parameters from 1, so params[0] goes to index 1. One text too many fails
        // here; a placeholder left without one reads as NULL.
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (sqlite3_bind_text(stmt_, static_cast<int>(i) + 1, params[i].data(), static_cast<int>(params[i].size()),
                                  SQLITE_TRANSIENT) != SQLITE_OK) {
                fail(sql, sqlite3_errmsg(db));
                return;
            }
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    // True while a row comes back; the end of the rows and an error both stop it.
    bool step() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    int columnCount() const { return sqlite3_column_count(stmt_); }
    std::string columnText(int column) const {
        // Fetched before its length, as the fetch may convert the value: the number 42 gives "42"
        // and length 2. NULL gives an empty string.
        const auto* text = sqlite3_column_text(stmt_, column);
        if (!text) return {};
        return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
    }

private:
    void fail(std::string_view sql, const char* why) {
        showErrorBox("SQL Prepare failed",
                     strprintf("SQL error: %.*s\n%s\n", static_cast<int>(sql.size()), sql.data(), why));
        // Finalized only after the box is shown, as why may point to the connection's error text,
        // which later SQLite calls can overwrite.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }

    sqlite3_stmt* stmt_ = nullptr;
};

SqliteDb::SqliteDb(std::string path) : path_(std::move(path)) {}

SqliteDb::~SqliteDb() { close(); }

bool SqliteDb::open() {
    close();
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        close();  // a failed open still hands out a connection to release
        showErrorBox(path_, "Could not open database");
        return false;
    }
    return true;
}

void SqliteDb::close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::string SqliteDb::lastError() const { return db_ ? sqlite3_errmsg(db_) : "the database is not open"; }

std::vector<std::string> SqliteDb::query(std::string_view sql, const std::vector<std::string>& params) {
    std::vector<std::string> rows;
    Statement st(db_, sql, params);
    if (!st.ok()) return rows;
    const int columns = st.columnCount();
    while (st.step()) {
        std::string row;
        for (int c = 0; c < columns; ++c) {
            // A row of a, NULL and b becomes a||b.
            if (c > 0) row += '|';
            row += st.columnText(c);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string SqliteDb::queryValue(std::string_view sql, const std::vector<std::string>& params) {
    Statement st(db_, sql, params);
    // No row, a NULL and a failed statement all give an empty string.
    return st.step() ? st.columnText(0) : std::string();
}

}  // namespace trov
