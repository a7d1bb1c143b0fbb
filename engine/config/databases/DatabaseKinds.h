#pragma once
// The thirteen kinds of parameter database: type code, the word a catalogue
// kind must begin with, the catalogue name other code finds it by, its classes,
// and the few ways the kinds differ in the common skeleton.

#include <optional>
#include <string_view>

inline constexpr int kDatabaseKindCount = 13;

// What a kind does with line 1 of a record file.
enum class VersionRule {
    Ignored,
    OldLayoutBelow99,  // below 99 the name line doubles as comment line 0
    RequireAtLeast99,  // otherwise the file is refused and the database is not current
};

// Where a kind's parameter definitions come from.
enum class DefinitionSource {
    Lenient,     // "<path>.par", version line ignored
    Strict,      // "<path>.par", version line must be "99.12"
    Structures,  // the eleven outlet-structure files
};

struct DatabaseKind {
    int typeCode;
    std::string_view kindWord;       // the catalogue kind begins with it
    std::string_view catalogueName;  // "CropDef" ...
    std::string_view databaseClass;
    std::string_view recordClass;
    VersionRule version;
    DefinitionSource definitions;
    bool appendsNewRecords;  // addRecord appends instead of inserting by name
    bool newRecordModified;  // addRecord marks the new record modified
};

// The kind of a type code 0 to 12; nothing for another code.
const DatabaseKind* databaseKind(int typeCode);

// The type code of a catalogue kind word, tested in the catalogue's order
// ("Crop", "OpCrop", "IniCrop", "Range", "Irr", "DailyIrr", "Contour", "Drain",
// "Res", "Graze", "IniRange", "Channel", "Impoundment"), case-sensitively on the
// leading characters; nothing when none matches.
std::optional<int> typeCodeForKindWord(std::string_view kindWord);
