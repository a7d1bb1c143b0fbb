/*
 * Moves the editor's rows and header values into a rotation, either the open one or a separate
 * copy that is written to a file. Rows pass through StoredRows, which restores percentages, and
 * then validateEvents; header values are applied only after that succeeds. checkedCopy followed by
 * writeChecked saves without touching the source, and commit then brings the result into the open
 * rotation.
 */
#include "desktop/management/rotation/RotationSaving.h"

#include "desktop/management/rotation/RotationRowTable.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Rotation.h"

namespace rotation_saving {

namespace {

// Rotations hold drainage by key while the editor holds its name; setDrainageName takes the key.
std::optional<std::string> drainageKeyOf(const std::string& name) {
    DrainDB* db = gDatabaseManager ? gDatabaseManager->getDrainDB() : nullptr;
    if (!db || name.empty()) return std::nullopt;
    return db->keyForName(name);
}

// What a rotation file holds besides its rows, taken from the source.
std::unique_ptr<rotation> headerCopy(const rotation& source) {
    // The events are left out on purpose: the copy gets them from the editor's rows in
    // checkedCopy.
    auto copy = std::make_unique<rotation>();
    copy->setLandUse(source.getLandUse());
    copy->setName(source.getName());
    copy->setColor(source.getRed(), source.getGreen(), source.getBlue());
    if (source.getDrainageKey()) copy->setDrainageName(*source.getDrainageKey());
    return copy;
}

}  // namespace

void applyValues(rotation& r, const RotationEditorValues& values) {
    r.setName(values.description);
    if (auto key = drainageKeyOf(values.drainageName)) r.setDrainageName(*key);
    // Colour is packed as red, green, blue from the high byte down: 0x336699 gives 51, 102, 153.
    r.setColor((values.colour >> 16) & 0xff, (values.colour >> 8) & 0xff, values.colour & 0xff);
}

// Compares the header and the number of rows, not their contents; an edit inside a row does not
// show here.
bool isChanged(const rotation& r, const RotationEditorValues& values, int rowCount, int loadedRowCount) {
    const std::optional<std::string> drainage = r.getDrainageRecord();
    // A rotation without a drainage record counts as unchanged while the editor's name is empty.
    const bool drainageChanged = drainage ? *drainage != values.drainageName : !values.drainageName.empty();
    return values.description != r.getName() || rowCount != loadedRowCount || drainageChanged ||
           r.getColorValue() != values.colour;
}

std::unique_ptr<rotation> checkedCopy(const rotation& source, std::span<const manEditOperation> rows,
                                      std::string& message) {
    std::unique_ptr<rotation> copy = headerCopy(source);
    // The temporary StoredRows lives until the call returns, so its span must not be kept beyond
    // it.
    if (!copy->validateEvents(StoredRows(rows).rows(), message)) return nullptr;
    return copy;
}

Result writeChecked(rotation& copy, const std::optional<RotationEditorValues>& values, const std::string& path,
                    std::optional<std::pair<int, int>> events) {
    if (values) applyValues(copy, *values);
    // Both ends are inclusive and count events, not rows; without a range the first
    // kMaxSavedEvents events are asked for.
    const auto [first, last] = events.value_or(std::pair{0, rotation::kMaxSavedEvents - 1});
    Result result;
    result.outcome = copy.write(path, first, last, &result.message) ? Outcome::Written : Outcome::WriteFailed;
    return result;
}

Result writeCopy(const rotation& source, std::span<const manEditOperation> rows,
                 const std::optional<RotationEditorValues>& values, const std::string& path,
                 std::optional<std::pair<int, int>> events) {
    Result result;
    std::unique_ptr<rotation> copy = checkedCopy(source, rows, result.message);
    if (!copy) {
        result.outcome = Outcome::Invalid;
        return result;
    }
    return writeChecked(*copy, values, path, events);
}

bool commit(rotation& r, std::span<const manEditOperation> rows, const RotationEditorValues& values) {
    std::string message;
    // On failure the header values are not applied, and the message is dropped, so the caller
    // learns only that it failed.
    if (!r.validateEvents(StoredRows(rows).rows(), message)) return false;
    applyValues(r, values);
    return true;
}

void commit(rotation& r, rotation& written, const RotationEditorValues& values) {
    // Takes the events from the copy already checked, so the rows are not validated again.
    r.takeEvents(written);
    applyValues(r, values);
}

// Translates row indexes into event numbers, which skip row 0 and the empty rows. With row 2
// empty, rows 2 to 4 give events 1 to 2, because row 1 is event 0. A selection without events
// gives {0, -1}, an empty range.
std::pair<int, int> eventRange(std::span<const manEditOperation> rows, int first, int last) {
    int events = 0;
    int from = -1;
    int to = -1;
    for (int i = 1; i < static_cast<int>(rows.size()) && i <= last; ++i) {
        if (rows[static_cast<size_t>(i)].type == kNoOperationRow) continue;
        if (i >= first && from < 0) from = events;
        if (i >= first) to = events;
        ++events;
    }
    return {from < 0 ? 0 : from, to};
}

}  // namespace rotation_saving
