/*
 * Maps event type codes to their names and to the databases their records live in, and ties a
 * dated event to one parameter record. An event holds a database pointer and an optional key;
 * setReference sets both from one text, and findRecord and getRecordName resolve them when asked.
 * attachBuiltInOperation goes through setReference too and chooses by type, so the type and the
 * share values have to be set before it runs. Setters that change the database or the key zero
 * lookedUpIn_, which drops the record remembered for the old pair.
 */
#include "engine/inputs/RotationEvent.h"

#include <algorithm>

#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Format.h"

// The position is the type code, so the order has to follow the crop_event constants:
// "Harvest-Annual" stands at 3, the value of HarvestAnnual. Moving an entry would change the codes
// that setTypeByName gives.
const std::array<std::string_view, crop_event::kCount> kCropEventNames{
    "Tillage",         "Plant-Annual",        "Plant-Perennial", "Harvest-Annual",   "Cut-Perennial",
    "Kill-Perennial",  "Residue-Addition",    "Residue-Removal", "Start-Contour",    "Stop-Contour",
    "Start-Irrigation", "Stop-Irrigation",    "Start-Grazing",   "Stop-Grazing",     "Herbicide-App",
    "Burning",         "Silage",              "Shredding",       "Initial",          "Irrigate",
    "NO-OP",           "Cut-Perennial-Leave", "Cut-Annual",      "Cut-Annual-Leave", "Graze-Perennial",
    "Residue-Removal-Frac", "Start-Grazing-Amounts"};

const std::array<std::string_view, range_event::kCount> kRangeEventNames{"Plant", "Start-Grazing", "Stop-Grazing",
                                                                         "Herbicide-App", "Burning"};

namespace {
// By type code, as the names above. The built-in operations of herbicide,
// silage, burning and shredding are not named in a file. Grazing by amounts
// names its schedule; a file may give another reference, which its event keeps.
constexpr std::array<std::string_view, crop_event::kCount> kCropEventDatabases{
    "OpCropDef",  "CropDef",     "CropDef", "CropDef", "CropDef", "CropDef", "ResidueDef", "ResidueDef", "ContourDef",
    "ContourDef", "IrrDef",      "IrrDef",  "GrazeDef", "GrazeDef", "",      "",           "",           "",
    "",           "DailyIrrDef", "",        "CropDef", "CropDef", "CropDef", "CropDef",    "ResidueDef", "GrazeDef"};
// Herbicide and burning name a ResidueDef record here, where the cropland table leaves them empty.
constexpr std::array<std::string_view, range_event::kCount> kRangeEventDatabases{"RangeDef", "GrazeDef", "GrazeDef",
                                                                                 "ResidueDef", "ResidueDef"};
}  // namespace

// A code outside the table gives an empty name: the -1 of an unrecognised type name, or the
// rangeland Initial code 5, which is one past the last entry.
std::string_view referencedDatabase(int type, bool cropland) {
    if (type < 0) return {};
    const auto index = static_cast<std::size_t>(type);
    if (cropland) return index < kCropEventDatabases.size() ? kCropEventDatabases[index] : std::string_view();
    return index < kRangeEventDatabases.size() ? kRangeEventDatabases[index] : std::string_view();
}

namespace {

// Room of a database name in a reference.
constexpr size_t kDatabaseNameLimit = 63;

template <size_t N>
int positionOf(const std::array<std::string_view, N>& names, std::string_view name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

void dayOfYearToDate(int dayOfYear, int& month, int& day) {
    if (dayOfYear < 1) {
        month = 0;
        day = 0;
        return;
    }
    // The strict comparison keeps a month's last day in that month. Day 59 has two offsets below
    // it (0, 31) and is 2/28; day 60 has three (0, 31, 59) and is 3/1. Day 1 already counts one,
    // so the index below cannot become -1.
    const auto below = std::count_if(kMonthOffsets.begin(), kMonthOffsets.end(), [&](int s) { return s < dayOfYear; });
    month = static_cast<int>(below);
    day = dayOfYear - kMonthOffsets[static_cast<size_t>(month - 1)];
}

Database* sessionDatabase(std::string_view name) {
    return gDatabaseManager ? gDatabaseManager->findDatabase(name) : nullptr;
}

rotationEvent::rotationEvent(rotation* owner, int month, int day, int year, int season)
    : month_(month), day_(day), year_(year), season_(season), owner_(owner) {}

rotationEvent* rotationEvent::getNext() const { return owner_ ? owner_->eventAfter(*this) : nullptr; }

void rotationEvent::setRecordKey(std::optional<std::string_view> key) {
    if (key) key_ = std::string(*key);
    else key_.reset();
    lookedUpIn_ = 0;
}

void rotationEvent::setTypeByName(std::string_view name, int landUse) {
    type_ = landUse == kLandUseCropland ? positionOf(kCropEventNames, name) : positionOf(kRangeEventNames, name);
}

void rotationEvent::setReference(std::string_view reference) {
    const size_t end = reference.find_first_of(".\n");
    std::string_view databaseName = reference.substr(0, end);
    referenceDatabase_ = std::string(databaseName.substr(0, kDatabaseNameLimit));
    database_ = sessionDatabase(referenceDatabase_);
    lookedUpIn_ = 0;
    // A line feed before the first dot counts as having no dot, so the rest of the text is not
    // taken as a key.
    if (end == std::string_view::npos || reference[end] != '.') {
        key_.reset();
        return;
    }
    // Later dots belong to the key: "CropDef.corn.v2" gives the key "corn.v2". A text that ends at
    // the dot gives an empty key, which is still a key and not a missing one.
    std::string_view key = reference.substr(end + 1);
    key_ = std::string(key.substr(0, key.find('\n')));
}

void rotationEvent::attachBuiltInOperation() {
    OperationsDB* ops = rotation::operationsDB();
    if (!ops) return;
    OperationsRecord* op = nullptr;
    switch (type_) {
        case crop_event::HerbicideApp: op = ops->getHerbicideOp(); break;
        case crop_event::Silage: op = ops->getSilageOp(); break;
        // The shares go into the choice of the record, so a later setFloat needs another call to
        // bring the reference in line.
        case crop_event::Burning: op = ops->getBurnOp(getFloat(0), getFloat(1)); break;
        case crop_event::Shredding: op = ops->getShredOp(getFloat(0)); break;
        default: break;
    }
    // Without a matching operation the reference set earlier stays.
    if (op) setReference("OpCropDef." + op->getKey());
}

DatabaseRecord* rotationEvent::findRecord(std::string_view key) const {
    return database_ ? database_->findRecordByKey(key) : nullptr;
}

DatabaseRecord* rotationEvent::findRecord() const { return key_ ? findRecord(*key_) : nullptr; }

std::optional<std::string> rotationEvent::getRecordName() const {
    // Testing the type alone is enough, since 14 and 16 lie beyond the rangeland codes.
    if (type_ == crop_event::HerbicideApp || type_ == crop_event::Silage) return std::nullopt;
    if (!database_ || !key_) return std::nullopt;
    return database_->nameForKey(*key_);
}

void rotationEvent::dump(std::ostream& out) const {
    out << trov::strprintf("Date: %d-%d-%d  season: %d  ", month_, day_, year_, season_);
}
