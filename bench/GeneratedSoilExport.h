#pragma once
// A generated survey export for the soil import's bench: one survey area, map
// units of four components, each component with four horizons of two rock
// fragment rows and a texture, every row padded to about 160 columns as the
// tables of a real export are. The database reads a table's rows from these
// cells on first use and keeps them, as the desktop-database reader does.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "soiltools/profimport/SoilDatabase.h"

namespace bench {

struct SoilExportCells {
    struct Table {
        std::vector<std::string> columns;
        std::vector<std::vector<soiltools::SoilValue>> rows;
    };
    std::map<std::string, Table> tables;
    int components = 0;

    static constexpr int kColumns = 160;
    static constexpr int kComponentsPerMapUnit = 4;
    static constexpr int kHorizons = 4;

    explicit SoilExportCells(int count) : components(count) {
        add("legend", {{"areasymbol", "IA001"}, {"areaname", "Generated County"}, {"lkey", "l1"}});
        for (int c = 0; c < count; ++c) {
            const std::string mukey = "mu" + std::to_string(c / kComponentsPerMapUnit);
            if (c % kComponentsPerMapUnit == 0)
                add("mapunit", {{"lkey", "l1"}, {"musym", std::to_string(c)}, {"muname", "Unit " + mukey},
                                {"mukey", mukey}});
            const std::string cokey = "co" + std::to_string(c);
            add("component", {{"mukey", mukey}, {"cokey", cokey}, {"compname", "Soil" + std::to_string(c)},
                              {"comppct_r", "25"}, {"albedodry_r", "0.18"}});
            for (int h = 0; h < kHorizons; ++h) {
                const std::string chkey = cokey + "h" + std::to_string(h);
                add("chorizon", {{"cokey", cokey}, {"chkey", chkey}, {"hzname", h == 0 ? "Ap" : "Bw"},
                                 {"hzdepb_r", std::to_string(20 * (kHorizons - h))}, {"sandtotal_r", "40"},
                                 {"claytotal_r", "22"}, {"om_r", "2"}, {"cec7_r", "15"}, {"sandvf_r", "10"}});
                add("chfrags", {{"chkey", chkey}, {"fragvol_r", "5"}});
                add("chfrags", {{"chkey", chkey}, {"fragvol_r", "3"}});
                add("chtexturegrp", {{"chkey", chkey}, {"texture", "Loam"}});
            }
        }
    }

private:
    // The named cells, then filler columns up to the width of an export's row.
    void add(const std::string& name, std::vector<std::pair<std::string, std::string>> cells) {
        Table& table = tables[name];
        if (table.columns.empty()) {
            for (const auto& cell : cells) table.columns.push_back(cell.first);
            for (int i = static_cast<int>(cells.size()); i < kColumns; ++i)
                table.columns.push_back("filler_" + std::to_string(i));
        }
        std::vector<soiltools::SoilValue> row;
        for (auto& cell : cells) row.emplace_back(std::move(cell.second));
        for (int i = static_cast<int>(cells.size()); i < kColumns; ++i)
            row.emplace_back(i % 3 == 0 ? soiltools::SoilValue{} : soiltools::SoilValue("value " + std::to_string(i)));
        table.rows.push_back(std::move(row));
    }
};

class GeneratedSoilDatabase : public soiltools::SoilDatabase {
public:
    explicit GeneratedSoilDatabase(const SoilExportCells& cells) : cells_(cells) {}

protected:
    const std::vector<soiltools::SoilRow>* readTable(const std::string& name) override {
        if (const auto it = read_.find(name); it != read_.end()) return &it->second;
        const auto source = cells_.tables.find(name);
        if (source == cells_.tables.end()) return nullptr;
        const auto columns = std::make_shared<const soiltools::SoilColumns>(source->second.columns);
        std::vector<soiltools::SoilRow> rows;
        for (const auto& cells : source->second.rows) {
            soiltools::SoilRow row{columns, {}};
            row.cells.reserve(cells.size());
            for (const soiltools::SoilValue& value : cells) row.cells.push_back(value);
            rows.push_back(std::move(row));
        }
        return &(read_[name] = std::move(rows));
    }

private:
    const SoilExportCells& cells_;
    std::map<std::string, std::vector<soiltools::SoilRow>> read_;
};

}  // namespace bench
