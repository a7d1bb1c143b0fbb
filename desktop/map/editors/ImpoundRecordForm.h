#pragma once
// What the impoundment record editor shows and stores, without a window: the
// structure choices, the rows of its three grids, the parsing back of the grid
// texts into a record, and the key of a new record.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Database;
class ImpoundRecord;

namespace impound_form {

inline constexpr int kStructureKinds = 11;
inline constexpr int kMiscKind = 9;
inline constexpr int kStageDischargeKind = 6;
inline constexpr int kStageDischargeRows = 25;
inline constexpr int kStageAreaLengthRows = 24;
inline constexpr int kMiscRows = 6;
inline constexpr int kCulvert1Kind = 3;
inline constexpr int kCulvert1Parameters = 10;

// Titles of the structure kinds; entry 9 (the miscellaneous values) is empty.
const std::array<std::string_view, kStructureKinds>& structureTitles();
// The first kind whose title equals the text ignoring case, or -1.
int kindForTitle(std::string_view title);
// The number of parameter rows a kind lists (culvert #1 always ten).
int parameterRows(const Database& db, int kind);

// The seven structure choices the check boxes show, as the record holds them.
struct PendingStructures {
    int dropSpillway = 0;  // 0 none, 1 to 3 the form
    int culvert1 = 0;
    int culvert2 = 0;
    int rockFill = 0;
    int emergency = 0;     // 0 none, 1 emergency spillway, 2 stage-discharge table
    int filterFence = 0;   // 0 none, 1 filter fence, 2 straw bales or trash barrier
    int riser = 0;

    static PendingStructures fromRecord(const ImpoundRecord& record);
    // The record's structure members, its culvert form and its structure code.
    void applyTo(ImpoundRecord& record) const;
    bool operator==(const PendingStructures&) const = default;
};

// One row of a list grid: number, name, value, unit.
struct ListRow {
    std::string number;
    std::string name;
    std::string value;
    std::string unit;
};
// One row of a table grid: the point number and its value texts.
struct TableRow {
    std::string point;
    std::vector<std::string> values;
};

// The parameter rows of a structure kind; values "?" without a record.
std::vector<ListRow> structureRows(const Database& db, const ImpoundRecord* record, int kind, bool english);
// The 25 points of the stage-discharge table; point 0 has a stage only.
std::vector<TableRow> stageDischargeRows(const ImpoundRecord* record, bool english);
// The six miscellaneous parameters.
std::vector<ListRow> miscRows(const Database& db, const ImpoundRecord* record, bool english);
// The 24 points of the stage-area-length table.
std::vector<TableRow> stageAreaLengthRows(const ImpoundRecord* record, bool english);

// Header texts of the table grids by unit.
std::vector<std::string> stageDischargeHeaders(bool english);
std::vector<std::string> stageAreaLengthHeaders(bool english);

// Stores the value column of a structure list (one text per parameter row).
void storeStructureValues(ImpoundRecord& record, int kind, const std::vector<std::string>& values, bool english);
// Stores the filled points of the stage-discharge table: the first needs a
// stage, later ones stage and discharge; the first incomplete point ends it.
// Returns the number of points stored.
int storeStageDischarge(ImpoundRecord& record, const std::vector<TableRow>& rows, bool english);
void storeMiscValues(ImpoundRecord& record, const std::vector<std::string>& values, bool english);
// Stores the points whose three values are filled, up to the first that is not.
int storeStageAreaLength(ImpoundRecord& record, const std::vector<TableRow>& rows, bool english);

// The comment lines that differ from the record's, stored; true when any did.
bool storeComments(ImpoundRecord& record, const std::array<std::string, 3>& lines);

// "%s_%04d" of the name's first three characters (blanks and double quotes as
// '_') and a number from the source, cut to 8 characters; numbers are drawn
// until the key is not in use (a bounded number of tries, then nothing).
std::optional<std::string> makeRecordKey(std::string_view name, const std::function<bool(std::string_view)>& inUse,
                                         const std::function<int()>& number);

// The picture file of a structure kind, or nothing for the kinds that keep the picture.
std::optional<std::string> pictureFileForKind(int kind);

}  // namespace impound_form
