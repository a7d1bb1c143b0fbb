/*
 * Numbers and labels an impoundment, finds its definition record and passes on its run results.
 * The impoundment keeps only the record's key, so writing the definition looks the record up anew
 * through the global database manager. Without a manager, database or record, the look-ups yield
 * nothing and the writer adds nothing.
 */
#include "engine/projects/watershed/WsImpoundment.h"

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/session/Session.h"
#include "engine/projects/watershed/WsElement.h"
#include "platform/core/Format.h"

WsImpoundment::WsImpoundment(ProjectNet& owner, std::string_view name)
    : name_(name), owner_(&owner), displayNumber_(elementNumberOf(name)) {}

int WsImpoundment::number() const { return elementNumberOf(name_); }

std::string WsImpoundment::displayLabel() const { return trov::strprintf("I%d", number()); }

// Name and display number change together, because number() and the label are worked out from the
// name: 4 gives "I4".
void WsImpoundment::renumber(int n) {
    name_ = trov::strprintf("I%d", n);
    displayNumber_ = n;
}

float WsImpoundment::directionRadians() const { return direction_ * kDegreesToRadians; }

void WsImpoundment::setDefinitionKey(std::string_view definitionName) {
    Database* db = gDatabaseManager ? gDatabaseManager->getImpoundDB() : nullptr;
    if (!db) return;
    if (const DatabaseRecord* r = db->findRecord(definitionName)) definitionKey_ = r->getKey();
}

std::optional<std::string> WsImpoundment::definitionName(std::string_view key) {
    Database* db = gDatabaseManager ? gDatabaseManager->findDatabase("ImpoundmentDef") : nullptr;
    if (!db) return std::nullopt;
    if (const DatabaseRecord* r = db->findRecordByKey(key)) return r->getName();
    return std::nullopt;
}

// The cast also gives null when the key belongs to a record of another type.
ImpoundRecord* WsImpoundment::definitionRecord() const {
    Database* db = gDatabaseManager ? gDatabaseManager->findDatabase("ImpoundmentDef") : nullptr;
    return db ? dynamic_cast<ImpoundRecord*>(db->findRecordByKey(definitionKey_)) : nullptr;
}

void WsImpoundment::writeDefinition(std::ostream& out) const {
    if (const ImpoundRecord* r = definitionRecord()) r->writeImpoundmentInput(out);
}

void WsImpoundment::readSummaryLine(std::string_view line) { results_.readSummaryLine(line); }

// Codes other than these two give 0, the same as a result of zero.
float WsImpoundment::summaryValue(int code, bool metric) const {
    if (code == kDischargeVolume) return results_.discharge(metric);
    if (code == kSedimentYield) return results_.sediment(metric);
    return 0;
}
