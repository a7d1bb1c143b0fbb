/*
 * Compares, stores and looks up a residue record's implement, turning the name on screen into an
 * operations key and back.
 */
#include "desktop/management/residue/ResidueImplement.h"

#include "engine/config/databases/Database.h"
#include "engine/config/records/ResidueDB.h"

namespace {
// No database and an unknown name both give no key.
std::optional<std::string> keyOf(Database* operations, const std::string& name) {
    return operations ? operations->keyForName(name) : std::nullopt;
}
}  // namespace

bool implementDiffers(const ResidueRecord& record, Database* operations, bool disturbs, const std::string& name) {
    // A source kind other than 0 and 1 differs whichever way the box stands.
    if (!disturbs) return record.getSourceKind() != 0;
    if (record.getSourceKind() != 1 || !record.getOperationKey()) return true;
    const auto key = keyOf(operations, name);
    return !key || *key != *record.getOperationKey();
}

void storeImplement(ResidueRecord& record, Database* operations, bool disturbs, const std::string& name) {
    if (!disturbs) {
        if (record.getSourceKind() != 0) record.setSourceKind(0);
        return;
    }
    if (record.getSourceKind() != 1) record.setSourceKind(1);
    if (auto key = keyOf(operations, name)) record.setOperationKey(std::move(key));
}

// Empty when there is no database, no key or no record with that key.
std::string implementName(const ResidueRecord& record, Database* operations) {
    if (!operations || !record.getOperationKey()) return {};
    return operations->nameForKey(*record.getOperationKey()).value_or(std::string());
}
