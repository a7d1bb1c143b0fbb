/*
 * Turns a kind text into its row of a fixed table, and a row into the session database that holds
 * its records. The rows are static constants, so a returned pointer stays valid and can be kept.
 * The database is instead asked of the current manager at each call, so nothing here goes stale
 * when the manager changes.
 */
#include "desktop/management/records/PlantParmKind.h"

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

using Id = PlantParmKind::Id;

// Each row follows the field order of PlantParmKind, and neighbouring strings swapped by mistake
// still compile and show the wrong text. The size is fixed at ten: with fewer rows the rest would
// be zeroed, and their empty text would match an empty kind text.
constexpr std::array<PlantParmKind, 10> kKinds{{
    {Id::Plant, "Plant", 0, kPlantLabel, kPlantTitle, 131244, "Update plant parameters?",
     "Overwrite Existing Plant Record?", "Plant already exists"},
    {Id::Tillage, "Tillage", 0, "Operation", "Operations Database", 135174, "Update operation parameters?",
     "Overwrite Existing Operations Record?", "Operation already exists"},
    {Id::Initial, "Initial", 0, "Initial", kInitialTitle, 135171, "Update initial condition parameters?",
     "Overwrite Existing Initial Conditions Record?", "Initial Condition already exists"},
    {Id::RangePlant, "Range-Plant", 0, kPlantLabel, kPlantTitle, 135173, "Update range plant parameters?",
     "Overwrite Existing Plant Record?", "Plant already exists"},
    {Id::RangeInitial, "Range-Initial", 0, "Initial", kInitialTitle, 135172,
     "Update range initial condition parameters?", "Overwrite Existing Range Initial Record?",
     "Range Initial record already exists"},
    {Id::Contour, "Contour", 0, kPlantLabel, "Contouring Database", 135176, "Update contouring parameters?",
     "Overwrite Existing Contour Record?", "Contour set already exists"},
    {Id::Drainage, "Drainage", 0, "Drainage Name", "Drainage Database", 135177, "Update drainage parameters?",
     "Overwrite Existing Drainage Record?", "Drainage set already exists"},
    {Id::RangeBurn, "Range-Burn", PlantParmKind::kBurningResidue, "Name", "Rangeland Burning Database", 135178,
     "Update burning parameters?", "Overwrite Existing Residue Record?", "Residue record already exists"},
    {Id::RangeHerb, "Range-Herb", PlantParmKind::kHerbicideResidue, "Name", "Rangeland Herbicide Database", 135179,
     "Update herbicide parameters?", "Overwrite Existing Residue Record?", "Residue record already exists"},
    {Id::Channel, "Channel", 0, "Channel", "Channel Database", 135180, "Update channel parameters?",
     "Overwrite Existing Channel Record?", "Channel record already exists"},
}};

}  // namespace

const PlantParmKind* plantParmKind(std::string_view text) {
    // Bound by reference because the address of the element is returned; a copy would leave the
    // caller with a dangling pointer. "Range-Burn" gives the row with residueKind 6, while
    // "range-burn" matches nothing and gives null.
    for (const PlantParmKind& k : kKinds)
        if (k.text == text) return &k;
    return nullptr;
}

Database* databaseOf(const PlantParmKind& kind) {
    if (!gDatabaseManager) return nullptr;
    DatabaseManager& m = *gDatabaseManager;
    switch (kind.id) {
        case Id::Plant: return m.getCropDB();
        case Id::Tillage: return m.getOperationsDB();
        case Id::Initial: return m.getIniDB();
        case Id::RangePlant: return m.getRangeDB();
        case Id::RangeInitial: return m.getIniRangeDB();
        case Id::Contour: return m.getContourDB();
        case Id::Drainage: return m.getDrainDB();
        // The database alone does not tell these two kinds apart; residueKind does, 6 for burning
        // and 5 for herbicide.
        case Id::RangeBurn:
        case Id::RangeHerb: return m.getResidueDB();
        case Id::Channel: return m.getChannelDB();
    }
    // Reached only by a value outside the enumeration. Without a default case the compiler can
    // warn when a new Id has no database here.
    return nullptr;
}
