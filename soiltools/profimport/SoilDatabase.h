#pragma once
// The soil survey export as the import reads it: tables of rows whose values
// are texts or missing. One select filters a table on one key column (the key
// is a value compared, never part of a query text) and may order the rows.
//
// A database reads each table once and keeps its rows; a select hands out the
// kept rows themselves, found through an index of the key column made at the
// first select on it, so that a batch over many components costs about one
// reading of the tables rather than one per component.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace soiltools {

using SoilValue = std::optional<std::string>;

// The column names of a table's rows, shared by them: a row of an export
// holds some 160 columns, and a table thousands of rows.
class SoilColumns {
public:
    explicit SoilColumns(std::vector<std::string> names);
    const std::vector<std::string>& names() const { return names_; }
    // The column's place; nothing for an unknown column.
    std::optional<std::size_t> find(const std::string& name) const;

private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, std::size_t> places_;
};

// A column asked of many rows by name: its place is looked up once for each
// set of columns the rows share, not at every row. It keeps that set, so that
// a place is never taken for one of a set made later at the same address.
class SoilColumn {
public:
    explicit SoilColumn(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    std::optional<std::size_t> placeIn(const std::shared_ptr<const SoilColumns>& columns) const;

private:
    std::string name_;
    mutable std::shared_ptr<const SoilColumns> seen_;
    mutable std::optional<std::size_t> place_;
};

struct SoilRow {
    std::shared_ptr<const SoilColumns> columns;
    std::vector<SoilValue> cells;  // one per column, in the columns' order
    // The column's value; null for an unknown column.
    const SoilValue* cell(const std::string& column) const;
    // The column's value; missing for a null value or an unknown column.
    SoilValue operator[](const std::string& column) const;
    // The column's text without a copy; null for a null value or an unknown column.
    const std::string* text(const std::string& column) const;
    const std::string* text(const SoilColumn& column) const;
};

// Rows kept by a database: valid until it is closed or its tables change.
using SoilRows = std::vector<std::reference_wrapper<const SoilRow>>;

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
    std::optional<SoilRows> select(const SoilQuery& query);

protected:
    // Every row of a table, kept by the database; null when there is no such
    // table or it cannot be read.
    virtual const std::vector<SoilRow>* readTable(const std::string& table) = 0;
    // The kept tables were dropped or changed: the indexes go with them.
    void tablesChanged() { indexes_.clear(); }

private:
    // Row numbers of a table by the value of one column; rows without a value
    // are left out. The numbers of one value lie together in one list, a key
    // of an export having only a few rows each.
    struct Index {
        struct Range {
            std::size_t first = 0, count = 0;
        };
        std::unordered_map<std::string, Range> ranges;
        std::vector<std::size_t> rows;
    };
    const Index& index(const std::string& table, const std::string& column, const std::vector<SoilRow>& rows);

    std::map<std::pair<std::string, std::string>, Index> indexes_;
};

}  // namespace soiltools
