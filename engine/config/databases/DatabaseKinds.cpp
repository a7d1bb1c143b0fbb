/*
 * Keeps one constant row per kind of parameter database and offers two lookups: from a type code
 * to its row, and from a catalogue word to a type code. The rows never change at run time, so a
 * returned row pointer stays good for the whole program.
 */
#include "engine/config/databases/DatabaseKinds.h"

#include <array>

namespace {

using VR = VersionRule;
using DS = DefinitionSource;

// A row's position must equal its type code, because databaseKind indexes the table directly and
// never compares the typeCode field. Moving a row would silently give a code another kind's
// classes and rules.
constexpr std::array<DatabaseKind, kDatabaseKindCount> kKinds{{
    {0, "Crop", "CropDef", "CropDB", "CropRecord", VR::OldLayoutBelow99, DS::Strict, false, true},
    {1, "OpCrop", "OpCropDef", "OperationsDB", "OperationsRecord", VR::OldLayoutBelow99, DS::Lenient, false, false},
    {2, "IniCrop", "IniCropDef", "IniDB", "IniRecord", VR::Ignored, DS::Lenient, false, true},
    {3, "Range", "RangeDef", "RangeDB", "RangeRecord", VR::OldLayoutBelow99, DS::Lenient, false, false},
    {4, "Irr", "IrrDef", "IrrDB", "IrrRecord", VR::Ignored, DS::Lenient, true, false},
    {5, "Contour", "ContourDef", "ContourDB", "ContourRecord", VR::RequireAtLeast99, DS::Lenient, false, false},
    {6, "Drain", "DrainDef", "DrainDB", "DrainRecord", VR::Ignored, DS::Lenient, false, false},
    {7, "Res", "ResidueDef", "ResidueDB", "ResidueRecord", VR::Ignored, DS::Lenient, false, false},
    {8, "Graze", "GrazeDef", "GrazeDB", "GrazeRecord", VR::Ignored, DS::Lenient, false, false},
    {9, "IniRange", "IniRangeDef", "IniRangeDB", "IniRangeRecord", VR::Ignored, DS::Lenient, false, false},
    {10, "Channel", "ChannelDef", "ChannelDB", "ChannelRecord", VR::RequireAtLeast99, DS::Lenient, false, false},
    {11, "Impoundment", "ImpoundmentDef", "ImpoundDB", "ImpoundRecord", VR::Ignored, DS::Structures, false, false},
    {12, "DailyIrr", "DailyIrrDef", "DailyIrrDB", "DailyIrrRecord", VR::Ignored, DS::Lenient, true, false},
}};

// The catalogue tests "DailyIrr" right after "Irr".
constexpr std::array<int, kDatabaseKindCount> kCatalogueOrder{0, 1, 2, 3, 4, 12, 5, 6, 7, 8, 9, 10, 11};

}  // namespace

const DatabaseKind* databaseKind(int typeCode) {
    if (typeCode < 0 || typeCode >= kDatabaseKindCount) return nullptr;
    return &kKinds[static_cast<size_t>(typeCode)];
}

// Trailing text is accepted, so "CropOld" gives 0. No kind word begins with another one ("IniCrop"
// and "IniRange" part after "Ini"), so a word can match at most one row.
std::optional<int> typeCodeForKindWord(std::string_view kindWord) {
    for (int code : kCatalogueOrder)
        if (kindWord.starts_with(kKinds[static_cast<size_t>(code)].kindWord)) return code;
    return std::nullopt;
}
