#pragma once
// The tables of a survey export held in memory, for the import's tests: each
// row is a list of column and value pairs; a value "NULL" is missing.

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "soiltools/profimport/SoilDatabase.h"

class MemorySoilDatabase : public soiltools::SoilDatabase {
public:
    using Cells = std::initializer_list<std::pair<const char*, const char*>>;

    void add(const std::string& table, Cells cells) {
        std::vector<std::string> names;
        soiltools::SoilRow row;
        for (const auto& [column, value] : cells) {
            names.emplace_back(column);
            row.cells.push_back(std::string(value) == "NULL" ? soiltools::SoilValue{} : soiltools::SoilValue(value));
        }
        row.columns = std::make_shared<const soiltools::SoilColumns>(std::move(names));
        tables_[table].push_back(std::move(row));
        tablesChanged();
    }
    // A table that exists without rows.
    void addTable(const std::string& table) { tables_[table]; }
    // Reads of this table fail, as a query of a broken export does.
    void breakTable(const std::string& table) { broken_.insert(table); }

protected:
    const std::vector<soiltools::SoilRow>* readTable(const std::string& table) override {
        if (broken_.contains(table)) return nullptr;
        const auto it = tables_.find(table);
        return it == tables_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, std::vector<soiltools::SoilRow>> tables_;
    std::set<std::string> broken_;
};
