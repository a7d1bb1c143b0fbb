#pragma once
// The names cover calibration gives its copies: the rotation file, the
// rotation and the crop and initial-conditions records, each carrying the
// desired cover (truncated to whole percent). A name that already carries a
// cover is renamed in place rather than tagged twice.

#include <string>
#include <string_view>

namespace cover_calibration {

// What becomes of a record's key when the record is named for a cover.
enum class KeyChange {
    None,         // the record of that name is used as it is
    Append,       // a copy whose key gets the cover's two digits appended
    ReplaceLast,  // a copy whose key's last two characters become the cover's digits
};

struct RecordNaming {
    std::string name;
    bool copy = false;
    KeyChange key = KeyChange::None;
};

// "%02d" of the cover.
std::string coverDigits(int cover);

// corn.rot at 75 is corn_75_percent_cover.rot; corn_75_percent_cover.rot at 80
// is corn_80_percent_cover.rot; at its own cover the path stays.
std::string calibratedFileName(std::string_view path, int cover);
// "<name> (75 percent cover)", the tag replaced when there is one.
std::string calibratedRotationName(std::string_view name, int cover);
// "<name> 75 percent cover" as a copy; a name tagged with the same cover stays;
// one tagged with another cover has its tag rebuilt ("%d", no leading zero).
RecordNaming calibratedRecordName(std::string_view name, int cover);
// The key of a record named by calibratedRecordName.
std::string calibratedKey(std::string_view key, KeyChange change, int cover);

}  // namespace cover_calibration
