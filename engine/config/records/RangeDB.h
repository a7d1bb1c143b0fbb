#pragma once
// Rangeland plant records (type code 3): the database and its record, one named
// set of 33 plant parameters written into the plant section of a rangeland
// overland flow element's management file.

#include <array>
#include <ostream>
#include <string_view>

#include "engine/config/databases/RecordDatabase.h"
#include "engine/config/databases/UnitTextRecord.h"

class RangeRecord : public UnitTextRecord {
public:
    static constexpr int kParameterCount = 33;

    RangeRecord(std::string_view key, std::string_view name) : UnitTextRecord(key, name) {}

    int getLanduse() const { return landuse_; }
    void setLanduse(int code) { landuse_ = code; }
    // Parameters 0 to 32; 9, 18 and 22 are whole numbers. Another index reads 0 and is not stored.
    static bool isIntegerParameter(int index) { return index == 9 || index == 18 || index == 22; }
    double getParameter(int index) const;
    void setParameter(int index, double value);

    // The comment lines, the landuse line and the four parameter lines.
    void print(std::ostream& out) const override { writeManagement(out, false); }
    void readBody(LineSource& in) override;
    // The record body; with the key line in front as a management-file entry.
    void writeManagement(std::ostream& out, bool withKey) const;
    void copyParametersFrom(const RangeRecord& source);

protected:
    int parameterCount() const override { return kParameterCount; }
    ParameterUnit unitOf(int index) const override;
    double parameterValue(int index) const override { return getParameter(index); }
    void storeParameter(int index, double value) override { setParameter(index, value); }
    std::string_view outOfRangeText() const override { return "huh?"; }

private:
    // The slot of a whole-number parameter in its own table.
    static size_t integerSlot(int index) { return index == 9 ? 0 : index == 18 ? 1 : 2; }

    int landuse_ = 2;
    std::array<float, kParameterCount> values_{};
    std::array<int, 3> integers_{};
};

class RangeDB : public RecordDatabase<RangeRecord> {
public:
    RangeDB(std::string_view name, std::string_view path, int flag, bool load);
};
