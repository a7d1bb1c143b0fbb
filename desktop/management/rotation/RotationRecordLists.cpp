/*
 * Fills the name lists by walking a configuration database from its first record to its last. load
 * picks the kinds of one mode and calls reload for each; reload finds the database, empties the
 * list and appends the names, either of every record or of those whose kind matches. The lists
 * live in one object shared by every caller, so a reference to a list stays valid across a reload
 * but references to its names do not.
 */
#include "desktop/management/rotation/RotationRecordLists.h"

#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/DailyIrrDB.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/IniRangeDB.h"
#include "engine/config/records/IrrDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/RangeDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Session.h"

namespace {

using Kind = RotationRecordLists::Kind;

// Several kinds share one database: both grazing kinds read the grazing records, and every kind
// not named here reads the residue records. Null without a database manager.
Database* databaseOf(Kind kind) {
    DatabaseManager* m = gDatabaseManager;
    if (!m) return nullptr;
    switch (kind) {
        case RotationRecordLists::Crops: return m->getCropDB();
        case RotationRecordLists::Tillage: return m->getOperationsDB();
        case RotationRecordLists::InitialConditions: return m->getIniDB();
        case RotationRecordLists::Contours: return m->getContourDB();
        case RotationRecordLists::Irrigation: return m->getIrrDB();
        case RotationRecordLists::DailyIrrigation: return m->getDailyIrrDB();
        case RotationRecordLists::Drainage: return m->getDrainDB();
        case RotationRecordLists::RangelandPlants: return m->getRangeDB();
        case RotationRecordLists::RangelandInitial: return m->getIniRangeDB();
        case RotationRecordLists::CroplandGrazing:
        case RotationRecordLists::RangelandGrazing: return m->getGrazeDB();
        default: return m->getResidueDB();
    }
}

// The residue kind a list takes; 0 for lists of every record.
int residueKindOf(Kind kind) {
    // Zero doubles as "no filter": reload tests the result as a condition and then takes every
    // record of the database.
    switch (kind) {
        case RotationRecordLists::ResidueAddition: return 1;
        case RotationRecordLists::ResidueRemoval: return 2;
        case RotationRecordLists::StandFlatRemoval: return 7;
        case RotationRecordLists::RangelandHerbicide: return 5;
        case RotationRecordLists::RangelandBurning: return 6;
        default: return 0;
    }
}

}  // namespace

void RotationRecordLists::reload(Kind kind) {
    // Either grazing kind refills both lists, since one pass over their common database sorts each
    // record into one of the two.
    if (kind == RangelandGrazing) kind = CroplandGrazing;
    Database* db = databaseOf(kind);
    if (kind == CroplandGrazing) {
        lists[CroplandGrazing].clear();
        lists[RangelandGrazing].clear();
        if (!db) return;
        for (DatabaseRecord* r = db->firstRecord(); r; r = db->nextRecord()) {
            const auto* graze = dynamic_cast<const GrazeRecord*>(r);
            // A record that is not a GrazeRecord fails the cast and lands in the rangeland list.
            lists[graze && graze->isCropland() ? CroplandGrazing : RangelandGrazing].push_back(r->getName());
        }
        return;
    }
    std::vector<std::string>& list = lists[kind];
    // Emptied before the database is tested, so that names of an earlier load do not survive when
    // the database is missing.
    list.clear();
    if (!db) return;
    if (const int residueKind = residueKindOf(kind)) {
        for (DatabaseRecord* r = db->firstRecord(); r; r = db->nextRecord())
            if (const auto* residue = dynamic_cast<const ResidueRecord*>(r); residue && residue->getKind() == residueKind)
                list.push_back(r->getName());
        return;
    }
    for (auto name = db->firstRecordName(); name; name = db->nextRecordName()) list.push_back(*name);
}

void RotationRecordLists::load(bool cropland) {
    static constexpr Kind kCropland[]{Crops,     Tillage,    ResidueAddition, ResidueRemoval,  StandFlatRemoval,
                                      InitialConditions, Contours, Irrigation, DailyIrrigation, Drainage,
                                      CroplandGrazing};
    // CroplandGrazing stands here for both grazing lists, because reload fills RangelandGrazing
    // along with it.
    static constexpr Kind kRangeland[]{CroplandGrazing, RangelandPlants, RangelandHerbicide, RangelandBurning,
                                       RangelandInitial};
    if (cropland)
        for (Kind kind : kCropland) reload(kind);
    else
        for (Kind kind : kRangeland) reload(kind);
}

RotationRecordLists& rotationRecordLists() {
    // Built at the first call with empty lists; load or reload has to run before they offer names.
    static RotationRecordLists lists;
    return lists;
}
