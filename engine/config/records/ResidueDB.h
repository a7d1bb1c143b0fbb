#pragma once
// Residue treatments (type code 7): the database and its record. A record's
// kind decides which of its values are used: 1 residue addition, 2 removal by
// amount, 3 and 4 values that are only carried in the record file, 5 rangeland
// herbicide, 6 rangeland burning, 7 removal by standing and flat fractions.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config/databases/RecordDatabase.h"

class ResidueRecord : public DatabaseRecord {
public:
    static constexpr int kHerbicideCount = 6;  // active flag, four values, decomposition flag
    static constexpr int kBurningCount = 5;

    using DatabaseRecord::DatabaseRecord;

    int getKind() const { return v_.kind; }
    void setKind(int kind) { v_.kind = kind; }
    // The disturbance flag: non-zero when an implement of the operations database,
    // named by the operation key, disturbs the soil.
    int getSourceKind() const { return v_.sourceKind; }
    void setSourceKind(int flag) { v_.sourceKind = flag; }
    const std::optional<std::string>& getOperationKey() const { return v_.operationKey; }
    void setOperationKey(std::optional<std::string> key) { v_.operationKey = std::move(key); }
    const std::optional<std::string>& getCropKey() const { return v_.cropKey; }
    void setCropKey(std::optional<std::string> key) { v_.cropKey = std::move(key); }
    float getAddedAmount() const { return v_.addedAmount; }
    void setAddedAmount(float amount) { v_.addedAmount = amount; }
    float getRemovedAmount() const { return v_.removedAmount; }
    void setRemovedAmount(float amount) { v_.removedAmount = amount; }
    // Crossed on purpose, as the residue dialogs and the management writer use
    // them: the "standing" pair reads and writes the flat fraction, the "flat"
    // pair the standing fraction.
    float getStandingRemovedFraction() const { return v_.flatFraction; }
    void setStandingRemovedFraction(float fraction) { v_.flatFraction = fraction; }
    float getFlatRemovedFraction() const { return v_.standingFraction; }
    void setFlatRemovedFraction(float fraction) { v_.standingFraction = fraction; }

    // The editor texts of the herbicide (kind 5) and burning (kind 6) values.
    // A given text comes back unchanged: these values have no units to convert.
    std::string getParameterText(int kind, int index, bool english, std::optional<std::string_view> text = std::nullopt,
                                 bool textEnglish = false) const;
    void setParameterText(int kind, int index, std::string_view text, bool english);
    // The editor's generic view uses the record's own kind.
    int editorParameterCount() const override;
    std::string getParameterText(int index, bool english) const override;
    void setParameterText(int index, std::string_view text, bool english) override;

    // The herbicide or burning lines of a rangeland yearly scenario; nothing for other kinds.
    void writeManagement(std::ostream& out) const;
    // The comment lines, then the residue parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The residue parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The residue parameters of a copy.
    void copyParametersFrom(const ResidueRecord& source);

private:
    // The form of the value line that names the operation key.
    bool namesOperation() const { return v_.sourceKind != 0; }

    // Every stored value, so that a copy takes them all at once.
    struct Values {
        int kind = 0;
        int sourceKind = 0;
        float addedAmount = 0;
        std::optional<std::string> cropKey;
        float removedAmount = 0;
        std::optional<std::string> operationKey;
        std::array<float, 2> kind3{};
        float kind4 = 0;
        int herbicideActive = 0;
        std::array<float, 4> herbicide{};
        int herbicideDecomposition = 0;
        std::array<float, kBurningCount> burning{};
        float standingFraction = 0;
        float flatFraction = 0;
    };
    Values v_;
};

class ResidueDB : public RecordDatabase<ResidueRecord> {
public:
    ResidueDB(std::string_view name, std::string_view path, int flag, bool load);

    // How many editor parameters a residue kind has: 6 for herbicide, 5 for burning, 0 otherwise.
    static int parameterCount(int kind);
    // The definition name of a kind's parameter: definitions 0 to 5 are the
    // herbicide values, 6 to 10 the burning values; "?" for other kinds.
    std::string parameterName(int kind, int index) const;
    using Database::parameterName;
};
