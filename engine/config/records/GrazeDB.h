#pragma once
// Grazing schedules (type code 8): the database and its record. A cropland
// schedule (landuse 1) is up to 20 grazing periods with their herd and field;
// a rangeland schedule (any other landuse) is the pasture and up to 20 grazing
// cycles with their supplemental feeding. Grazing records have no editor
// parameters of their own: the grazing dialogs set the fields.

#include <array>
#include <ostream>
#include <string_view>

#include "engine/config/databases/RecordDatabase.h"

class GrazeRecord : public DatabaseRecord {
public:
    static constexpr int kMaxPeriods = 20;

    // One grazing period (cropland) or cycle (rangeland). A cropland period does
    // not use the feeding days, a rangeland cycle not the field area and digestibility.
    struct Period {
        int animals = 0;
        float fieldArea = 0;      // m2
        float bodyWeight = 0;     // kg per animal
        float digestibility = 0;  // 0 to 1
        int startDay = 0;         // days of the year
        int endDay = 0;
        int feedStartDay = 0;
        int feedEndDay = 0;
    };

    // The pasture of a rangeland schedule.
    struct Pasture {
        float area = 0;                // m2
        float forageAvailable = 0;     // fraction 0 to 1
        float maxDigestibility = 0;    // 0 to 1
        float minDigestibility = 0;    // 0 to 1
        float supplementalFeed = 0;    // kg per day; 0 when feeding is not allowed
    };

    using DatabaseRecord::DatabaseRecord;

    int getLanduse() const { return landuse_; }
    void setLanduse(int landuse) { landuse_ = landuse; }
    bool isCropland() const { return landuse_ == 1; }
    int getPeriodCount() const { return periodCount_; }
    // Kept within 0 to 20.
    void setPeriodCount(int count);
    // Period i of 0 to 19 (the index is kept within the table).
    Period& period(int i);
    const Period& period(int i) const;
    Pasture& pasture() { return pasture_; }
    const Pasture& pasture() const { return pasture_; }

    // The record's grazing lines in a yearly scenario of the management file.
    void writeManagement(std::ostream& out) const;
    // The comment lines, then the grazing parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The grazing parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The grazing parameters of a copy: landuse, period count and the values the
    // landuse uses of the periods counted.
    void copyParametersFrom(const GrazeRecord& source);

private:
    int landuse_ = 0;
    int periodCount_ = 0;
    std::array<Period, kMaxPeriods> periods_{};
    Pasture pasture_;
};

class GrazeDB : public RecordDatabase<GrazeRecord> {
public:
    GrazeDB(std::string_view name, std::string_view path, int flag, bool load);
};
