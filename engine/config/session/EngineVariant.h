#pragma once
// Which program the engine serves. The engine's own forms are the desktop's;
// runhost switches the whole process to the runner's forms once at start-up,
// before it builds its database manager, and never back. Every reader and
// writer whose output differs between the two asks runnerForms() at the point
// where it differs; there is one copy of each.
//
// What the runner's forms change:
// - databases: a manager of definition databases only (DatabaseManager::
//   createDefinitionDatabases), record blocks of rotation files read into them,
//   no ".par" file for the placeholder path, outlet-structure files from
//   <root>/data, "$(...)" macros standing for <root>, nothing ever saved;
// - record kinds: the runner's crop key numbers, initial conditions whose
//   short last line reads as -1, the operation, burning, shredding, residue and
//   contour entries of the management file;
// - management file: always "2017.1" and the rules of the versions after
//   98.4, except contouring, which follows the profile's model text;
// - rotations: no dated residue treatments, no values of a fractional residue
//   removal;
// - soils: the ten-value layout code 7779 and the runner's OFE lines.

#include <string>
#include <string_view>

enum class EngineVariant { Desktop, Runner };

EngineVariant engineVariant();
inline bool runnerForms() { return engineVariant() == EngineVariant::Runner; }
// The runner's working directory, the root its forms build paths from; empty for the desktop.
const std::string& runnerRootDir();

// Sets the forms of the process; the root directory counts for the runner's only.
void setEngineVariant(EngineVariant variant, std::string_view rootDir = {});

// The forms for a scope, the ones before restored at its end (tests and tools).
class EngineVariantScope {
public:
    explicit EngineVariantScope(EngineVariant variant, std::string_view rootDir = {});
    ~EngineVariantScope();
    EngineVariantScope(const EngineVariantScope&) = delete;
    EngineVariantScope& operator=(const EngineVariantScope&) = delete;

private:
    EngineVariant previous_;
    std::string previousRoot_;
};
