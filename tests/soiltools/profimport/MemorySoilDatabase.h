#pragma once
// The tables of a survey export held in memory, for the import's tests: each
// row is a list of column and value pairs; a value "NULL" is missing.

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "soiltools/profimport/SoilDatabase.h"

class MemorySoilDatabase : public soiltools::SoilDatabase {
public:
    using Cells = std::initializer_list<std::pair<const char*, const char*>>;

    void add(const std::string& table, Cells cells) {
        soiltools::SoilRow row;
        for (const auto& [column, value] : cells)
            row.values[column] = std::string(value) == "NULL" ? soiltools::SoilValue{} : soiltools::SoilValue(value);
        tables_[table].push_back(std::move(row));
    }
    // A table that exists without rows.
    void addTable(const std::string& table) { tables_[table]; }
    // Reads of this table fail, as a query of a broken export does.
    void breakTable(const std::string& table) { broken_.insert(table); }

protected:
    std::optional<std::vector<soiltools::SoilRow>> readTable(const std::string& table) override {
        if (broken_.contains(table)) return std::nullopt;
        const auto it = tables_.find(table);
        if (it == tables_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, std::vector<soiltools::SoilRow>> tables_;
    std::set<std::string> broken_;
};
