#pragma once
// Irrigation schedules (type code 4): a depletion-level or fixed-date schedule
// for a sprinkler or furrow system; the database and its record.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/records/IrrFurrowEvent.h"
#include "engine/config/databases/RecordDatabase.h"

class RecordBodyReader;

class IrrRecord : public DatabaseRecord {
   public:
    using DatabaseRecord::DatabaseRecord;

    static constexpr int kDepletionRows = 20;  // periods of a depletion-level schedule
    static constexpr int kDateRows = 365;      // dates of a fixed-date schedule

    // The comment lines, then the irrigation parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The irrigation parameter lines that follow the comment lines. Rows beyond
    // the room of the schedule are reported and passed over.
    void readBody(LineSource& in) override;
    // A copy keeps the schedule, the system and the two depths; its rows start empty.
    void copyParametersFrom(const IrrRecord& source);

    // The rows a schedule has room for: 20 for a depletion-level one, 365 otherwise.
    int rowCapacity() const { return irrSchedule == 1 ? kDepletionRows : kDateRows; }
    // A fixed-date record only: the rows become rowCount rows whose furrow events
    // are new, eventCounts[j] for row j (0 where the list is short).
    void setDepletionLevels(int rowCount, std::span<const int> eventCounts);

    // Editor text of the depths: index 0 minDepth, 1 maxDepth, in mm or inches.
    // With a typed text: that text taken from its units (textEnglish) to the wanted ones.
    std::string getParameterText(int index, bool english, std::optional<std::string_view> text, bool textEnglish) const;
    void setParameterText(std::string_view text, int index, bool english);
    int editorParameterCount() const override { return 2; }
    std::string getParameterText(int index, bool english) const override;
    void setParameterText(int index, std::string_view text, bool english) override;

    int irrSchedule = 0;    // 1 depletion level, 2 fixed date
    int irrSystemType = 0;  // 1 sprinkler, 2 furrow
    int irrRowCount = 0;
    int irrCtype = 0;
    int irrStart = 0;
    int irrEnd = 0;
    float minDepth = 0;                            // metres
    float maxDepth = 0;                            // metres
    std::array<float, kDateRows> sprinklerRate{};  // m/s
    std::array<float, kDepletionRows> depthRatio{};
    std::array<float, kDepletionRows> maxRatio{};
    std::array<float, kDateRows> nozzleEnergy{};
    std::array<int, kDateRows> rowDay{};
    std::array<int, kDepletionRows> rowEndDay{};
    std::array<float, kDepletionRows> furrowRate{};    // m3/s
    std::array<int, kDepletionRows> furrowDuration{};  // seconds
    std::array<int, kDepletionRows> furrowExtra{};
    std::array<float, kDepletionRows> furrowDepthRatio{};
    std::array<float, kDepletionRows> furrowMaxRatio{};
    std::array<float, kDateRows> fixedDepth{};  // metres
    // Furrow events of a fixed-date row: dateEventCount[j] == dateEvents[j].size().
    std::array<int, kDateRows> dateEventCount{};
    std::array<std::vector<FurrowEvent>, kDateRows> dateEvents;

   private:
    enum class RowLayout { DepletionSprinkler, DepletionFurrow, DateSprinkler, DateFurrow };
    RowLayout rowLayout() const;
    void readRow(RecordBodyReader& in, size_t row);
    void skipRow(RecordBodyReader& in) const;
    void printRow(std::ostream& out, size_t row) const;
};

class IrrDB : public RecordDatabase<IrrRecord> {
   public:
    IrrDB(std::string_view name, std::string_view path, int flag, bool load);
    // Appended at the end (not by name), with the schedule and system type.
    IrrRecord* addRecord(std::string_view key, std::string_view name, int schedule, int systemType);
};
