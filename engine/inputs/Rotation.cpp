/*
 * Holds a rotation's initial conditions and its ordered list of owned events, and answers
 * questions about them. Each event carries a pointer to its rotation and its position in the list,
 * which appending sets and stepping to the next event depends on. Parameter records are looked up
 * through the session's databases when asked for, so lookups have to cope with an absent database
 * or record. Loading a file builds the empty rotation first and then lets the reader fill it.
 */
#include "engine/inputs/Rotation.h"

#include <utility>

#include "engine/config/records/CropDB.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/text/LineSource.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/RotationReader.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace {

std::unique_ptr<rotationEvent> newInitialConditions(rotation* owner) {
    auto event = std::make_unique<rotationEvent>(owner, 1, 1, 1, 1);
    event->setType(crop_event::Initial);
    return event;
}

}  // namespace

rotation::rotation() : initial_(newInitialConditions(this)) {}

// Delegates to the default constructor so that initial conditions exist before the reader runs,
// and also when the file cannot be opened.
rotation::rotation(const std::string& path) : rotation() {
    std::optional<TextLineSource> source = TextLineSource::fromFile(path);
    if (!source) return;
    fileFound_ = true;
    // The file's own name, as found ignoring letter case: saving writes over it rather than beside it.
    path_ = trov::findFileIgnoringCase(path).value_or(path).string();
    RotationReader(*this, *source).read();
}

rotation::~rotation() = default;

void rotation::setName(std::string_view name) { name_ = std::string(name.substr(0, kNameLimit)); }

// Uses the stored position instead of a search. The identity test gives null for an event that is
// not in this list, such as the initial conditions or another rotation's event, whose position
// would point at an unrelated entry.
rotationEvent* rotation::eventAfter(const rotationEvent& event) const {
    const size_t next = event.position_ + 1;
    if (event.position_ >= events_.size() || events_[event.position_].get() != &event) return nullptr;
    return next < events_.size() ? events_[next].get() : nullptr;
}

rotationEvent& rotation::appendEvent(std::unique_ptr<rotationEvent> event) {
    event->owner_ = this;
    // Taken before the push, when the size equals the index the event is about to get. The
    // returned reference stays good as the vector grows, because the events themselves live on the
    // heap.
    event->position_ = events_.size();
    events_.push_back(std::move(event));
    return *events_.back();
}

rotationEvent& rotation::appendEvent(int month, int day, int year, int season) {
    return appendEvent(std::make_unique<rotationEvent>(this, month, day, year, season));
}

void rotation::clearEvents() { events_.clear(); }

void rotation::takeEvents(rotation& other) {
    // Taking from itself would clear the very events it is meant to move.
    if (&other == this) return;
    // The other rotation gets fresh initial conditions in the exchange, so the pointer is null in
    // neither of them and getInitialConditions can dereference it.
    initial_ = std::exchange(other.initial_, newInitialConditions(&other));
    initial_->owner_ = this;
    clearEvents();
    events_.reserve(other.events_.size());
    for (std::unique_ptr<rotationEvent>& event : other.events_) appendEvent(std::move(event));
    // Moving left null pointers in the other list; they must go, since the loops over events
    // dereference every entry.
    other.events_.clear();
}

int rotation::getLastEventYear() const { return events_.empty() ? 0 : events_.back()->getYear(); }

int rotation::countYears() const { return events_.empty() ? 1 : events_.back()->getYear(); }

void rotation::getLastEventDate(int& year, int& month, int& day) const {
    if (events_.empty()) {
        year = month = day = 1;
        return;
    }
    const rotationEvent& last = *events_.back();
    year = last.getYear();
    month = last.getMonth();
    day = last.getDay();
}

std::optional<std::string> rotation::getDrainageRecord() const {
    DrainDB* db = drainDB();
    if (!drainageKey_ || !db) return std::nullopt;
    return db->nameForKey(*drainageKey_);
}

std::string rotation::getInitialCropName() const {
    // The cast gives null both for no record and for a record of another type, so one test below
    // covers both.
    const auto* initial = dynamic_cast<const IniRecord*>(initial_->findRecord());
    Database* crops = sessionDatabase("CropDef");
    if (!initial || !initial->getCropKey() || !crops) return {};
    return crops->nameForKey(*initial->getCropKey()).value_or(std::string());
}

DatabaseRecord* rotation::findFirstPlantRecord() const {
    if (!isCropland()) return nullptr;
    for (const auto& event : events_) {
        if (event->getType() != crop_event::PlantAnnual && event->getType() != crop_event::PlantPerennial) continue;
        // A planting whose record is not found does not end the search; the next planting is
        // tried.
        if (DatabaseRecord* record = event->findRecord()) return record;
    }
    return nullptr;
}

void rotation::setInitialConditions(std::string_view recordName) {
    // Both values are read first, because replacing the event below destroys the one that holds
    // them.
    const float rowWidth = initial_->getFloat(0);
    const int senescence = initial_->getInt(0);
    initial_ = newInitialConditions(this);
    initial_->setFloat(0, rowWidth);
    initial_->setInt(0, senescence);
    Database* db = sessionDatabase("IniCropDef");
    initial_->setDatabase(db);
    // Without the database the new event gets no key, yet the row width and senescence day are
    // still carried over.
    if (db) initial_->setRecordKey(db->keyForName(recordName));
}

void rotation::renameReference(const DatabaseRecord& oldRecord, const DatabaseRecord& newRecord) {
    if (!isCropland()) return;
    Database* crops = cropDB();
    if (!crops) return;
    for (const auto& event : events_) {
        // The database is compared as well as the key, since another database may use the same key
        // for a different record. The initial conditions are not in this list and stay as they
        // are.
        if (event->getDatabase() != crops || !event->getRecordKey()) continue;
        if (equalsIgnoringCase(*event->getRecordKey(), oldRecord.getKey())) event->setRecordKey(newRecord.getKey());
    }
}

void rotation::dump(std::ostream& out) const {
    out << trov::strprintf("Version = %d.%d\n", versionMajor_, versionMinor_)
        << trov::strprintf("Name = %s\n", name_.c_str()) << trov::strprintf("Units = %d\n", units_)
        << trov::strprintf("Color = %d %d %d\n", red_, green_, blue_) << trov::strprintf("Years = %d\n", years_)
        << trov::strprintf("Landuse = %d\n", landUse_);
    for (const auto& event : events_) event->dump(out);
}

// These three give null while no database manager exists, so callers test the result before using
// it.
CropDB* rotation::cropDB() { return gDatabaseManager ? gDatabaseManager->getCropDB() : nullptr; }
OperationsDB* rotation::operationsDB() { return gDatabaseManager ? gDatabaseManager->getOperationsDB() : nullptr; }
DrainDB* rotation::drainDB() { return gDatabaseManager ? gDatabaseManager->getDrainDB() : nullptr; }
