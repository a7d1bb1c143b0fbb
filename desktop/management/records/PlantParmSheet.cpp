/*
 * Builds a list of grid rows from a record kind and its database, then answers questions about
 * each row from that list. The constructor fills rows_ and no later method changes it, so row
 * indexes stay stable. A Parameter row carries two numbers: definition, which indexes the
 * database's names, units and limits, and slot, which the record's get and set calls take. Value
 * texts travel as a vector indexed by grid row: valueText produces them, numberRefusal and
 * validate check edits, and store writes back those that differ. validate and store recognise an
 * unchanged cell by comparing with valueText, so they need the english flag the cells were filled
 * with.
 */
#include "desktop/management/records/PlantParmSheet.h"

#include <algorithm>

#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/databases/UnitTextRecord.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Format.h"

namespace {

bool plantParmSheetEqualsIgnoringCase(std::string_view a, std::string_view b) { return compareNamesIgnoringCase(a, b) == 0; }

constexpr int kContourVersion = 20171;

using Id = PlantParmKind::Id;

}  // namespace

// The database is kept only together with a kind, so a non-null database_ implies a non-null
// kind_. The code that dereferences kind_ after testing only database_ or the rows relies on this.
PlantParmSheet::PlantParmSheet(const PlantParmKind* kind, Database* database, int managementVersionCode)
    : kind_(kind), database_(kind ? database : nullptr) {
    if (!database_) return;
    if (isResidueKind()) {
        // All residue kinds share one list of definitions, so the burning kind starts after the
        // first kHerbicideCount entries while its slots still count from 0. Its third value, for
        // example, has slot 2 and definition kHerbicideCount + 2.
        const int first = kind_->residueKind == PlantParmKind::kBurningResidue ? ResidueRecord::kHerbicideCount : 0;
        for (int i = 0; i < ResidueDB::parameterCount(kind_->residueKind); ++i)
            rows_.push_back({Row::Type::Parameter, first + i, i, {}});
        return;
    }
    const auto& definitions = database_->definitions();
    // A definition file with headings places every heading and definition on its
    // own display row; one without lists the definitions in file order.
    const bool placed = !definitions.empty() && std::all_of(definitions.begin(), definitions.end(),
                                                            [](const ParameterDefinition& d) { return d.row > 0; });
    if (placed) {
        // Row numbers in the definition file count from 1, so row r lands in rows_[r - 1]. With
        // definitions on rows 2, 3 and 5 and headings on 1 and 4, last becomes 5 and five rows are
        // made.
        int last = 0;
        for (const auto& d : definitions) last = std::max(last, d.row);
        for (const auto& s : database_->sections()) last = std::max(last, s.row);
        // Each row starts as a heading without text, so a row number that no section or definition
        // claims stays as a blank line instead of shifting the rows below it.
        rows_.assign(static_cast<std::size_t>(last), Row{Row::Type::Heading, -1, -1, {}});
        for (const auto& s : database_->sections()) rows_[static_cast<std::size_t>(s.row - 1)].heading = s.title;
        // Definitions go in after the headings, so one that shares a row number with a heading
        // replaces it. The slot comes from fieldNumber here and may differ from the index i; in a
        // file without rows both are i.
        for (std::size_t i = 0; i < definitions.size(); ++i)
            rows_[static_cast<std::size_t>(definitions[i].row - 1)] =
                Row{Row::Type::Parameter, static_cast<int>(i), definitions[i].fieldNumber, {}};
    } else {
        for (std::size_t i = 0; i < definitions.size(); ++i)
            rows_.push_back({Row::Type::Parameter, static_cast<int>(i), static_cast<int>(i), {}});
    }
    // Code 20170 gives no note, 20171 and higher do. The note is appended last, so it moves no
    // parameter row, and contourNote_ also switches on the shading in valueStates.
    contourNote_ = kind_->is(Id::Contour) && managementVersionCode >= kContourVersion;
    if (contourNote_) rows_.push_back({Row::Type::Note, -1, -1, {}});
}

// The row must lie in 0 to rowCount() - 1, since rows_ is indexed without a check; the other texts
// by row need the same.
std::string PlantParmSheet::parameterText(int row) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    switch (r.type) {
        case Row::Type::Heading: return r.heading;
        case Row::Type::Note: return kContourNote;
        case Row::Type::Parameter: break;
    }
    // The cast is not checked at run time, so a residue kind has to be paired with a ResidueDB.
    if (isResidueKind())
        return static_cast<const ResidueDB*>(database_)->parameterName(kind_->residueKind, r.slot);
    return database_->parameterName(r.definition);
}

std::string PlantParmSheet::unitText(int row, bool english) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    if (r.type == Row::Type::Heading) return " ";
    if (r.type != Row::Type::Parameter || isResidueKind()) return {};
    // Drainage units are looked up by slot in DrainDB; the other kinds take theirs from the
    // definition.
    if (kind_->is(Id::Drainage)) return DrainDB::unitName(r.slot, english);
    return database_->unitName(r.definition, english);
}

// Heading and note rows are answered before the record is looked at, so they read the same with or
// without one. A residue kind also gives "?" when the record is not a ResidueRecord.
std::string PlantParmSheet::valueText(const DatabaseRecord* record, int row, bool english) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    if (r.type == Row::Type::Heading) return " ";
    if (r.type != Row::Type::Parameter) return {};
    if (!record) return "?";
    if (isResidueKind()) {
        const auto* residue = dynamic_cast<const ResidueRecord*>(record);
        return residue ? residue->getParameterText(kind_->residueKind, r.slot, english) : "?";
    }
    const std::string text = record->getParameterText(r.slot, english);
    return isRotationCell(row) ? shownPath(text) : text;
}

// The choice depends on the slot, not the row, so it holds wherever the definition file places the
// parameter.
std::vector<std::string> PlantParmSheet::choices(int row) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    if (r.type != Row::Type::Parameter || isResidueKind()) return {};
    switch (kind_->id) {
        case Id::Plant:
            if (r.slot == CropRecord::kFragilityIndex) return {"Fragile", "Non-Fragile"};
            break;
        case Id::Tillage:
            if (r.slot == OperationsRecord::kImplementIndex) return {"Planter", "Drill", "Cultivator", "Other"};
            if (r.slot == OperationsRecord::kPositionIndex) return {"Front mounted", "Rear mounted"};
            break;
        case Id::Initial:
            if (r.slot == 0) {
                std::vector<std::string> names;
                // Without a database manager or crop database the list stays empty, and
                // numberRefusal then treats the cell like one that has no choices.
                if (Database* crops = gDatabaseManager ? gDatabaseManager->getCropDB() : nullptr)
                    for (auto n = crops->firstRecordName(); n; n = crops->nextRecordName()) names.push_back(*n);
                return names;
            }
            if (r.slot == 7) return {"Annual", "Perennial", "Fallow"};
            if (r.slot == 13) return {"Temporary", "Permanent"};
            break;
        case Id::Channel:
            if (r.slot == 0) return {"Triangular", "Naturally Eroded"};
            if (r.slot == 1)
                return {"No Control Structure", "Critical Flow", "Normal Flow", "Normal Flow (different roughness)",
                        "Rating Curve at outlet"};
            if (r.slot == 2) return {"CREAMS", "Friction slope equal to bed slope"};
            break;
        default: break;
    }
    return {};
}

// Searches for the grid row that shows a slot and returns the first match, or -1 when no parameter
// row has it. The type test matters because heading and note rows hold slot -1 themselves.
int PlantParmSheet::rowOfSlot(int slot) const {
    for (int i = 0; i < rowCount(); ++i)
        if (rows_[static_cast<std::size_t>(i)].type == Row::Type::Parameter &&
            rows_[static_cast<std::size_t>(i)].slot == slot)
            return i;
    return -1;
}

bool PlantParmSheet::isRotationCell(int row) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    return kind_ && kind_->is(Id::Channel) && r.type == Row::Type::Parameter && r.slot == kChannelManagementSlot;
}

// Recomputes the states from the given texts alone, so it has to be called again after a choice
// changes. Rules run from general to specific and a later one overwrites an earlier one. A slot
// without a row, or beyond the end of values, reads as empty text.
std::vector<PlantParmSheet::CellState> PlantParmSheet::valueStates(const std::vector<std::string>& values) const {
    std::vector<CellState> states(rows_.size(), CellState::Plain);
    auto valueOf = [&](int slot) {
        const int row = rowOfSlot(slot);
        return row >= 0 && row < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(row)]
                                                                  : std::string();
    };
    auto set = [&](int slot, CellState state) {
        if (const int row = rowOfSlot(slot); row >= 0) states[static_cast<std::size_t>(row)] = state;
    };
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].type != Row::Type::Parameter) states[i] = CellState::Grey;
    if (!kind_) return states;
    // The position only applies to a cultivator; with another implement its row is grey.
    if (kind_->is(Id::Tillage))
        set(OperationsRecord::kPositionIndex,
            plantParmSheetEqualsIgnoringCase(valueOf(OperationsRecord::kImplementIndex), "Cultivator") ? CellState::Reenabled
                                                                                          : CellState::Grey);
    if (kind_->is(Id::Channel)) {
        const std::string control = valueOf(1);
        const bool rating = control == "Rating Curve at outlet";
        const bool none = plantParmSheetEqualsIgnoringCase(control, "No Control Structure");
        // "Critical Flow" enables slots 10 to 12 and greys 13 to 15, "Rating Curve at outlet"
        // enables both groups, and "No Control Structure" greys both.
        for (int slot = 10; slot <= 12; ++slot) set(slot, none ? CellState::Grey : CellState::Reenabled);
        for (int slot = 13; slot <= 15; ++slot) set(slot, rating ? CellState::Reenabled : CellState::Grey);
        set(kChannelManagementSlot, CellState::ReadOnlyLight);
    }
    // These two rows are found by parameter name, not by slot. contourNote_ is set only after the
    // constructor's null check, so database_ can be used here.
    if (contourNote_)
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i].type == Row::Type::Parameter) {
                const std::string name = database_->parameterName(rows_[i].definition);
                if (plantParmSheetEqualsIgnoringCase(name, "Ridge Height") || plantParmSheetEqualsIgnoringCase(name, "Row Spacing"))
                    states[i] = CellState::Shaded;
            }
    return states;
}

std::string PlantParmSheet::storedText(int row, const std::string& shown) const {
    return isRotationCell(row) ? storedPath(shown) : shown;
}

// The overload that converts a given text is called on the concrete record classes, hence the
// chain of casts; the first match wins. A record of none of these types gets its text back
// unconverted.
std::string PlantParmSheet::metricText(const DatabaseRecord& record, int slot, const std::string& text) const {
    if (const auto* r = dynamic_cast<const CropRecord*>(&record)) return r->getParameterText(slot, false, text, true);
    if (const auto* r = dynamic_cast<const OperationsRecord*>(&record))
        return r->getParameterText(slot, false, text, true);
    if (const auto* r = dynamic_cast<const IniRecord*>(&record)) return r->getParameterText(slot, false, text, true);
    if (const auto* r = dynamic_cast<const ChannelRecord*>(&record))
        return r->getParameterText(slot, false, text, true);
    if (const auto* r = dynamic_cast<const UnitTextRecord*>(&record))
        return r->getParameterText(slot, false, text, true);
    return text;
}

// Whether a number is expected is judged from the record's present value, not from the definition.
// If the row shows "12.5", then "abc" is refused and "13" passes; if it shows a word, any text
// passes. The bounds test comes first because the calls after it index rows_ directly.
std::optional<std::string> PlantParmSheet::numberRefusal(const DatabaseRecord* record, int row,
                                                         const std::string& text, bool english) const {
    if (!record || row < 0 || row >= rowCount()) return std::nullopt;
    if (rows_[static_cast<std::size_t>(row)].type != Row::Type::Parameter) return std::nullopt;
    // Names, choices and the channel's management are texts; a parameter the
    // record shows as a number takes one.
    if (isRotationCell(row) || !choices(row).empty() || !scanFloat(valueText(record, row, english))) return std::nullopt;
    if (scanFloat(text)) return std::nullopt;
    return trov::strprintf("Row %d, %s: Please enter a number.", row + 1, parameterText(row).c_str());
}

// Stops at the first refusal. Extra values or extra rows are ignored, as the loop ends with the
// shorter of the two.
std::optional<std::string> PlantParmSheet::validate(const DatabaseRecord& record,
                                                    const std::vector<std::string>& values, bool english) const {
    for (int i = 0; i < rowCount() && i < static_cast<int>(values.size()); ++i) {
        const Row& r = rows_[static_cast<std::size_t>(i)];
        if (r.type != Row::Type::Parameter) continue;
        const std::string& text = values[static_cast<std::size_t>(i)];
        // The limits are metric: an unchanged value is checked as stored, a typed
        // English one after its conversion.
        std::string metric;
        if (isResidueKind() || isRotationCell(i))
            metric = storedText(i, text);
        else if (text == valueText(&record, i, english))
            metric = record.getParameterText(r.slot, false);
        else
            metric = english ? metricText(record, r.slot, text) : text;
        // The number counts heading rows too, so it matches the line the user sees in the grid.
        if (!database_->isValidValue(r.definition, metric))
            return trov::strprintf("Parameter on line %d %s", i + 1, database_->validRangeText(r.definition).c_str());
    }
    return std::nullopt;
}

// Limits are not checked here, so numberRefusal and validate belong before this call.
bool PlantParmSheet::store(DatabaseRecord& record, const std::vector<std::string>& values, bool english) const {
    bool changed = false;
    for (int i = 0; i < rowCount() && i < static_cast<int>(values.size()); ++i) {
        const Row& r = rows_[static_cast<std::size_t>(i)];
        if (r.type != Row::Type::Parameter) continue;
        const std::string& text = values[static_cast<std::size_t>(i)];
        // Skipping equal texts keeps the stored precision: writing the shown text back would
        // replace the value with its rounded form. The comparison uses the shown form of a path,
        // and storedText converts it only for writing.
        if (text == valueText(&record, i, english)) continue;
        changed = true;
        if (isResidueKind()) {
            if (auto* residue = dynamic_cast<ResidueRecord*>(&record))
                residue->setParameterText(kind_->residueKind, r.slot, text, english);
        } else {
            record.setParameterText(r.slot, storedText(i, text), english);
        }
    }
    return changed;
}

std::string PlantParmSheet::shownPath(const std::string& path) {
    std::string shown;
    for (char c : path) {
        shown += c;
        if (c == '\\') shown += ' ';
    }
    return shown;
}

// Drops exactly one blank after each backslash, which undoes shownPath even for a path that had a
// blank there already. A path typed without the blank passes unchanged.
std::string PlantParmSheet::storedPath(const std::string& shown) {
    std::string path;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        path += shown[i];
        if (shown[i] == '\\' && i + 1 < shown.size() && shown[i + 1] == ' ') ++i;
    }
    return path;
}
