// The soil import over a survey export held as a table fixture: each line
// "<table>|<column>=<value>|..." is one row ("NULL" a missing value); every
// component of the "component" table is written as a soil file, as a batch does.
#include <map>
#include <memory>
#include <sstream>

#include "fuzz/FuzzSupport.h"
#include "platform/core/Files.h"
#include "soiltools/profimport/GlebaSoilWriter.h"

namespace {

class FixtureDatabase : public soiltools::SoilDatabase {
public:
    explicit FixtureDatabase(const std::string& path) {
        trov::LineReader in(path);
        for (std::string line; in.isOpen() && in.next(line);) addRow(line);
    }
    const std::vector<soiltools::SoilRow>& rows(const std::string& table) { return tables_[table]; }

protected:
    const std::vector<soiltools::SoilRow>* readTable(const std::string& table) override {
        const auto it = tables_.find(table);
        return it == tables_.end() ? nullptr : &it->second;
    }

private:
    void addRow(const std::string& line) {
        std::istringstream cells(line);
        std::string table, cell;
        if (!std::getline(cells, table, '|') || table.empty()) return;
        soiltools::SoilRow row;
        std::vector<std::string> names;
        while (std::getline(cells, cell, '|')) {
            const auto equals = cell.find('=');
            if (equals == std::string::npos) continue;
            const std::string value = cell.substr(equals + 1);
            names.push_back(cell.substr(0, equals));
            row.cells.push_back(value == "NULL" ? soiltools::SoilValue{} : soiltools::SoilValue(value));
        }
        row.columns = std::make_shared<const soiltools::SoilColumns>(std::move(names));
        tables_[table].push_back(std::move(row));
    }

    std::map<std::string, std::vector<soiltools::SoilRow>> tables_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "export.txt", fuzz::World::Folders, [](const std::string& path) {
        FixtureDatabase database(path);
        soiltools::GlebaSoilWriter writer(database, fuzz::installDir() + "/fuzz/soils", "12:00:00 Jan  1 2020");
        writer.setSingleComponent(false);
        const auto components = database.rows("component");
        for (const soiltools::SoilRow& c : components) {
            writer.clearNotes();
            // A soil that cannot be written is one of the outcomes being tried.
            (void)writer.writeSoilFile(c["compname"].value_or("soil"), "area", "unit", c["cokey"].value_or(""));
        }
    });
    return 0;
}
