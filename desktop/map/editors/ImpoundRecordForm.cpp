/*
 * Turns an impoundment record into rows of text for the editor's grids and writes edited texts
 * back. Reading and storing use the same structure kind and parameter index, so a text's place in
 * its grid decides which parameter it belongs to. The two table stores first count the unbroken
 * run of complete points and then write it, because each write also passes the index of the last
 * point. The check box choices travel separately, through PendingStructures.
 */
#include "desktop/map/editors/ImpoundRecordForm.h"

#include <cctype>
#include <cstdio>

#include "engine/config/databases/Database.h"
#include "engine/config/records/ImpoundDB.h"

namespace impound_form {

// A title's position is its kind number, the same number the record and the database are asked
// with, so entries can't be reordered and the empty one has to stay.
const std::array<std::string_view, kStructureKinds>& structureTitles() {
    static const std::array<std::string_view, kStructureKinds> kTitles{
        "Drop spillway with circular riser and circular barrel",
        "Drop spillway with rectangular box riser and circular barrel",
        "Drop spillway with rectangular box riser and rectangular box barrel",
        "Culvert #1",
        "Rock-fill check dam",
        "Emegency spillway or open outlet",
        "User specified stage-discharge relationship",
        "Filter fence, straw bales or trash barrier",
        "Perforated riser",
        "",
        "Culvert #2",
    };
    return kTitles;
}

namespace {

// The casts to unsigned char matter because tolower is undefined for negative values, which a
// plain char may hold for bytes above 127.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string valueOrUnknown(const ImpoundRecord* record, int kind, int index, bool english, int row) {
    return record ? record->getParameterText(kind, index, english, row) : std::string("?");
}

// Parameter indexes count from 0, the shown numbers from 1. When count exceeds the database's
// definitions, as it can for the fixed ten rows of culvert #1, the extra rows get an empty name.
std::vector<ListRow> listRows(const Database& db, const ImpoundRecord* record, int kind, int count, bool english) {
    std::vector<ListRow> rows;
    const auto& definitions = db.structureGroup(kind);
    for (int i = 0; i < count; ++i) {
        const std::string name =
            static_cast<size_t>(i) < definitions.size() ? definitions[static_cast<size_t>(i)].name : std::string();
        rows.push_back({std::to_string(i + 1), name, valueOrUnknown(record, kind, i, english, 0),
                        db.unitName(i, english, kind)});
    }
    return rows;
}

// Text of only blanks and tabs counts as empty, which ends a table when it is stored.
bool filled(const std::string& text) { return text.find_first_not_of(" \t") != std::string::npos; }

}  // namespace

// An empty text equals the empty title of the miscellaneous entry and so gives 9, not -1.
int kindForTitle(std::string_view title) {
    const auto& titles = structureTitles();
    for (int i = 0; i < kStructureKinds; ++i)
        if (equalsIgnoringCase(titles[static_cast<size_t>(i)], title)) return i;
    return -1;
}

int parameterRows(const Database& db, int kind) {
    if (kind == kCulvert1Kind) return kCulvert1Parameters;
    return static_cast<int>(db.structureGroup(kind).size());
}

// The values go to the members by position, so this list has to follow their declared order; as
// all the members are int, a swapped pair would still compile.
PendingStructures PendingStructures::fromRecord(const ImpoundRecord& r) {
    return {r.dropSpillwayType, r.culvertPresent[0], r.culvertPresent[1], r.rockFillPresent,
            r.emergencyType,    r.filterFencePresent, r.riserPresent};
}

void PendingStructures::applyTo(ImpoundRecord& r) const {
    r.culvertEditorMode = 1;
    r.dropSpillwayType = dropSpillway;
    r.culvertPresent[0] = culvert1;
    r.culvertPresent[1] = culvert2;
    r.rockFillPresent = rockFill;
    r.emergencyType = emergency;
    r.filterFencePresent = filterFence;
    r.riserPresent = riser;
    // Comes last so that the structure code follows from the choices just written.
    r.updateStructureKind();
}

std::vector<ListRow> structureRows(const Database& db, const ImpoundRecord* record, int kind, bool english) {
    if (kind < 0 || kind >= kStructureKinds) return {};
    return listRows(db, record, kind, parameterRows(db, kind), english);
}

std::vector<TableRow> stageDischargeRows(const ImpoundRecord* record, bool english) {
    std::vector<TableRow> rows;
    for (int r = 0; r < kStageDischargeRows; ++r) {
        TableRow row{std::to_string(r), {valueOrUnknown(record, kStageDischargeKind, 0, english, r), {}}};
        if (r > 0) row.values[1] = valueOrUnknown(record, kStageDischargeKind, 1, english, r);
        // The lookups above gave "?" without a record. The table shows blanks instead, which
        // storeStageDischarge takes as unfilled, whereas it would count "?" as a value.
        if (!record) row.values = {"", ""};
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ListRow> miscRows(const Database& db, const ImpoundRecord* record, bool english) {
    return listRows(db, record, kMiscKind, kMiscRows, english);
}

std::vector<TableRow> stageAreaLengthRows(const ImpoundRecord* record, bool english) {
    std::vector<TableRow> rows;
    for (int r = 0; r < kStageAreaLengthRows; ++r) {
        TableRow row{std::to_string(r), {}};
        // Indexes 7 to 9 are stage, area and length, one value per point; the miscellaneous list
        // uses 0 to 5 of the same kind, so the two grids don't overlap.
        for (int index = 7; index <= 9; ++index)
            row.values.push_back(record ? record->getParameterText(kMiscKind, index, english, r) : std::string());
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> stageDischargeHeaders(bool english) {
    return {"Point", english ? "Stage\n(ft)" : "Stage\n(m)", english ? "Discharge\n(ft3/s)" : "Discharge\n(m3/s)"};
}

std::vector<std::string> stageAreaLengthHeaders(bool english) {
    return {"Point", english ? "Stage\n(ft)" : "Stage\n(m)", english ? "Area\n(ft2)" : "Area\n(m2)",
            english ? "Length\n(ft)" : "Length\n(m)"};
}

void storeStructureValues(ImpoundRecord& record, int kind, const std::vector<std::string>& values, bool english) {
    if (kind < 0 || kind >= kStructureKinds) return;
    for (size_t i = 0; i < values.size(); ++i)
        record.setParameterText(kind, static_cast<int>(i), values[i], english, 0, 0);
}

// If points 0, 1 and 3 are complete but point 2 lacks its discharge, count is 2: points 0 and 1
// are written with last index 1, and point 3 is left out. When point 0 has no stage nothing is
// written, and 0 is returned.
int storeStageDischarge(ImpoundRecord& record, const std::vector<TableRow>& rows, bool english) {
    int count = 0;
    for (const TableRow& row : rows) {
        if (count >= kStageDischargeRows || row.values.empty() || !filled(row.values[0])) break;
        if (count > 0 && (row.values.size() < 2 || !filled(row.values[1]))) break;
        ++count;
    }
    for (int r = 0; r < count; ++r) {
        const TableRow& row = rows[static_cast<size_t>(r)];
        record.setParameterText(kStageDischargeKind, 0, row.values[0], english, r, count - 1);
        if (r > 0) record.setParameterText(kStageDischargeKind, 1, row.values[1], english, r, count - 1);
    }
    return count;
}

// Texts past the sixth are ignored, which keeps a longer list from running into the
// stage-area-length values at index 7 and up.
void storeMiscValues(ImpoundRecord& record, const std::vector<std::string>& values, bool english) {
    for (size_t i = 0; i < values.size() && i < static_cast<size_t>(kMiscRows); ++i)
        record.setParameterText(kMiscKind, static_cast<int>(i), values[i], english, 0, 0);
}

// Unlike the stage-discharge table, point 0 needs all its values here too. A row with fewer than
// three texts ends the run just as a blank one does.
int storeStageAreaLength(ImpoundRecord& record, const std::vector<TableRow>& rows, bool english) {
    int count = 0;
    for (const TableRow& row : rows) {
        if (count >= kStageAreaLengthRows || row.values.size() < 3) break;
        if (!filled(row.values[0]) || !filled(row.values[1]) || !filled(row.values[2])) break;
        ++count;
    }
    for (int r = 0; r < count; ++r)
        for (int i = 0; i < 3; ++i)
            record.setParameterText(kMiscKind, 7 + i, rows[static_cast<size_t>(r)].values[static_cast<size_t>(i)],
                                    english, r, count - 1);
    return count;
}

// Lines are cut to 127 characters before the comparison, so text typed beyond that limit doesn't
// count as a change. A line the record doesn't have is stored only when the new text isn't empty.
bool storeComments(ImpoundRecord& record, const std::array<std::string, 3>& lines) {
    bool changed = false;
    for (int line = 0; line < 3; ++line) {
        std::string text = lines[static_cast<size_t>(line)].substr(0, 127);
        const std::string* old = record.getCommentPtr(line);
        if (old ? *old != text : !text.empty()) {
            record.setComment(line, text);
            changed = true;
        }
    }
    if (changed) record.setModified();
    return changed;
}

// "Pond 7" with the number 42 gives "Pon_0042", exactly 8 characters; a shorter name gives a
// shorter key. Numbers may repeat between tries, so an empty result means the tries ran out, not
// that every key is taken.
std::optional<std::string> makeRecordKey(std::string_view name, const std::function<bool(std::string_view)>& inUse,
                                         const std::function<int()>& number) {
    std::string stem(name.substr(0, 3));
    for (char& c : stem)
        if (c == ' ' || c == '"') c = '_';
    // Ten thousand numbers per stem: enough tries that a free one is found unless nearly all are taken.
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const int n = number() % 10000;
        char digits[8];
        // The remainder keeps the sign of a negative number, so it is dropped here to hold the
        // digits at four.
        std::snprintf(digits, sizeof digits, "%04d", n < 0 ? -n : n);
        std::string key = (stem + "_" + digits).substr(0, 8);
        if (!inUse(key)) return key;
    }
    return std::nullopt;
}

// Kind -1, what kindForTitle returns for an unknown title, shows the drop spillway. Kind 9 has no
// picture of its own and reaches the default.
std::optional<std::string> pictureFileForKind(int kind) {
    switch (kind) {
        case -1:
        case 0:
        case 1:
        case 2:
            return "drop_spillway.jpg";
        case 3:
        case 10:
            return "culvert.jpg";
        case 4:
            return "rock-fill.jpg";
        case 5:
        case 6:
            return "em_spillway.jpg";
        case 7:
            return "filter_fence.jpg";
        case 8:
            return "perforated_riser.jpg";
        default:
            return std::nullopt;
    }
}

}  // namespace impound_form
