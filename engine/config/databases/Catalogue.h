#pragma once
// The lines of the database catalogue "database.txt" and the HIDE lines of
// "trovdesk.cfg".

#include <optional>
#include <string>
#include <string_view>

struct CatalogueLine {
    enum class Kind {
        Skip,        // blank or comment
        Invalid,     // the first word does not begin with "Database": the catalogue is not valid
        Incomplete,  // a "Database" line without kind, "=" or path: ignored
        Entry,
    };
    Kind kind = Kind::Skip;
    std::string kindWord;
    std::string path;  // as written, not expanded
};

// "Database <kind> = <path>": the kind word must be followed by a blank, and the
// path is one word.
CatalogueLine parseCatalogueLine(std::string_view line);

// The path of a "HIDE database <kind> = <path>" line (the rest of the line after
// "="), or nothing for any other line.
std::optional<std::string> parseHideLine(std::string_view line);

// What a catalogue kind word does besides naming a database kind.
enum class FolderWord { None, Soils, Managements, Projects, Slopes, Climates, User };
FolderWord folderWordOf(std::string_view kindWord);
