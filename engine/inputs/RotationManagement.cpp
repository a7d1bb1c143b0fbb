// The rotation's part of the record sections of the management file: clearing
// the numbers of the records it uses, and numbering and writing their blocks.

#include <algorithm>

#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/IniRangeDB.h"
#include "engine/config/records/ManagementVersion.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/RangeDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/inputs/ManagementLookup.h"
#include "engine/inputs/ManagementSupport.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Format.h"

namespace {

using namespace crop_event;

bool isResidueEvent(int type) { return type == ResidueAddition || type == ResidueRemoval || type == ResidueRemovalFrac; }

// These four codes have the cropland meaning only, so the methods that use this test leave early
// on rangeland.
bool isBuiltInOperation(int type) { return type == HerbicideApp || type == Burning || type == Silage || type == Shredding; }

// Takes null, so that callers can pass the result of a lookup straight in.
void clearNumber(DatabaseRecord* record) {
    if (record) record->clearManagementIndex();
}

// The crop whose residue a residue addition adds.
CropRecord* residueCrop(const rotationEvent& event) {
    // Goes from the event to its residue record and from that record's crop key to the crop; null
    // when either step finds nothing.
    const auto* residue = managementRecordOf<ResidueRecord>(event);
    return residue ? managementRecordOf<CropRecord>(rotation::cropDB(), residue->getCropKey()) : nullptr;
}

// The amounts a residue event's block carries.
struct ResidueAmounts {
    // For a removal by fraction, first is the standing share and second the flat one. The plant
    // number matters to an addition only.
    float first = 0;
    float second = 0;
    int plant = 0;
};

// Additions and plain removals take their amount from the shared residue record, while a removal
// by fraction takes its shares from the event itself.
ResidueAmounts residueAmounts(const rotationEvent& event, const ResidueRecord& residue) {
    switch (event.getType()) {
        // The plant number is read from the event, so it has to be set before the operation blocks
        // are written. After clearPlantNumbers it is 0 until then.
        case ResidueAddition: return {residue.getAddedAmount(), 0, event.getResidueCropIndex()};
        case ResidueRemoval: return {residue.getRemovedAmount(), 0, 0};
        // The shares set on the row, which the event holds, on every road: the
        // desktop's run and runhost give the model what the user entered.
        default: return {event.getFloat(0), event.getFloat(1), 0};
    }
}

// Callers pass built-in types only, which leaves silage for the default case.
void writeBuiltInBlock(const OperationsRecord& op, int type, std::ostream& out) {
    switch (type) {
        case Burning: op.writeBurning(out); break;
        case Shredding: op.writeShredding(out); break;
        case HerbicideApp: op.writeHerbicide(out); break;
        default: op.writeSilage(out); break;
    }
}

}  // namespace

// Builds the index of events by year and type, and notes whether the list runs in year order. Both
// describe the list as it stands now, so a changed list needs a new call.
void rotation::indexEventYears() {
    // Far years (a damaged file) are walked rather than indexed.
    constexpr int kIndexedYears = 10000;
    clearEventYears();
    int last = 0;
    for (const auto& e : events_) {
        // One year below 0 or above 10000 gives up the whole index: it stays empty and yearOrdered
        // stays false.
        if (e->getYear() < 0 || e->getYear() > kIndexedYears) return clearEventYears();
        last = std::max(last, e->getYear());
    }
    work_.yearEvents.build(
        events_, last, [](const rotationEvent& e) { return e.getYear(); },
        [](const rotationEvent& e) { return e.getType(); });
    work_.yearOrdered = true;
    // Starting from 0 is enough because negative years have already led to a return. Years 1, 1, 2
    // count as ordered; 1, 3, 2 do not.
    int previous = 0;
    for (const auto& e : events_) {
        if (e->getYear() < previous) work_.yearOrdered = false;
        previous = e->getYear();
    }
}

// Serves both as the first step of a rebuild and as the fallback for far years, so that the index,
// the order flag and the calendar start are dropped together.
void rotation::clearEventYears() {
    work_.yearEvents.clear();
    work_.yearOrdered = false;
    work_.calendarStart = RotationWork::CalendarStart{};
}

// Zeroes the plant numbers on the records and on the events that hold copies of them. Both have to
// go, or numbers of an earlier generation would remain on one side.
void rotation::clearPlantNumbers() {
    if (isCropland()) {
        // The crop of the initial conditions is reached through their record, not through an event
        // in the list, so the loop below would miss it.
        if (const auto* ini = managementRecordOf<IniRecord>(getInitialConditions()))
            clearNumber(managementRecord(cropDB(), ini->getCropKey()));
    }
    for (const auto& e : events_) {
        // The land use decides the test because code 0 is planting on rangeland but tillage on
        // cropland.
        if (isCropland() ? namesPlantRecord(e->getType()) : e->getType() == range_event::Plant) {
            clearNumber(managementRecord(*e));
            e->setRecordIndex(0);
        } else if (isCropland() && e->getType() == ResidueAddition) {
            // The crop whose residue is added is a plant record too, although the event itself
            // refers to a residue record.
            clearNumber(residueCrop(*e));
            e->setResidueCropIndex(0);
        }
    }
}

// Brings the references of built-in operations in line with the version being written, which may
// differ from the one in force when the events were read. It can change which record an event
// refers to, so numbers cleared or given before it belong to the old record.
void rotation::matchBuiltInOperations() {
    if (!isCropland()) return;
    const bool later = laterManagementVersion();
    for (const auto& e : events_) {
        if (!isBuiltInOperation(e->getType())) continue;
        if (later)
            e->attachBuiltInOperation();
        else
            e->setReference({});
    }
}

void rotation::clearOperationNumbers() {
    // Needed because Tillage is 0, which is the planting code on rangeland.
    if (!isCropland()) return;
    for (const auto& e : events_) {
        const int type = e->getType();
        if (type == Tillage || isBuiltInOperation(type)) {
            clearNumber(managementRecord(*e));
            e->setRecordIndex(0);
        } else if (isResidueEvent(type)) {
            // Only the event's number is cleared: a residue block is numbered per event and puts
            // no number on the residue record.
            e->setRecordIndex(0);
        }
    }
}

// Takes the last number already given and returns how many were added. With nextNumber 4, two
// residue blocks get 5 and 6 and the result is 2. An event whose record is not found is passed
// over and keeps the number it had.
int rotation::writeOperationRecords(std::ostream& out, int nextNumber) {
    if (!isCropland()) return 0;
    const bool later = laterManagementVersion();
    int last = nextNumber;
    for (const auto& e : events_) {
        const int type = e->getType();
        if (type == Tillage || (later && isBuiltInOperation(type))) {
            auto* op = managementRecordOf<OperationsRecord>(*e);
            if (!op) continue;
            e->setRecordIndex(numberAtFirstUse(*op, last, [&] {
                if (type == Tillage)
                    op->writeManagement(out, true);
                else
                    writeBuiltInBlock(*op, type, out);
            }));
        } else if (isResidueEvent(type)) {
            // Every residue event has a block of its own.
            const auto* residue = managementRecordOf<ResidueRecord>(*e);
            if (!residue) continue;
            const ResidueAmounts amounts = residueAmounts(*e, *residue);
            if (residue->getSourceKind() != 0) {
                // With a source kind other than 0 the block is written by the implement that the
                // residue record names, not by the rotation.
                const auto* implement = managementRecordOf<OperationsRecord>(operationsDB(), residue->getOperationKey());
                if (!implement) continue;
                // Counted up only after the implement is found, so a skipped event leaves no gap
                // in the numbers.
                e->setRecordIndex(++last);
                implement->writeResidueOperation(*residue, type, residue->getSourceKind(), amounts.first, amounts.second,
                                                 amounts.plant, out);
            } else {
                e->setRecordIndex(++last);
                writeResidueOperations(*residue, type, amounts.first, amounts.second, amounts.plant, out);
            }
        }
    }
    return last - nextNumber;
}

void rotation::clearInitialConditionNumber() {
    clearNumber(managementRecord(getInitialConditions()));
    getInitialConditions().setRecordIndex(0);
}

int rotation::writeInitialConditionRecord(std::ostream& out, int nextNumber) {
    DatabaseRecord* record = managementRecord(getInitialConditions());
    const auto* crop = dynamic_cast<const IniRecord*>(record);
    const auto* range = dynamic_cast<const IniRangeRecord*>(record);
    // Past this line one of the casts has succeeded, so record is not null and can be dereferenced
    // below.
    if (!crop && !range) return 0;
    int last = nextNumber;
    getInitialConditions().setRecordIndex(numberAtFirstUse(*record, last, [&] {
        if (crop)
            crop->writeManagement(out, true);
        else
            range->writeManagement(out, true);
    }));
    return last - nextNumber;
}

void rotation::clearContourNumbers() {
    for (const auto& e : events_) {
        // Needs no land use test, since the contour codes 8 and 9 lie beyond the rangeland codes.
        if (e->getType() != StartContour && e->getType() != StopContour) continue;
        clearNumber(managementRecord(*e));
        e->setRecordIndex(0);
    }
}

int rotation::writeContourRecords(std::ostream& out, int nextNumber, bool contouring2012,
                                  std::vector<DatedContourBlock>& dated) {
    if (!isCropland()) return 0;
    const int option = contouring2012 ? 1 : 0;
    int last = nextNumber;
    // This version writes blocks without days (0, 0), so starts and stops share a block by record
    // alone.
    if (contourVersionCode() == kManagementVersion984) {
        for (const auto& e : events_) {
            if (e->getType() != StartContour && e->getType() != StopContour) continue;
            auto* contour = managementRecordOf<ContourRecord>(*e);
            if (!contour) continue;
            e->setRecordIndex(numberAtFirstUse(*contour, last, [&] { contour->writeManagement(out, 0, 0, true, option); }));
        }
        return last - nextNumber;
    }
    // Later versions date a block by the span of contouring it serves, from a
    // start to the next stop (or to the year's end). A block serves every span
    // of its record with the same days, in any management; a span with other
    // days gets a block of its own, so that each year runs with its own days.
    ContourRecord* open = nullptr;
    int firstDay = 0;
    std::vector<rotationEvent*> starts;  // the starts of the open span
    // Ends the open span and returns the number of its block; open must not be null. A start on
    // 4/10 and a stop on 9/7 give the days 100 to 250. The same record and days in the next year
    // find that block again, while a stop on 9/8 gets a new one.
    auto closeSpan = [&](int lastDay) {
        auto block = std::find_if(dated.begin(), dated.end(), [&](const DatedContourBlock& b) {
            return b.record == open && b.firstDay == firstDay && b.lastDay == lastDay;
        });
        if (block == dated.end()) {
            open->writeManagement(out, firstDay, lastDay, true, option);
            // The insertion may move the vector's storage, so the iterator it returns replaces the
            // old one before the number is read below.
            block = dated.insert(dated.end(), DatedContourBlock{open, firstDay, lastDay, ++last});
        }
        for (rotationEvent* start : starts) start->setRecordIndex(block->number);
        starts.clear();
        open = nullptr;
        return block->number;
    };
    for (const auto& e : events_) {
        if (e->getType() == StartContour) {
            if (auto* contour = managementRecordOf<ContourRecord>(*e)) {
                // A start inside an open span takes over its record and first day. The earlier
                // start stays in the list and gets the same block number at the close.
                open = contour;
                firstDay = e->getDayOfYear();
                starts.push_back(e.get());
            }
        } else if (e->getType() == StopContour && open) {
            // The stop's own record is not consulted: it gets the number of the span it ends. A
            // stop with no open span is passed over.
            e->setRecordIndex(closeSpan(e->getDayOfYear()));
        }
    }
    if (open) closeSpan(365);
    return last - nextNumber;
}

void rotation::clearDrainageNumber() {
    clearNumber(managementRecord(drainDB(), drainageKey_));
    drainageSlotNumber_ = 0;
}

int rotation::writeDrainageRecord(std::ostream& out, int nextNumber) {
    auto* drain = managementRecordOf<DrainRecord>(drainDB(), drainageKey_);
    // A record named "None" stands for no drainage: nothing is written and the slot number is left
    // as it was, 0 after clearDrainageNumber.
    if (!drain || drain->getName() == "None") return 0;
    int last = nextNumber;
    drainageSlotNumber_ = numberAtFirstUse(*drain, last, [&] { drain->writeManagement(out, true); });
    return last - nextNumber;
}

int rotation::drainageNumber() const { return drainageSlotNumber_ > 0 ? drainageSlotNumber_ : 0; }

void rotation::writeResidueOperations(const ResidueRecord& residue, int eventType, float amount, float secondAmount,
                                      int plantNumber, std::ostream& out) {
    using trov::strprintf;
    const std::string& key = residue.getKey();
    switch (eventType) {
        case ResidueAddition: out << key << "     # ResidueAddition\n"; break;
        case ResidueRemoval: out << key << "      # ResidueRemoval\n"; break;
        default:
            // The setting changes only the remark after the key; the operation code below is 18
            // either way.
            out << key
                << (forms().records.residueRemovalByFraction ? "      # ResidueRemovalFrac\n"
                                                              : "      # ResidueRemovalStandFlat\n");
            break;
    }
    residue.printComments(out);
    out << "1  # landuse <CROPLAND>\n";
    out << "0 0 0  # place holder for interrill frag,non-frag, rows\n";
    switch (eventType) {
        case ResidueAddition: out << "10  # res add- no disturb\n"; break;
        case ResidueRemoval: out << "11 # res removal - no disturb\n"; break;
        default: out << "18 # res removal fraction - no disturb\n"; break;
    }
    // A removal by fraction has nine zeros under every version; the other two types have seven
    // before the later versions and nine from then on.
    const bool sevenZeros = eventType != ResidueRemovalFrac && !laterManagementVersion();
    out << (sevenZeros ? "0 0 0 0 0 0 0\n" : "0 0 0 0 0 0 0 0 0\n");
    switch (eventType) {
        case ResidueAddition:
            out << strprintf("%d  # plant index\n", plantNumber);
            out << strprintf("%.4g  # amount added\n\n\n", double(amount));
            break;
        case ResidueRemoval: out << strprintf("%.4g   # amount removed\n\n\n", double(amount)); break;
        default:
            // The flat share goes out first although it is the second argument: event floats of 30
            // and 80 are written as 80 flat, then 30 standing.
            out << strprintf("%.4g   # flat amount removed\n", double(secondAmount));
            out << strprintf("%.4g   # standing amount removed\n\n\n", double(amount));
            break;
    }
}
