/*
 * Gives the select logic of SoilDatabase its rows from a desktop-database file. open checks the
 * file and its catalog, readTable then converts a whole table into text cells on first use and
 * keeps it in tables_, and close drops the file and the tables together. Rows handed out by select
 * refer into tables_, so they end with close or a new open.
 */
#include "soiltools/profimport/MdbSoilDatabase.h"

#include <mdbtools.h>

#include <filesystem>
#include <vector>

namespace soiltools {

struct MdbSoilDatabase::Handle {
    MdbHandle* mdb = nullptr;
};

namespace {

// The engine's own numbers and texts for a file that is missing or not a database.
constexpr int kFileNotFound = 3024;
constexpr int kUnrecognizedFormat = 3343;

struct TableDef {
    MdbTableDef* table = nullptr;
    ~TableDef() {
        if (table) mdb_free_tabledef(table);
    }
};

}  // namespace

MdbSoilDatabase::MdbSoilDatabase() = default;

// Defined here, where Handle is complete, as unique_ptr needs to delete it.
MdbSoilDatabase::~MdbSoilDatabase() { close(); }

std::optional<SoilDatabaseError> MdbSoilDatabase::open(const std::string& path, const std::string& password) {
    close();
    (void)password;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return SoilDatabaseError{kFileNotFound, "Could not find file '" + path + "'."};
    MdbHandle* mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
    if (!mdb || !mdb_read_catalog(mdb, MDB_TABLE)) {
        // Not yet held by handle_, so close() would miss it.
        if (mdb) mdb_close(mdb);
        return SoilDatabaseError{kUnrecognizedFormat, "Unrecognized database format '" + path + "'."};
    }
    handle_ = std::make_unique<Handle>(Handle{mdb});
    return std::nullopt;
}

void MdbSoilDatabase::close() {
    if (!handle_) return;
    mdb_close(handle_->mdb);
    handle_.reset();
    tables_.clear();
    tablesChanged();
}

const std::vector<SoilRow>* MdbSoilDatabase::readTable(const std::string& name) {
    if (!handle_) return nullptr;
    // Adding other tables to a std::map does not move this one, so pointers returned earlier stay
    // valid.
    if (const auto it = tables_.find(name); it != tables_.end()) return &it->second;

    std::vector<char> tableName(name.begin(), name.end());
    tableName.push_back('\0');
    TableDef def{mdb_read_table_by_name(handle_->mdb, tableName.data(), MDB_TABLE)};
    if (!def.table || !mdb_read_columns(def.table)) return nullptr;
    const unsigned count = def.table->num_cols;
    std::vector<std::string> names(count);
    // The buffers get their final size before binding, since mdbtools keeps their addresses and
    // writes each fetched row into them.
    std::vector<std::vector<char>> buffers(count, std::vector<char>(MDB_BIND_SIZE));
    std::vector<int> lengths(count, 0);
    for (unsigned i = 0; i < count; ++i) {
        const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(def.table->columns, i));
        names[i] = column->name;
        mdb_bind_column(def.table, static_cast<int>(i + 1), buffers[i].data(), &lengths[i]);
    }
    mdb_rewind_table(def.table);
    const auto columns = std::make_shared<const SoilColumns>(std::move(names));
    std::vector<SoilRow> rows;
    while (mdb_fetch_row(def.table)) {
        SoilRow row{columns, {}};
        row.cells.reserve(count);
        // A length of 0 becomes a missing value, so empty text and null look the same to readers.
        for (unsigned i = 0; i < count; ++i)
            row.cells.push_back(lengths[i] > 0 ? SoilValue(std::string(buffers[i].data(),
                                                                       static_cast<std::size_t>(lengths[i])))
                                               : SoilValue{});
        rows.push_back(std::move(row));
    }
    return &(tables_[name] = std::move(rows));
}

}  // namespace soiltools
