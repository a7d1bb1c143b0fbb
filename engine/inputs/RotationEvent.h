#pragma once
// One dated operation of a rotation, naming a parameter record by database and
// key; the event type codes of cropland and rangeland rotations; and the
// day-of-year conversions of a 365-day year.

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

class Database;
class DatabaseRecord;
class rotation;

inline constexpr int kLandUseCropland = 1;
inline constexpr int kLandUseRangeland = 2;

// Cropland event types; the codes are those of rotation files and editor rows.
namespace crop_event {
inline constexpr int Tillage = 0;
inline constexpr int PlantAnnual = 1;
inline constexpr int PlantPerennial = 2;
inline constexpr int HarvestAnnual = 3;
inline constexpr int CutPerennial = 4;
inline constexpr int KillPerennial = 5;
inline constexpr int ResidueAddition = 6;
inline constexpr int ResidueRemoval = 7;
inline constexpr int StartContour = 8;
inline constexpr int StopContour = 9;
inline constexpr int StartIrrigation = 10;
inline constexpr int StopIrrigation = 11;
inline constexpr int StartGrazing = 12;
inline constexpr int StopGrazing = 13;
inline constexpr int HerbicideApp = 14;
inline constexpr int Burning = 15;
inline constexpr int Silage = 16;
inline constexpr int Shredding = 17;
inline constexpr int Initial = 18;
inline constexpr int Irrigate = 19;
inline constexpr int NoOp = 20;
inline constexpr int CutPerennialLeave = 21;
inline constexpr int CutAnnual = 22;
inline constexpr int CutAnnualLeave = 23;
inline constexpr int GrazePerennial = 24;
inline constexpr int ResidueRemovalFrac = 25;
inline constexpr int StartGrazingAmounts = 26;
inline constexpr int kCount = 27;
}  // namespace crop_event

// Rangeland event types: the codes restart at 0.
namespace range_event {
inline constexpr int Plant = 0;
inline constexpr int StartGrazing = 1;
inline constexpr int StopGrazing = 2;
inline constexpr int HerbicideApp = 3;
inline constexpr int Burning = 4;
inline constexpr int kCount = 5;
// The type of an editor's row 0 (the initial conditions) on rangeland.
inline constexpr int Initial = 5;
}  // namespace range_event

// The type names of rotation files, by code.
extern const std::array<std::string_view, crop_event::kCount> kCropEventNames;
extern const std::array<std::string_view, range_event::kCount> kRangeEventNames;
// The database of the record an event of the type refers to; empty for none.
std::string_view referencedDatabase(int type, bool cropland);

// Month and day of month of a day of the year (no leap years); 0/0 below 1,
// and days past 365 stay in December (366 is 12/32).
void dayOfYearToDate(int dayOfYear, int& month, int& day);
// The day of the year before each month's first (no leap years).
inline constexpr std::array<int, 12> kMonthOffsets{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
// Inline: a management file asks it of every event in several walks.
inline int dateToDayOfYear(int month, int day) {
    const int start = month >= 1 && month <= 12 ? kMonthOffsets[static_cast<size_t>(month - 1)] : 0;
    return start + day;
}

// The session's database of that exact name; none without a session or such a database.
Database* sessionDatabase(std::string_view name);

class rotationEvent {
public:
    static constexpr int kValueCount = 3;

    rotationEvent(rotation* owner, int month, int day, int year, int season);
    rotationEvent(const rotationEvent&) = delete;
    rotationEvent& operator=(const rotationEvent&) = delete;

    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    int getYear() const { return year_; }
    int getSeason() const { return season_; }
    int getType() const { return type_; }
    // The date as a day of the year.
    int getDayOfYear() const { return dateToDayOfYear(month_, day_); }
    void setDate(int month, int day, int year) {
        month_ = month;
        day_ = day;
        year_ = year;
    }

    rotation* getOwner() const { return owner_; }
    // The event that follows in the owner's list, or none.
    rotationEvent* getNext() const;

    const std::optional<std::string>& getRecordKey() const { return key_; }
    void setRecordKey(std::optional<std::string_view> key);
    const std::optional<std::string>& getComment() const { return comment_; }
    void setComment(std::string_view text) { comment_ = std::string(text); }
    Database* getDatabase() const { return database_; }
    void setDatabase(Database* database) {
        database_ = database;
        lookedUpIn_ = 0;
    }

    void setType(int code) { type_ = code; }
    // Looks the name up, case-sensitively, among the cropland (land use 1) or
    // the rangeland names; -1 when it is none of them.
    void setTypeByName(std::string_view name, int landUse);
    // "Database.key": the database is found by the name before the first dot
    // (or line feed), the key is what follows the dot. Without a dot the whole
    // text names the database and the event has no key. A database name longer
    // than 63 characters is cut.
    void setReference(std::string_view reference);
    // A herbicide, silage, burning or shredding event (of its shares in percent)
    // refers to its built-in operation record; other events are left as they are.
    void attachBuiltInOperation();
    // The database name of the last reference set, as given (also when no
    // database has it), so a reference the program does not know can be written back.
    const std::string& getReferenceDatabaseName() const { return referenceDatabase_; }
    // The record of the event's database with this key; none without a database.
    DatabaseRecord* findRecord(std::string_view key) const;
    // The event's own record, found by its key; none when either is missing.
    DatabaseRecord* findRecord() const;
    // None for the built-in herbicide and silage operations; otherwise the name
    // of the record with the event's key, or none when it or the database is missing.
    std::optional<std::string> getRecordName() const;

    // Parameters: floats 0 to 2 and integers 0 to 2 (meaning by type).
    float getFloat(int i) const { return floats_.at(static_cast<size_t>(i)); }
    void setFloat(int i, float value) { floats_.at(static_cast<size_t>(i)) = value; }
    int getInt(int i) const { return ints_.at(static_cast<size_t>(i)); }
    void setInt(int i, int value) { ints_.at(static_cast<size_t>(i)) = value; }

    // Nothing in this program fills the auxiliary texts; the management writer
    // reads the first one.
    const std::optional<std::string>& getAuxText(int i) const { return auxTexts_.at(static_cast<size_t>(i)); }

    // Numbers of one management-file generation.
    int getRecordIndex() const { return recordIndex_; }
    void setRecordIndex(int number) { recordIndex_ = number; }
    int getResidueCropIndex() const { return residueCropIndex_; }
    void setResidueCropIndex(int number) { residueCropIndex_ = number; }
    int getUsedMark() const { return usedMark_; }
    void setUsedMark(int mark) { usedMark_ = mark; }

    // "Date: %d-%d-%d  season: %d  " of the project's debug dump.
    void dump(std::ostream& out) const;

private:
    friend class rotation;
    friend class ManagementLookup;
    int month_;
    int day_;
    int year_;
    int season_;
    int type_ = -1;
    std::optional<std::string> key_;
    std::optional<std::string> comment_;
    rotation* owner_;
    Database* database_ = nullptr;
    std::string referenceDatabase_;
    int recordIndex_ = 0;
    int residueCropIndex_ = 0;
    int usedMark_ = 0;
    std::array<float, kValueCount> floats_{};
    std::array<int, kValueCount> ints_{};
    std::array<std::optional<std::string>, 3> auxTexts_;
    // Position in the owner's list, kept by the owner.
    size_t position_ = 0;
    // The record that a management-file generation found for the event, valid
    // in that generation only (0: none).
    mutable std::uint64_t lookedUpIn_ = 0;
    mutable DatabaseRecord* lookedUp_ = nullptr;
};

// The section number stored in an event (0 when none).
inline int scenarioIniIndex(const rotationEvent& event) { return event.getRecordIndex(); }
