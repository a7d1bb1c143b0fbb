/*
 * Maps the kind text an editor is opened with to a fixed row of texts and codes, and that row to a
 * database of the current session. The usual path is plantParmKind first, then databaseOf with the
 * row it returned. The rows are compile-time constants, so a returned pointer stays valid for the
 * whole run and is not to be freed. The database is looked up afresh through gDatabaseManager on
 * each call, and both steps can give null.
 */
#include "desktop/management/PlantParmKind.h"

#include <array>

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/IniRangeDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/RangeDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Session.h"

namespace {

constexpr const char* kPlantLabel = "Plant Name:";
constexpr const char* kPlantTitle = "Plant Database";
constexpr const char* kInitialTitle = "Initial Conditions Database";

// The second value must match a case in databaseOf, and the third separates kinds that share a
// database: Range-Burn and Range-Herb both carry 7 and differ by 6 and 5. Raise the array size
// when adding a row.
constexpr std::array<PlantParmKind, 10> kKinds{{
    {"Plant", 0, 0, kPlantLabel, kPlantTitle, 131244, "Update plant parameters?", "Overwrite Existing Plant Record?",
     "Plant already exists"},
    {"Tillage", 1, 0, "Operation", "Operations Database", 135174, "Update operation parameters?",
     "Overwrite Existing Operations Record?", "Operation already exists"},
    {"Initial", 2, 0, "Initial", kInitialTitle, 135171, "Update initial condition parameters?",
     "Overwrite Existing Initial Conditions Record?", "Initial Condition already exists"},
    {"Range-Plant", 3, 0, kPlantLabel, kPlantTitle, 135173, "Update range plant parameters?",
     "Overwrite Existing Plant Record?", "Plant already exists"},
    {"Range-Initial", 9, 0, "Initial", kInitialTitle, 135172, "Update range initial condition parameters?",
     "Overwrite Existing Range Initial Record?", "Range Initial record already exists"},
    {"Contour", 5, 0, kPlantLabel, "Contouring Database", 135176, "Update contouring parameters?",
     "Overwrite Existing Contour Record?", "Contour set already exists"},
    {"Drainage", 6, 0, "Drainage Name", "Drainage Database", 135177, "Update drainage parameters?",
     "Overwrite Existing Drainage Record?", "Drainage set already exists"},
    {"Range-Burn", 7, 6, "Name", "Rangeland Burning Database", 135178, "Update burning parameters?",
     "Overwrite Existing Residue Record?", "Residue record already exists"},
    {"Range-Herb", 7, 5, "Name", "Rangeland Herbicide Database", 135179, "Update herbicide parameters?",
     "Overwrite Existing Residue Record?", "Residue record already exists"},
    {"Channel", 10, 0, "Channel", "Channel Database", 135180, "Update channel parameters?",
     "Overwrite Existing Channel Record?", "Channel record already exists"},
}};

}  // namespace

// Compares the whole text with each row in turn, so "Range" matches neither "Range-Plant" nor
// "Range-Initial" and gives null.
const PlantParmKind* plantParmKind(std::string_view text) {
    for (const PlantParmKind& k : kKinds)
        if (k.text == text) return &k;
    return nullptr;
}

// Every code used in the table has a case here; another code, such as 4 or 8, falls through to
// null.
Database* databaseOf(const PlantParmKind& kind) {
    if (!gDatabaseManager) return nullptr;
    DatabaseManager& m = *gDatabaseManager;
    switch (kind.typeCode) {
        case 0: return m.getCropDB();
        case 1: return m.getOperationsDB();
        case 2: return m.getIniDB();
        case 3: return m.getRangeDB();
        case 5: return m.getContourDB();
        case 6: return m.getDrainDB();
        case 7: return m.getResidueDB();
        case 9: return m.getIniRangeDB();
        case 10: return m.getChannelDB();
        default: return nullptr;
    }
}
