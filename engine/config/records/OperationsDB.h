#pragma once
// Operation records (type code 1): the database, its record, and the built-in
// operations of the management file (herbicide, silage, burning, shredding).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config/databases/RecordDatabase.h"

class OperationsRecord : public DatabaseRecord {
public:
    // Parameters 0 to 13: 2 (rows), 3 (implement) and 4 (cultivator position) are whole numbers.
    static constexpr int kParameterCount = 14;
    static constexpr int kRowsIndex = 2;
    static constexpr int kImplementIndex = 3;
    static constexpr int kPositionIndex = 4;
    // Implement codes.
    static constexpr int kPlanter = 1, kDrill = 2, kCultivator = 3, kOther = 4;

    using DatabaseRecord::DatabaseRecord;

    int getLanduse() const { return p_.landuse; }
    void setLanduse(int landuse) { p_.landuse = landuse; }
    // Parameters 0 to 13 (2, 3 and 4 as their whole numbers); 0 for another index.
    float getValue(int index) const;
    // Stores parameter 0 to 13; 2, 3 and 4 keep the value truncated toward zero.
    void setValue(int index, float value);
    int getImplementCode() const { return p_.implement; }
    int getCultivatorPosition() const { return p_.position; }

    // Percentages of standing and flat residue burned, and of standing residue
    // shredded: set on the built-in burning and shredding operations only.
    float getBurnedStanding() const { return p_.burnedStanding; }
    float getBurnedFlat() const { return p_.burnedFlat; }
    float getShredded() const { return p_.shredded; }
    void setBurned(float standing, float flat) {
        p_.burnedStanding = standing;
        p_.burnedFlat = flat;
    }
    void setShredded(float percent) { p_.shredded = percent; }

    // The comment lines, then the operation parameter lines of a record file
    // (always with parameters 12 and 13).
    void print(std::ostream& out) const override;
    // The operation parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The operation parameters of a copy.
    void copyParametersFrom(const OperationsRecord& source);

    // The operation section of the management file for the configured version.
    void writeManagement(std::ostream& out, bool withKey) const;
    // A residue addition (event 6), removal (7) or standing-and-flat removal (25)
    // with this operation as its implement. The disturbance flag is not used.
    void writeResidueOperation(const DatabaseRecord& residue, int eventType, int disturbFlag, float firstAmount,
                               float secondAmount, int plantIndex, std::ostream& out) const;
    // The blocks of the built-in operations.
    void writeBurning(std::ostream& out) const;
    void writeShredding(std::ostream& out) const;
    void writeHerbicide(std::ostream& out) const;
    void writeSilage(std::ostream& out) const;

    // Without a text: the display text of a parameter. With one: that text
    // converted from the system textInEnglish names to the one english names.
    std::string getParameterText(int index, bool english, std::optional<std::string_view> text,
                                 bool textInEnglish) const;
    // Stores a typed text as parameter index, from English units when english is set.
    void setParameterText(int index, std::string_view text, bool english) override;

    int editorParameterCount() const override { return kParameterCount; }
    std::string getParameterText(int index, bool english) const override {
        return getParameterText(index, english, std::nullopt, false);
    }

private:
    struct Parameters {
        int landuse = 1;
        std::array<float, kParameterCount> values{};  // 2, 3 and 4 unused
        int rows = 0;
        int implement = 0;
        int position = 0;
        float burnedStanding = 0.0f;
        float burnedFlat = 0.0f;
        float shredded = 0.0f;
    };

    void writeParameterLines(std::ostream& out, bool withParameters12And13) const;
    // The first lines every built-in block shares, up to its code line.
    void writeBuiltInHead(std::ostream& out, const char* title, const char* codeLine) const;

    Parameters p_;
};

class OperationsDB : public RecordDatabase<OperationsRecord> {
public:
    OperationsDB(std::string_view name, std::string_view path, int flag, bool load);

    // Every record as one tab-separated line, in list order; false when the
    // file cannot be written, with the reason in *why when given.
    [[nodiscard]] bool exportTable(const std::string& path, std::string* why = nullptr);
    void exportTable(std::ostream& out);

    // The built-in operations: found by key, or made on first request.
    OperationsRecord* getHerbicideOp();
    OperationsRecord* getSilageOp();
    OperationsRecord* getBurnOp(float standingPercent, float flatPercent);
    OperationsRecord* getShredOp(float percent);

private:
    // The record of the key, or a new unlocked and unmodified one of that name.
    OperationsRecord* builtIn(const std::string& key, std::string_view name, bool& made);
};
