#pragma once
// What a row of the rotation editor becomes when its type is set: default
// values, the record list of its Name cell, the record name it takes or
// derives from the rows around it, and the text of its Comments column.
// Codes are the editor's: cropland 0-26 and 99, rangeland 27-32.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "desktop/management/rotation/RotationRecordLists.h"
#include "engine/inputs/RotationEditing.h"

class RotationRowTable;

namespace rotation_rows {

// The name of a row whose type refers to no record.
inline const std::string kNoRecord = "\n";

int editorCode(const manEditOperation& row, bool cropland);
// The list the Name cell of a row of this type offers; none for types without records.
std::optional<RotationRecordLists::Kind> recordListOf(int code);
// Values a type sets when the user gives a row that type.
void applyTypeDefaults(manEditOperation& row, int code);
// Values a new row (beyond the last) of that type starts with.
void applyNewRowDefaults(manEditOperation& row, int code);
// The name row index takes for the type (see the rules per type).
std::string deriveName(const RotationRowTable& table, int index, int code, const RotationRecordLists& lists,
                       const std::string& initialCropName);
// Standing and flat removal shares of a stand-and-flat removal record.
bool takeRemovalShares(manEditOperation& row, const std::string& recordName);
// True when the initial-conditions record of that name is a perennial.
bool initialConditionIsPerennial(const std::optional<std::string>& recordName);

// Lengths in metres, shown in centimetres (metric) or inches.
std::string rowWidthText(float rowWidth, bool metric);
std::string senescenceText(int senescenceDay);
std::string describeRow(const manEditOperation& row, bool cropland, bool metric);
// What describeRow reads of a row (lengths and shares bit for bit): rows equal
// in it read alike, so a long rotation formats each distinct text once.
using DescribedValues = std::tuple<int, std::uint32_t, int, std::uint32_t, int, std::uint32_t, std::uint32_t, std::string>;
DescribedValues describedValues(const manEditOperation& row);
// The removed shares as a Stand+Flat Removal row shows them once its record is chosen
// (one decimal; the refresh of all rows shows whole percents).
std::string removalSharesText(const manEditOperation& row);

}  // namespace rotation_rows
