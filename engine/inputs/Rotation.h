#pragma once
// A rotation: the management of one overland flow element. Land use, colour,
// name, initial conditions, an optional drainage record and the dated
// operations of one or more rotation years, each naming a parameter record by
// database and key (the rotation holds keys, not records). Read from and
// written to ".rot" files; turned into the management editor's rows and back;
// walked by the management-file generation, whose working tables it carries.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inputs/RotationEvent.h"
#include "engine/inputs/RotationEditing.h"
#include "engine/inputs/RotationWork.h"

class CropDB;
class OperationsDB;
class DrainDB;
class LineSource;
struct IrrigationScheduleEntry;
struct DatedContourBlock;

class rotation {
public:
    static constexpr size_t kNameLimit = 255;
    // Rotation years that hold a surface-effects scenario number.
    static constexpr int kSurfaceYears = 500;
    // "Save" writes list positions 0 to 999.
    static constexpr int kMaxSavedEvents = 1000;

    // An empty cropland rotation that was read from no file.
    rotation();
    // Reads the rotation file; a file that cannot be opened leaves the rotation
    // empty, without path, and isFileFound() false.
    explicit rotation(const std::string& path);
    ~rotation();
    rotation(const rotation&) = delete;
    rotation& operator=(const rotation&) = delete;

    bool isFileFound() const { return fileFound_; }
    const std::string& getPath() const { return path_; }
    const std::string& getName() const { return name_; }
    // Keeps at most 255 characters.
    void setName(std::string_view name);
    int getLandUse() const { return landUse_; }
    void setLandUse(int landUse) { landUse_ = landUse; }
    bool isCropland() const { return landUse_ == kLandUseCropland; }
    int getUnits() const { return units_; }
    // The version the rotation file is written in: the configuration's
    // management version, whatever the file read held.
    std::string getVersionText() const;
    // Whether that version is 98.4, which knows none of the newer operations.
    bool writesVersion984() const;
    int getYearsKeyword() const { return years_; }
    float getFuelUsage() const { return fuelUsage_; }
    float getStir() const { return stir_; }

    int getColorValue() const { return red_ * 65536 + green_ * 256 + blue_; }
    void setColor(int red, int green, int blue) {
        red_ = red;
        green_ = green;
        blue_ = blue;
    }
    int getRed() const { return red_; }
    int getGreen() const { return green_; }
    int getBlue() const { return blue_; }

    rotationEvent& getInitialConditions() { return *initial_; }
    const rotationEvent& getInitialConditions() const { return *initial_; }

    // The event list, in the order of the file (date order after editing).
    const std::vector<std::unique_ptr<rotationEvent>>& events() const { return events_; }
    rotationEvent* getFirstEvent() const { return events_.empty() ? nullptr : events_.front().get(); }
    rotationEvent* eventAfter(const rotationEvent& event) const;
    int countEvents() const { return static_cast<int>(events_.size()); }
    // Appends an event made for this rotation (its owner must be this rotation).
    rotationEvent& appendEvent(std::unique_ptr<rotationEvent> event);
    // A new event of this rotation appended at the end.
    rotationEvent& appendEvent(int month, int day, int year, int season);
    void clearEvents();
    // Takes the initial conditions and the events of another rotation, which
    // is left with none: the same as checking the same rows into this one.
    void takeEvents(rotation& other);

    // Year of the last event: 0 for an empty list (getLastEventYear), 1 for it (countYears).
    int getLastEventYear() const;
    int countYears() const;
    // Date of the last event; 1, 1, 1 for an empty list.
    void getLastEventDate(int& year, int& month, int& day) const;

    // The drainage record's key (slot 0) and its block number in the management file.
    const std::optional<std::string>& getDrainageKey() const { return drainageKey_; }
    void setDrainageName(std::string_view key) { drainageKey_ = std::string(key); }
    int getDrainageSlotNumber() const { return drainageSlotNumber_; }
    void setDrainageSlotNumber(int number) { drainageSlotNumber_ = number; }
    // The name of the drainage record whose key the rotation holds; none
    // without a key, record or drainage database.
    std::optional<std::string> getDrainageRecord() const;

    // The name of the crop that the initial-conditions record names; empty when
    // either record is missing.
    std::string getInitialCropName() const;
    // Cropland: the record of the first planting whose key is found.
    DatabaseRecord* findFirstPlantRecord() const;
    // Replaces the initial conditions by those of the named "IniCropDef" record,
    // keeping the row width and senescence day.
    void setInitialConditions(std::string_view recordName);
    // Cropland: crop references to the old record (keys compared ignoring case)
    // take the new record's key.
    void renameReference(const DatabaseRecord& oldRecord, const DatabaseRecord& newRecord);
    // The project's debug dump of the rotation.
    void dump(std::ostream& out) const;

    // The session's crop, operations and drainage databases.
    static CropDB* cropDB();
    static OperationsDB* operationsDB();
    static DrainDB* drainDB();

    // Rotation file. write() creates or replaces the file safely with list
    // positions first to last and then takes the path as the rotation's own;
    // false (the path as it was, the reason in *why when given) when the file
    // could not be written.
    [[nodiscard]] bool write(const std::string& path, int first, int last, std::string* why = nullptr);
    [[nodiscard]] bool save(std::string* why = nullptr);

    // Management editor rows (row 0 holds the initial conditions).
    int toEventArray(std::span<manEditOperation> rows) const;
    bool validateEvents(std::span<const manEditOperation> rows, std::string& message);
    void fromEventArray(std::span<const manEditOperation> rows);
    // Inserts the operations of another rotation file after row index; rows has
    // room for at least maximum rows. The new row count.
    int insertRotationFile(const std::string& path, int index, std::span<manEditOperation> rows, int count,
                           int maximum) const;
    std::vector<RotationSpan> collectCropCycles(std::span<const manEditOperation> rows) const;
    std::vector<TimelineMark> collectTimelineOperations(std::span<const manEditOperation> rows) const;
    std::vector<RotationSpan> collectContourSpans(std::span<const manEditOperation> rows) const;
    int fillFixedSpans21(std::vector<RotationSpan>& spans) const;
    int fillFixedSpans23(std::vector<RotationSpan>& spans) const;
    // Adds the record file names of the unlocked records the rotation uses, each
    // once, at the front of the list.
    void collectReferencedRecords(std::vector<std::string>& fileNames) const;

    // Irrigation schedule entries of the requested schedule (1 depletion level,
    // 2 fixed date), appended while the list is below capacity; how many were added.
    int collectIrrigationSchedules(std::vector<IrrigationScheduleEntry>& entries, int schedule,
                                   size_t capacity) const;

    // ---- management-file generation: working tables and rotation-side steps ----
    RotationWork& work() { return work_; }
    const RotationWork& work() const { return work_; }

    // Indexes the events by year for the generation in progress; the list must
    // not change until clearEventYears. Without the index the steps walk the list.
    void indexEventYears();
    void clearEventYears();

    // Record sections. The clear steps reset the numbers of the records (and of
    // the events) a section may use; the writers number this rotation's records
    // from nextNumber + 1 on, write each block at its first use and return how
    // many blocks they wrote.
    void clearPlantNumbers();
    void clearOperationNumbers();
    // Herbicide, silage, burning and shredding refer to their built-in
    // operations under the versions that write them as operations, and to
    // nothing under 98.4: set for the version configured now, so that one
    // switched after the rotation was read is what the file is made for.
    void matchBuiltInOperations();
    void clearInitialConditionNumber();
    void clearContourNumbers();
    void clearDrainageNumber();
    int writeOperationRecords(std::ostream& out, int nextNumber);
    int writeInitialConditionRecord(std::ostream& out, int nextNumber);
    // The dated blocks written so far (over all managements) are reused for an equal span.
    int writeContourRecords(std::ostream& out, int nextNumber, bool contouring2012,
                            std::vector<DatedContourBlock>& dated);
    int writeDrainageRecord(std::ostream& out, int nextNumber);
    // The operation block of a residue event without a disturbing implement.
    static void writeResidueOperations(const ResidueRecord& residue, int eventType, float amount,
                                       float secondAmount, int plantNumber, std::ostream& out);

    // Surface effects. Lists the year's disturbing operations in event order and
    // sets the year's surface-effects number to 0 (none) or to newNumber; false
    // when the year holds more operations than a list takes (the list is cut).
    bool classifyResidueOperation(int year, int newNumber, std::vector<SurfaceOperation>& operations);
    // True (and the year takes that scenario's number) when a kept scenario
    // equals the year's list; otherwise appends the list to the kept entries.
    // With the kept scenarios' hashes (surfaceOperationsHash), only those with
    // the year's hash are compared.
    bool matchSurfaceScenario(std::vector<SurfaceOperation>& kept, std::span<const SurfaceOperation> yearOperations,
                              std::span<const int> keptCounts, int year, std::span<const std::size_t> keptHashes = {});
    // A hash of what matchSurfaceScenario compares: equal lists hash alike.
    static std::size_t surfaceOperationsHash(std::span<const SurfaceOperation> operations);
    // True when one of the values (in ascending order) lies strictly between low and high.
    static bool anyValueBetween(std::span<const int> values, int low, int high);

    // Yearly scenarios. The day calendar of a cropland year (a rangeland
    // rotation leaves it cleared); false when the rotation holds more plantings
    // than the calendar keeps.
    bool buildDayCalendar(int year, YearCalendar& calendar) const;
    // The scenarios of a rangeland year, in place of yearScenarios; their count,
    // or -1 when a scenario's grazing table was full (the further grazings are left out).
    int buildRangelandScenarios(int year, std::vector<YearlyScenario>& yearScenarios) const;
    void attachContour(YearlyScenario& scenario, int year) const;
    // The attachments mark the events they take; false when a scenario's
    // cutting or grazing table is full.
    bool attachCuttings(YearlyScenario& scenario, int year);
    bool checkCuttingGrazing(YearlyScenario& scenario, int year);
    // The year's dated treatments the scenario takes; the year's scenarios tell
    // which one of them takes a treatment that 98.4 writes as a date.
    void attachResidueEvents(YearlyScenario& scenario, int year,
                             std::span<const YearlyScenario* const> yearScenarios) const;
    // The number of the drainage block, 0 when none.
    int drainageNumber() const;
    // Cropland whose initial conditions are a perennial.
    bool startsPerennial() const;
    // Merges the temporary scenarios into the project's table (at most
    // MAX_YEARLY_SCENARIOS); numbers[i] becomes temporary scenario i's project
    // number, -1 when the table had no room (reported once; the result is false).
    bool buildScenarios(std::vector<YearlyScenario>& project, std::span<const YearlyScenario> temporary,
                        std::vector<int>& numbers) const;
    // Replaces the temporary numbers of years 1 to years by project numbers.
    void renumberYearScenarios(std::span<const int> numbers, int years);
    int yearScenarioCount(int year) const;
    void setEventsUsed(bool used);
    // The year of the first harvest, kill, herbicide or silage at or after the
    // event, searching on from the list's start when none follows; -1 for none.
    int nextCropEndYear(const rotationEvent& event) const;
    // The surface-effects scenario number of rotation year i + 1 (0 when none).
    friend int scenarioValueAt(const rotation& r, int i) {
        return i >= 0 && i < RotationWork::kSurfaceYears ? r.work_.surfaceScenario[static_cast<size_t>(i)] : 0;
    }
    // ---- end of management-file generation ----

private:
    friend class RotationReader;

    int units_ = 0;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    int landUse_ = kLandUseCropland;
    int years_ = 0;
    std::string name_;
    int versionMajor_ = 0;
    int versionMinor_ = 0;
    std::unique_ptr<rotationEvent> initial_;
    std::string path_;
    std::vector<std::unique_ptr<rotationEvent>> events_;
    int drainageSlotNumber_ = -1;
    std::optional<std::string> drainageKey_;
    bool fileFound_ = false;
    float fuelUsage_ = 0;
    float stir_ = 0;
    RotationWork work_;
};
