/*
 * Decides what a row holds and shows for its type, using editor codes so that one switch can serve
 * cropland and rangeland. A type change draws on applyTypeDefaults or applyNewRowDefaults for
 * values, recordListOf for the names on offer and deriveName for the record name. deriveName links
 * rows to each other: a planting looks down for its harvest, a harvest looks up for its planting.
 * The text functions turn the stored metres and fractions into the Comments column, and
 * describedValues gives the key by which equal texts can be shared.
 */
#include "desktop/management/rotation/RotationRowRules.h"

#include <algorithm>
#include <bit>

#include "desktop/management/rotation/RotationOperationTypes.h"
#include "desktop/management/rotation/RotationRowTable.h"
#include "engine/config/records/ShareUnit.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/Units.h"
#include "engine/inputs/RotationEvent.h"
#include "platform/core/Format.h"

namespace rotation_rows {

namespace {

using namespace crop_event;
using Lists = RotationRecordLists;
constexpr int kRange = rotation_types::kRangelandOffset;
constexpr int kLengthQuantity = 4;

std::string firstOf(const std::vector<std::string>& list) { return list.empty() ? std::string() : list.front(); }

// The name of the nearest row of a type above index (searching upwards), or below it.
std::optional<std::string> nameAbove(const RotationRowTable& t, int index, int type) {
    // Stops at row 1, so the initial conditions in row 0 are not searched. A matching row without
    // a name gives an empty text rather than nothing, which means the caller's fallback is not
    // used for it.
    for (int i = index - 1; i >= 1; --i)
        if (t.row(i).type == type) return t.row(i).name.value_or(std::string());
    return std::nullopt;
}
std::optional<std::string> nameBelow(const RotationRowTable& t, int index, int type) {
    for (int i = index + 1; i < t.rowCount(); ++i)
        if (t.row(i).type == type) return t.row(i).name.value_or(std::string());
    return std::nullopt;
}
std::optional<std::string> lastNameBelow(const RotationRowTable& t, int index, int type) {
    // Runs from the last row upwards, so the match furthest down wins, where nameBelow takes the
    // closest one.
    for (int i = t.rowCount() - 1; i > index; --i)
        if (t.row(i).type == type) return t.row(i).name.value_or(std::string());
    return std::nullopt;
}

// Its own name when the list holds it, else the list's first.
std::string ownOrFirst(const manEditOperation& row, const std::vector<std::string>& list) {
    // Keeps a choice that is still on offer; a name missing from the list is replaced by the first
    // entry, or by an empty text when the list is empty.
    if (row.name && std::find(list.begin(), list.end(), *row.name) != list.end()) return *row.name;
    return firstOf(list);
}

std::string lengthText(const char* label, float metres, bool metric) {
    // A depth of 0.05 m reads "Depth: 5.00 cm".
    if (metric) return trov::strprintf("%s: %.2f cm", label, static_cast<double>(metres * 100.0f));
    return trov::strprintf("%s: %.2f in", label, static_cast<double>(convertUnits(metres, 0, kLengthQuantity, 1)));
}

}  // namespace

// Rangeland rows store 0-5, which overlaps the cropland codes; the offset separates them, so
// stored type 5 becomes 32.
int editorCode(const manEditOperation& row, bool cropland) { return cropland ? row.type : row.type + kRange; }

// Cropland and rangeland cases can share this switch only because the codes carry the offset. Pass
// the result of editorCode, not the stored type of a rangeland row.
std::optional<RotationRecordLists::Kind> recordListOf(int code) {
    switch (code) {
        case Tillage: return Lists::Tillage;
        case PlantAnnual:
        case PlantPerennial: return Lists::Crops;
        case ResidueAddition: return Lists::ResidueAddition;
        case ResidueRemoval: return Lists::ResidueRemoval;
        case StartContour: return Lists::Contours;
        case StartIrrigation: return Lists::Irrigation;
        case StartGrazing:
        case StartGrazingAmounts: return Lists::CroplandGrazing;
        case Initial: return Lists::InitialConditions;
        case Irrigate: return Lists::DailyIrrigation;
        case ResidueRemovalFrac: return Lists::StandFlatRemoval;
        case kRange + range_event::Plant: return Lists::RangelandPlants;
        case kRange + range_event::StartGrazing: return Lists::RangelandGrazing;
        case kRange + range_event::HerbicideApp: return Lists::RangelandHerbicide;
        case kRange + range_event::Burning: return Lists::RangelandBurning;
        case rotation_types::kRangelandInitial: return Lists::RangelandInitial;
        default: return std::nullopt;
    }
}

// Sets only the fields listed for the type. Other fields keep what the row had under its former
// type, and types without a case change nothing.
void applyTypeDefaults(manEditOperation& row, int code) {
    switch (code) {
        case Tillage:
            row.tillageDepth = 0.05f;
            // Any kind other than 1 is described as "Type: Sec".
            row.tillageKind = 2;
            row.tillageThirdValue = 0;
            break;
        case StartIrrigation:
            row.irrigationEndDay = 0;
            row.irrigationEndYear = 0;
            break;
        case Burning:
            // Shares are fractions while a row is in the editor, so 1.0 is shown as 100%.
            row.firstFraction = 1.0f;
            row.secondFraction = 1.0f;
            break;
        case Shredding:
        case CutAnnual:
        case CutAnnualLeave: row.firstFraction = 1.0f; break;
        // Shown by describeRow as "Cut Amount: 25.00%".
        case CutPerennialLeave: row.firstFraction = 0.25f; break;
        default: break;
    }
}

void applyNewRowDefaults(manEditOperation& row, int code) {
    if (code == Tillage) {
        row.tillageDepth = 0.05f;
        row.tillageKind = 2;
    } else if (code == PlantAnnual || code == PlantPerennial) {
        // In metres; the metric text is "Row Width: 120.00 cm".
        row.rowWidth = 1.2f;
    }
}

// Reads the row and its neighbours but changes nothing; the caller stores the result. The answer
// depends on the order of the rows, so moving, adding or deleting rows can change what a later
// call returns.
std::string deriveName(const RotationRowTable& t, int index, int code, const RotationRecordLists& lists,
                       const std::string& initialCropName) {
    const manEditOperation& row = t.row(index);
    switch (code) {
        case Tillage: return ownOrFirst(row, lists.of(Lists::Tillage));
        // The planting follows the nearest harvest below it and ignores its own present name. The
        // first crop of the list serves only when no harvest row follows.
        case PlantAnnual: return nameBelow(t, index, HarvestAnnual).value_or(firstOf(lists.of(Lists::Crops)));
        case PlantPerennial: return nameBelow(t, index, CutPerennial).value_or(firstOf(lists.of(Lists::Crops)));
        case HarvestAnnual:
            // The nearest planting above wins. Failing that, the last planting of the table is
            // taken: with a harvest in row 1 and plantings in rows 2 and 5, the harvest gets the
            // name from row 5. The crop of the initial conditions comes last.
            if (auto name = nameAbove(t, index, PlantAnnual)) return *name;
            if (auto name = lastNameBelow(t, index, PlantAnnual)) return *name;
            return initialCropName.empty() ? kNoRecord : initialCropName;
        case CutPerennial:
        case KillPerennial:
        case CutPerennialLeave:
        // These types look upwards only; a planting further down is not considered, unlike for
        // HarvestAnnual.
        case GrazePerennial: return nameAbove(t, index, PlantPerennial).value_or(kNoRecord);
        case CutAnnual:
        case CutAnnualLeave: return nameAbove(t, index, PlantAnnual).value_or(kNoRecord);
        // Without a contour start above, the name is empty, not kNoRecord as for the cutting
        // types.
        case StopContour: return nameAbove(t, index, StartContour).value_or(std::string());
        case Initial: return ownOrFirst(row, lists.of(Lists::InitialConditions));
        case rotation_types::kRangelandInitial: return ownOrFirst(row, lists.of(Lists::RangelandInitial));
        // Grazing by amount keeps the schedule its file names.
        case StartGrazingAmounts: return ownOrFirst(row, lists.of(Lists::CroplandGrazing));
        default:
            // Types with a list but no case above take its first name even if the row already has
            // a valid one. Types without a list get kNoRecord.
            if (auto list = recordListOf(code)) return firstOf(lists.of(*list));
            return kNoRecord;
    }
}

bool takeRemovalShares(manEditOperation& row, const std::string& recordName) {
    ResidueDB* db = gDatabaseManager ? gDatabaseManager->getResidueDB() : nullptr;
    const auto* residue = db ? dynamic_cast<const ResidueRecord*>(db->findRecord(recordName)) : nullptr;
    // On false the row keeps its shares; a missing manager, database or record and a record of
    // another class all end here.
    if (!residue) return false;
    // The accessors are named crosswise: these read the standing and the flat fraction.
    row.firstFraction = residue->getFlatRemovedFraction();
    row.secondFraction = residue->getStandingRemovedFraction();
    return true;
}

bool initialConditionIsPerennial(const std::optional<std::string>& recordName) {
    IniDB* db = gDatabaseManager ? gDatabaseManager->getIniDB() : nullptr;
    const auto* ini = db && recordName ? dynamic_cast<const IniRecord*>(db->findRecord(*recordName)) : nullptr;
    // A missing name, database or record counts as not perennial, which makes describeRow leave
    // the text empty.
    return ini && ini->getMang() == 2;
}

std::string rowWidthText(float rowWidth, bool metric) { return lengthText("Row Width", rowWidth, metric); }

std::string senescenceText(int senescenceDay) {
    if (senescenceDay < 1) return "; Does not senesce";
    int month = 0;
    int day = 0;
    dayOfYearToDate(senescenceDay % 365, month, day);
    return trov::strprintf("; Approx Senesce Date: %d/%d", month, day);
}

namespace {
// Uses the same conversion as the percentages RotationRowTable writes for edited shares.
double shownPercent(float fraction) { return static_cast<double>(share_unit::percentOf(fraction)); }
}  // namespace

std::string removalSharesText(const manEditOperation& row) {
    return trov::strprintf("Standing Removed: %0.1f%%; Flat Removed: %0.1f%%", shownPercent(row.firstFraction),
                           shownPercent(row.secondFraction));
}

std::string describeRow(const manEditOperation& row, bool cropland, bool metric) {
    // Stored rangeland types 0-5 would match cropland cases below, so they must leave before the
    // switch.
    if (!cropland) return {};
    switch (row.type) {
        case Tillage:
            return lengthText("Depth", row.tillageDepth, metric) + (row.tillageKind == 1 ? "; Type: Pri" : "; Type: Sec");
        case PlantAnnual: return rowWidthText(row.rowWidth, metric);
        case PlantPerennial: return rowWidthText(row.rowWidth, metric) + senescenceText(row.senescenceDay);
        case Initial:
            // Looks up the record by name on each call, so this text depends on the database as
            // well as on the row.
            if (!initialConditionIsPerennial(row.name)) return {};
            return rowWidthText(row.rowWidth, metric) + senescenceText(row.senescenceDay);
        case Burning:
            return trov::strprintf("Standing Lost: %.0f%%; Flat Lost: %.0f%%", shownPercent(row.firstFraction),
                                   shownPercent(row.secondFraction));
        // Three significant digits, not three decimals: a share of 33.333% reads 33.3%.
        case Shredding: return trov::strprintf("Shred/Cut: %0.3g%%", shownPercent(row.firstFraction));
        case CutPerennialLeave:
        case CutAnnual:
        case CutAnnualLeave: return trov::strprintf("Cut Amount: %.2f%%", shownPercent(row.firstFraction));
        case GrazePerennial: return trov::strprintf("Graze Amount: %.2f%%", shownPercent(row.firstFraction));
        case StartGrazingAmounts:
            return trov::strprintf("Continuous Grazed Amount: %0.3g%%", shownPercent(row.firstFraction));
        case ResidueRemovalFrac:
            return trov::strprintf("Standing Removed: %.0f%%; Flat Removed: %.0f%%", shownPercent(row.firstFraction),
                                   shownPercent(row.secondFraction));
        default: return {};
    }
}

// Must cover each field describeRow reads; a field added there and forgotten here would let rows
// with different texts share one. The mode and the unit setting are not part of the key, so texts
// stored under it hold for one combination of them.
DescribedValues describedValues(const manEditOperation& row) {
    // Comparing bits makes a NaN equal to itself, which a float comparison would not, and keeps
    // 0.0 apart from -0.0.
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    // Only the initial conditions read their record.
    std::string record = row.type == Initial ? row.name.value_or(std::string()) : std::string();
    return {row.type,          bits(row.tillageDepth),   row.tillageKind,           bits(row.rowWidth),
            row.senescenceDay, bits(row.firstFraction), bits(row.secondFraction), std::move(record)};
}

}  // namespace rotation_rows
