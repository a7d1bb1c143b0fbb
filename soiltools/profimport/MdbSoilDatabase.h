#pragma once
// The survey export held in a desktop-database (".mdb") file, read through
// mdbtools. The file is only read; tables are read once and kept.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "soiltools/profimport/SoilDatabase.h"

namespace soiltools {

class MdbSoilDatabase : public SoilDatabase {
public:
    MdbSoilDatabase();
    ~MdbSoilDatabase() override;
    MdbSoilDatabase(const MdbSoilDatabase&) = delete;
    MdbSoilDatabase& operator=(const MdbSoilDatabase&) = delete;

    // Opens the file read-only. The password is that of the export; mdbtools
    // reads such files without it, so it is only kept for the connection and
    // never shown. Nothing on success, else what went wrong.
    std::optional<SoilDatabaseError> open(const std::string& path, const std::string& password);
    void close();
    bool isOpen() const { return handle_ != nullptr; }

protected:
    const std::vector<SoilRow>* readTable(const std::string& table) override;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    std::map<std::string, std::vector<SoilRow>> tables_;
};

}  // namespace soiltools
