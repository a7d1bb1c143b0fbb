#pragma once
// The soil survey export as the import reads it: tables of rows whose values
// are texts or missing. One select filters a table on one key column (the key
// is a value compared, never part of a query text) and may order the rows.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace soiltools {

using SoilValue = std::optional<std::string>;

struct SoilRow {
    std::map<std::string, SoilValue> values;
    // The column's value; missing for a null value or an unknown column.
    SoilValue operator[](const std::string& column) const;
};

struct SoilQuery {
    std::string table;
    std::string filterColumn;  // empty: every row
    std::string key;
    std::string orderColumn;   // empty: table order
    bool numericOrder = false;
    // The query as the boxes of a failed select show it.
    std::string text() const;
};

// What the engine says about a database that would not open.
struct SoilDatabaseError {
    int code = 0;
    std::string description;
};

class SoilDatabase {
public:
    virtual ~SoilDatabase() = default;
    // The matching rows; nothing when the table cannot be read.
    std::optional<std::vector<SoilRow>> select(const SoilQuery& query);

protected:
    // Every row of a table; nothing when there is no such table or it cannot be read.
    virtual std::optional<std::vector<SoilRow>> readTable(const std::string& table) = 0;
};

}  // namespace soiltools
