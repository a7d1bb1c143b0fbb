#pragma once
// Plant-growth records (type code 0): the database and its record.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config/databases/RecordDatabase.h"

class CropRecord : public DatabaseRecord {
public:
    // Parameter 0 is the text; 1 to 33 are numbers, 19 (fragility) and 28 whole numbers.
    static constexpr int kParameterCount = 34;
    static constexpr size_t kTextLength = 15;
    static constexpr int kFragilityIndex = 19;
    static constexpr int kIntegerIndex = 28;

    using DatabaseRecord::DatabaseRecord;

    int getLanduse() const { return p_.landuse; }
    void setLanduse(int landuse) { p_.landuse = landuse; }
    const std::string& getTextParameter() const { return p_.text; }
    // Cut to 15 characters.
    void setTextParameter(std::string_view text);
    // Parameters 1 to 33 (19 and 28 as their whole numbers); 0 for another index.
    float getValue(int index) const;
    // Stores parameter 1 to 33; 19 and 28 keep the value truncated toward zero.
    void setValue(int index, float value);
    bool isFragile() const { return p_.fragility == 1; }

    // The runner's crop-yield calibration: whether the crop takes part, the yield
    // it aims at, and a fourth value kept unread. Set from the key line of a
    // rotation file's crop block; 0 for records of database files.
    int getCalibrateFlag() const { return calibration_.flag; }
    float getTargetYield() const { return calibration_.targetYield; }
    float getFourthValue() const { return calibration_.fourth; }
    void setCalibration(int flag, float targetYield, float fourth) { calibration_ = {flag, targetYield, fourth}; }

    // The comment lines, then the plant parameter lines of a record file (always
    // with parameter 33).
    void print(std::ostream& out) const override;
    // The plant parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The plant parameters of a copy.
    void copyParametersFrom(const CropRecord& source);

    // The plant section of the management file for the configured version.
    void writeManagement(std::ostream& out, bool withKey) const;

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
        std::string text;
        std::array<float, kParameterCount> values{};  // 19 and 28 unused
        int fragility = 0;
        int integer28 = 0;
    };

    void writeParameterLines(std::ostream& out, bool withParameter33) const;

    struct Calibration {
        int flag = 0;
        float targetYield = 0;
        float fourth = 0;
    };

    Parameters p_;
    Calibration calibration_;
};

class CropDB : public RecordDatabase<CropRecord> {
public:
    CropDB(std::string_view name, std::string_view path, int flag, bool load);

    // Loads another crop database file into this one; the database becomes dirty.
    bool loadExtra(const std::string& path);
    // Every record as one tab-separated line, in list order; false when the
    // file cannot be written, with the reason in *why when given.
    [[nodiscard]] bool exportTable(const std::string& path, std::string* why = nullptr);
    void exportTable(std::ostream& out);
};
