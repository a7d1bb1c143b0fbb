#pragma once
// Initial-condition records (type code 2): the conditions of a cropland
// overland flow element at the start of a simulation. Each record names a crop
// of the "CropDef" database by its key; in the management file that crop is
// referred to by its number in the plant section (`iresd`).
//
// Parameters by index: 0 the crop, 1 to 22 the values (3 and 4 whole numbers,
// 7 `mang` 1 annual / 2 perennial / 3 fallow, 13 `rtyp` 1 temporary / 2 permanent).
// Stored values are metric: lengths in metres (shown in cm or inches),
// rainfall in mm, masses in kg/m2, fractions 0 to 1 (shown as percentages).

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/config/databases/RecordDatabase.h"

class IniRecord : public DatabaseRecord {
public:
    static constexpr int kLastParameter = 22;
    // The runner's forms: parameters 21 and 22 of a record whose last line gave
    // fewer than three values, which then writes that line with two values.
    static constexpr float kShortLastLine = -1.0f;

    IniRecord(std::string_view key, std::string_view name) : DatabaseRecord(key, name) {}

    const std::optional<std::string>& getCropKey() const { return cropKey_; }
    int getCropIndex() const { return iresd_; }
    void setCropIndex(int index) { iresd_ = index; }
    int getLanduse() const { return landuse_; }
    // `mang`: 1 annual, 2 perennial, 3 fallow.
    int getMang() const { return whole_.mang; }
    void setLanduse(int code) { landuse_ = code; }

    // Without a text: the display text of a parameter in English or metric
    // units. With a text: that text converted from the units `textEnglish`
    // names to those `english` names.
    std::string getParameterText(int index, bool english, std::optional<std::string_view> text,
                                 bool textEnglish) const;
    std::string getParameterText(int index, bool english) const override;
    // Parses the text as parameter index, from English units when asked; index 0
    // takes a crop name and stores that crop's key.
    void setParameterText(int index, std::string_view text, bool english) override;
    int editorParameterCount() const override { return kLastParameter + 1; }
    // A number parameter (1 to 22, not the whole-number ones 3, 4, 7 and 13) as
    // stored, in metric units and fractions; 0 and no change for another index.
    float getValue(int index) const;
    void setValue(int index, float value);

    // The record's entry in the management file (withKey) or its record-file
    // body (without): the version decides the entry's last line only.
    void writeManagement(std::ostream& out, bool withKey) const;
    void writeManagement(std::ostream& out, bool withKey, int versionCode) const;
    // The comment lines, then the initial-condition parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The initial-condition parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The parameters of a copy; the copy names no crop.
    void copyParametersFrom(const IniRecord& source);

    // One tab-separated line of the database table (without its number and type code).
    std::string tableFields() const;

private:
    // The integer parameters, in the order of the record file's lines.
    struct Whole {
        int daysSinceTillage = 0;  // 3
        int daysSinceHarvest = 0;  // 4
        int mang = 0;              // 7
        int rtyp = 0;              // 13
    };

    float value(int index) const { return values_[static_cast<size_t>(index)]; }
    float& value(int index) { return values_[static_cast<size_t>(index)]; }
    std::string displayText(int index, bool english) const;

    int iresd_ = 0;
    std::optional<std::string> cropKey_;
    int landuse_ = 1;
    std::array<float, kLastParameter + 1> values_{};  // the float parameters by index
    Whole whole_;
};

class IniDB : public RecordDatabase<IniRecord> {
public:
    IniDB(std::string_view name, std::string_view path, int flag, bool load);

    // Every record as one tab-separated line, numbered from 1; false (and no
    // message) when the file cannot be written, with the reason in *why when given.
    [[nodiscard]] bool exportTable(const std::string& path, std::string* why = nullptr);
};
