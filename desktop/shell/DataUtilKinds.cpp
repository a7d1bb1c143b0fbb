/*
 * Holds the fixed table of kinds and the lookups that lead from a kind to its data. The text of a
 * kind is both its label and its key: findDataUtilKind matches it exactly, and rootFolder and
 * database choose by comparing it, so a changed text has to change in those comparisons too. A
 * file kind leads on through rootFolder and mask, a record kind through database and then the name
 * or entry list, which share one filtered walk.
 */
#include "desktop/shell/DataUtilKinds.h"

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/DailyIrrDB.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/IniRangeDB.h"
#include "engine/config/records/IrrDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/RangeDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"

namespace {

using Content = DataUtilKind::Content;

DataUtilKind files(std::string_view text, int level, std::string_view mask, bool skipWatersheds = false) {
    return {text, level, Content::Files, mask, text, 0, skipWatersheds};
}
// The title is passed separately because it can differ from the text: "Schedules" is listed under
// "Irrigation Schedules".
DataUtilKind records(std::string_view text, int level, std::string_view title, int filter = 0) {
    return {text, level, Content::Records, {}, title, filter, false};
}
DataUtilKind group(std::string_view text) { return {text, 0, Content::Group, {}, text, 0, false}; }

// The record's own residue or grazing kind; 0 for the other record kinds.
int recordKindOf(const DatabaseRecord& r) {
    // The numbers have meaning only within one record type: 1 is the filter of both "Add Residue"
    // and "Cropland Grazing", which read different databases.
    if (const auto* residue = dynamic_cast<const ResidueRecord*>(&r)) return residue->getKind();
    if (const auto* graze = dynamic_cast<const GrazeRecord*>(&r)) return graze->getLanduse();
    return 0;
}

// The database keeps the position of the walk, since nextRecord takes no argument, so take must
// not start another walk on the same database. With filter 2 a residue record of kind 1 is passed
// over; filter 0 takes every record.
template <class F>
void forEachRecord(const DataUtilKind& kind, Database& db, F&& take) {
    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord())
        if (kind.recordFilter == 0 || recordKindOf(*r) == kind.recordFilter) take(*r);
}

}  // namespace

const std::vector<DataUtilKind>& dataUtilKinds() {
    // Built on the first call and kept for the rest of the program, so the pointers
    // findDataUtilKind returns stay valid. Order matters: a level 1 kind belongs to the nearest
    // level 0 kind before it, which puts "Channels" under "Watersheds". The string views point at
    // literals, which outlive the table.
    static const std::vector<DataUtilKind> kinds = {
        files("Projects", 0, "*.prj", true),
        files("Project Sets", 0, "*.prs", true),
        group("Watersheds"),
        files("Watershed Projects", 1, "*.prw"),
        records("Channels", 1, "Channels"),
        records("Impoundments", 1, "Impoundments"),
        files("Climates", 0, "*.cli"),
        files("Soils", 0, "*.sol"),
        files("Managements", 0, "*.rot"),
        files("Slopes", 0, "*.slp"),
        records("Operations", 0, "Operations"),
        group("Plants"),
        records("Cropland Plants", 1, "Cropland Plants"),
        records("Rangeland Plants", 1, "Rangeland Plants"),
        group("Initial Conditions"),
        records("Cropland Initial", 1, "Cropland Initial"),
        records("Rangeland Initial", 1, "Rangeland Initial"),
        group("Residue Management"),
        records("Add Residue", 1, "Add Residue", 1),
        records("Remove Residue", 1, "Remove Residue", 2),
        records("Range Herbicide", 1, "Range Hebicide", 5),
        records("Range Burning", 1, "Range Burning", 6),
        group("Grazing"),
        records("Cropland Grazing", 1, "Cropland Grazing", 1),
        records("Rangeland Grazing", 1, "Rangeland Grazing", 2),
        group("Irrigation"),
        records("Schedules", 1, "Irrigation Schedules"),
        records("Daily Events", 1, "Daily Irrigation"),
        records("Contouring", 0, "Contouring"),
        records("Drainage", 0, "Drainage"),
    };
    return kinds;
}

const DataUtilKind* findDataUtilKind(std::string_view text) {
    for (const DataUtilKind& k : dataUtilKinds())
        if (k.text == text) return &k;
    return nullptr;
}

std::string DataUtilKind::extension() const {
    // Cuts from the first dot; the empty mask of record kinds and groups gives an empty string.
    const auto dot = mask.find('.');
    return dot == std::string_view::npos ? std::string() : std::string(mask.substr(dot));
}

std::string DataUtilKind::rootFolder() const {
    // Three kinds share the projects folder; their masks and skipWatersheds tell them apart.
    // Record kinds and groups match no text here and get an empty string.
    if (text == "Projects" || text == "Project Sets" || text == "Watershed Projects")
        return gDirectories.getProjectsDir();
    if (text == "Climates") return gDirectories.climatesDir();
    if (text == "Soils") return gDirectories.soilsDir();
    if (text == "Managements") return gDirectories.getManagementsDir();
    if (text == "Slopes") return gDirectories.getSlopesDir();
    return {};
}

Database* DataUtilKind::database() const {
    DatabaseManager* m = gDatabaseManager;
    // File kinds and groups get null here, as does every kind while there is no manager.
    if (!m || !isRecords()) return nullptr;
    if (text == "Channels") return m->getChannelDB();
    if (text == "Impoundments") return m->getImpoundDB();
    if (text == "Operations") return m->getOperationsDB();
    if (text == "Cropland Plants") return m->getCropDB();
    if (text == "Rangeland Plants") return m->getRangeDB();
    if (text == "Cropland Initial") return m->getIniDB();
    if (text == "Rangeland Initial") return m->getIniRangeDB();
    // Four kinds open the same database; their recordFilter separates the records.
    if (text == "Add Residue" || text == "Remove Residue" || text == "Range Herbicide" || text == "Range Burning")
        return m->getResidueDB();
    if (text == "Cropland Grazing" || text == "Rangeland Grazing") return m->getGrazeDB();
    if (text == "Schedules") return m->getIrrDB();
    if (text == "Daily Events") return m->getDailyIrrDB();
    if (text == "Contouring") return m->getContourDB();
    if (text == "Drainage") return m->getDrainDB();
    return nullptr;
}

std::vector<std::string> dataUtilRecordNames(const DataUtilKind& kind, Database& db) {
    std::vector<std::string> names;
    forEachRecord(kind, db, [&](const DatabaseRecord& r) { names.push_back(r.getName()); });
    return names;
}

std::vector<DataUtilEntry> dataUtilRecordEntries(const DataUtilKind& kind, Database& db) {
    std::vector<DataUtilEntry> entries;
    // The two empty fields are dateTime and fileName, which only files have.
    forEachRecord(kind, db, [&](const DatabaseRecord& r) { entries.push_back({r.getName(), r.isLocked(), {}, {}}); });
    return entries;
}

std::string withoutReadOnlyMark(std::string_view shown) {
    // Takes off one star at most, so "Corn**" gives "Corn*".
    if (shown.ends_with('*')) shown.remove_suffix(1);
    return std::string(shown);
}
