#pragma once
// Parameter definitions: the names, units, ranges, field numbers and editor
// rows of a record kind's parameters, read from "<database>.par", and the
// outlet-structure definitions of the impoundment database.

#include <string>
#include <string_view>
#include <vector>

class LineSource;

struct ParameterDefinition {
    std::string name;
    float minimum = 0;
    float maximum = 0;
    int unitCode = 1;      // unit table code 1 to 17
    std::string unitText;  // the unit as written, for code 2
    int rangeKind = 0;     // 0 none, 1 minimum only, 2 minimum and maximum
    int fieldNumber = 0;
    int section = -1;  // index into the sections, -1 for none
    int row = 0;
};

struct ParameterSection {
    std::string title;
    int row = 0;
};

struct ParameterDefinitionSet {
    static constexpr size_t kMaxSections = 10;
    std::vector<ParameterDefinition> definitions;
    std::vector<ParameterSection> sections;
};

// Unit code of a definition's unit field by the unit table (case-insensitive).
int unitCodeFor(std::string_view unitField);
// The metric or English text of a definition's unit; code 2 names its own text.
std::string unitName(const ParameterDefinition& definition, bool english);

// Reads a definition file from its count line on (line 1 already read).
ParameterDefinitionSet readParameterDefinitions(LineSource& in);
// Reads an outlet-structure file from its count line on (line 1 already read).
std::vector<ParameterDefinition> readStructureDefinitions(LineSource& in);

bool isValidValue(const ParameterDefinition& definition, std::string_view text);
std::string validRangeText(const ParameterDefinition& definition);

// The outlet-structure definition files of groups 0 to 10 (group 10 reads the culvert file again).
inline constexpr int kStructureGroupCount = 11;
std::string_view structureDefinitionFile(int group);
