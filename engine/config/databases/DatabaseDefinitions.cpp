// The parameter definitions a database holds and the queries on them.

#include "engine/config/databases/Database.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/text/LineSource.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Reporter.h"

// Fills the main definitions from "<databasePath>.par" and the structure groups from the data
// folder, then answers name, unit, range and validity queries by index. The queries go through
// definitionAt, whose null for a missing definition turns into an empty string or, for validity,
// an accepted value. Only a failed version check makes the main load return false; a file that
// cannot be opened returns true and leaves the definitions held before untouched.
bool Database::loadParameterDefinitions(const std::string& databasePath, bool checkVersion) {
    if (!forms().databases.placeholderReadsDefinitions && databasePath == kPlaceholderDatabasePath) return true;
    std::optional<TextLineSource> in = TextLineSource::fromFile(databasePath + ".par");
    if (!in) return true;  // no definitions: the editor has nothing to list
    std::string version;
    // An empty file gives an empty version, which fails the check below when checkVersion is set.
    if (!in->nextLine(version)) version.clear();
    if (checkVersion && !startsWithIgnoringCase(version, "99.12")) {
        // The caller decides what happens next; start-up ends the program.
        trov::showErrorBox("A newer version of the crop parameter file is required", "Can not continue", 0);
        definitionsFailed_ = true;
        return false;
    }
    definitions_ = readParameterDefinitions(*in);
    return true;
}

void Database::loadStructureDefinitions(const std::string&) {
    const std::string folder = gDirectories.getDataSubdir();
    for (int g = 0; g < kStructureGroupCount; ++g) {
        auto& group = structureGroups_[static_cast<size_t>(g)];
        // Cleared before the file is tried, so an absent or empty file leaves the group empty
        // instead of keeping an earlier load's definitions.
        group.clear();
        std::optional<TextLineSource> in =
            TextLineSource::fromFile(folder + "/" + std::string(structureDefinitionFile(g)));
        std::string first;
        // The first line is read and dropped; definitions start on the second.
        if (!in || !in->nextLine(first)) continue;
        group = readStructureDefinitions(*in);
    }
}

const std::vector<ParameterDefinition>& Database::structureGroup(int group) const {
    static const std::vector<ParameterDefinition> kNone;
    if (group < 0 || group >= kStructureGroupCount) return kNone;
    return structureGroups_[static_cast<size_t>(group)];
}

const ParameterDefinition* Database::definitionAt(int index, int group) const {
    // A negative group means the main list; one past the last group gets an empty list, so every
    // index yields null.
    const std::vector<ParameterDefinition>& list = group < 0 ? definitions_.definitions : structureGroup(group);
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(index)];
}

std::string Database::parameterName(int index) const {
    const ParameterDefinition* d = definitionAt(index);
    return d ? d->name : std::string();
}

std::string Database::unitName(int index, bool english, int group) const {
    const ParameterDefinition* d = definitionAt(index, group);
    // The leading :: reaches the free function, which this member's name would otherwise hide.
    return d ? ::unitName(*d, english) : std::string();
}

bool Database::isValidValue(int index, std::string_view text) const {
    const ParameterDefinition* d = definitionAt(index);
    return d ? ::isValidValue(*d, text) : true;
}

std::string Database::validRangeText(int index) const {
    const ParameterDefinition* d = definitionAt(index);
    return d ? ::validRangeText(*d) : std::string();
}
