#include "engine/config/databases/ParameterDefinitions.h"

#include <array>
#include <optional>

#include "engine/config/text/LineSource.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Format.h"

namespace {

struct UnitEntry {
    std::string_view field;
    int code;
    std::string_view metric;
    std::string_view english;
};

constexpr std::array<UnitEntry, 15> kUnits{{
    {"C", 3, "Degrees C", "Degrees F"},
    {"KG/M2", 4, "kg/sq.m", "lbs/acre"},
    {"M2/KG", 5, "sq.m/kg", "acres/lb"},
    {"M", 6, "meters", "feet"},
    {"mm", 7, "mm", "inches"},
    {"cm", 8, "cm", "inches"},
    {"CDAYS", 9, "Degrees C.days", "Degrees F.days"},
    {"KG/MJ", 10, "kg/MJ", "lbs/btu"},
    {"S/M", 11, "s/m", "s/ft"},
    {"N/M2", 12, "N/sq.m", "lbs/sq.ft"},
    {"m2", 13, "sq.m", "sq.ft"},
    {"m/m", 14, "m/m", "ft/ft"},
    {"m3/s", 15, "cubic m/s", "cubic ft/s"},
    {"m/s", 16, "m/s", "ft/s"},
    {"m/d", 17, "m/day", "ft/day"},
}};

constexpr std::array<std::string_view, kStructureGroupCount> kStructureFiles{
    "drop_spillway1.db.par", "drop_spillway2.db.par", "drop_spillway3.db.par", "culvert.db.par",
    "rock-fill.db.par",      "em_spillway1.db.par",   "em_spillway2.db.par",   "filter_fence.db.par",
    "perforated_riser.db.par", "misc.db.par",         "culvert.db.par"};

// The first line after line 1 that is not blank and not a comment holds the count.
int readCount(LineSource& in) {
    std::string line;
    while (in.nextLine(line))
        if (!isBlankOrComment(line)) return std::max(0, scanInt(line).value_or(0));
    return 0;
}

// The text between the next two double quotes from pos on; pos moves past the closing one.
// Nothing when there is no opening quote; an unclosed one runs to the end of the line.
std::optional<std::string> nextQuoted(std::string_view line, size_t& pos) {
    size_t open = line.find('"', pos);
    if (open == std::string_view::npos) {
        pos = line.size();
        return std::nullopt;
    }
    size_t close = line.find('"', open + 1);
    size_t end = close == std::string_view::npos ? line.size() : close;
    pos = close == std::string_view::npos ? line.size() : close + 1;
    return std::string(line.substr(open + 1, end - open - 1));
}

void setUnit(ParameterDefinition& d, const std::string& field) {
    d.unitCode = unitCodeFor(field);
    if (d.unitCode == 2) d.unitText = field;
}

void setRange(ParameterDefinition& d, const std::string& range) {
    TextScanner scan(range);
    auto lo = scan.readFloat();
    if (!lo) return;
    d.minimum = *lo;
    d.rangeKind = 1;
    if (!scan.expect(',')) return;
    if (auto hi = scan.readFloat()) {
        d.maximum = *hi;
        d.rangeKind = 2;
    }
}

// One definition line: in a section it starts with the field number; then the
// quoted name, unit and range.
ParameterDefinition parseDefinitionLine(std::string_view line, int section, int row) {
    ParameterDefinition d;
    d.section = section;
    d.row = row;
    size_t pos = 0;
    if (section >= 0) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) start = line.size();
        size_t end = line.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = line.size();
        // The field number is at most 15 characters long.
        d.fieldNumber = scanInt(line.substr(start, std::min<size_t>(end - start, 15))).value_or(0);
        pos = end;
    }
    if (auto name = nextQuoted(line, pos)) d.name = *name;
    if (auto unit = nextQuoted(line, pos)) setUnit(d, *unit);
    if (auto range = nextQuoted(line, pos)) setRange(d, *range);
    return d;
}

}  // namespace

int unitCodeFor(std::string_view unitField) {
    if (unitField.empty()) return 1;
    for (const UnitEntry& u : kUnits)
        if (equalsIgnoringCase(unitField, u.field)) return u.code;
    return 2;
}

std::string unitName(const ParameterDefinition& definition, bool english) {
    if (definition.unitCode == 2) return definition.unitText;
    for (const UnitEntry& u : kUnits)
        if (u.code == definition.unitCode) return std::string(english ? u.english : u.metric);
    return {};
}

// Choices for damaged or unusual files: a definition line outside any section
// gets field number 0, no section and the next row; an eleventh section heading
// is refused and its lines join the section before; the reading stops at the end
// of the file, so a count larger than the lines yields the definitions read.
ParameterDefinitionSet readParameterDefinitions(LineSource& in) {
    ParameterDefinitionSet set;
    const int count = readCount(in);
    int row = 1;
    int current = -1;
    std::string line;
    auto openSection = [&](std::string_view heading) {
        if (set.sections.size() >= ParameterDefinitionSet::kMaxSections) return;
        set.sections.push_back({std::string(heading.substr(0, heading.find('{'))), row++});
        current = static_cast<int>(set.sections.size()) - 1;
    };
    for (int i = 0; i < count; ++i) {
        if (!in.nextLine(line)) break;
        if (line.find('{') != std::string::npos) {
            openSection(line);
            if (!in.nextLine(line)) break;
        } else if (line.find('}') != std::string::npos) {
            current = -1;
            std::string between;
            bool opened = false;
            while (in.nextLine(between)) {
                line = between;
                if (between.find('{') != std::string::npos) {
                    opened = true;
                    break;
                }
            }
            if (opened) {
                openSection(line);
                if (!in.nextLine(line)) break;
            }
        }
        set.definitions.push_back(parseDefinitionLine(line, current, row++));
    }
    return set;
}

std::vector<ParameterDefinition> readStructureDefinitions(LineSource& in) {
    std::vector<ParameterDefinition> group;
    const int count = readCount(in);
    std::string line;
    for (int i = 0; i < count && in.nextLine(line); ++i) {
        ParameterDefinition d;
        // The line begins with the name's opening quote, which is skipped.
        std::string_view rest = std::string_view(line).substr(line.empty() ? 0 : 1);
        size_t close = rest.find('"');
        d.name = std::string(rest.substr(0, close));
        size_t pos = close == std::string_view::npos ? rest.size() : close + 1;
        if (auto unit = nextQuoted(rest, pos)) setUnit(d, *unit);
        group.push_back(std::move(d));
    }
    return group;
}

bool isValidValue(const ParameterDefinition& definition, std::string_view text) {
    if (definition.rangeKind == 0) return true;
    auto value = scanFloat(text);
    if (!value) return false;
    if (definition.rangeKind == 1) return *value >= definition.minimum;
    return *value >= definition.minimum && *value <= definition.maximum;
}

std::string validRangeText(const ParameterDefinition& definition) {
    if (definition.rangeKind == 1) return trov::strprintf("must be >= %f", static_cast<double>(definition.minimum));
    if (definition.rangeKind == 2)
        return trov::strprintf("valid range is %f to %f", static_cast<double>(definition.minimum),
                               static_cast<double>(definition.maximum));
    return {};
}

std::string_view structureDefinitionFile(int group) {
    if (group < 0 || group >= kStructureGroupCount) return {};
    return kStructureFiles[static_cast<size_t>(group)];
}
