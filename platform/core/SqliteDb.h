#pragma once
// One SQLite database file, opened read-only. Every value a query needs goes in
// as a bound parameter, never pasted into the SQL text.

#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace trov {

class SqliteDb {
public:
    explicit SqliteDb(std::string path);
    ~SqliteDb();  // closes
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Opens the file read-only (a missing file is never created); shows
    // "Could not open database", captioned with the path, when it fails.
    bool open();
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    // SQLite's text for the last failure on this connection.
    std::string lastError() const;

    // One text per result row: the row's column texts joined by "|" (NULL gives
    // empty text). The texts are bound to the statement's parameters in order.
    // A statement that cannot be prepared shows "SQL Prepare failed" and gives no rows.
    std::vector<std::string> query(std::string_view sql, const std::vector<std::string>& params = {});
    // The first column of the first row; empty when there is no row.
    std::string queryValue(std::string_view sql, const std::vector<std::string>& params = {});

private:
    class Statement;

    std::string path_;
    sqlite3* db_ = nullptr;
};

}  // namespace trov
