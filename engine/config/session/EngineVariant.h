#pragma once
// Which program the engine serves. The engine's own forms are the desktop's;
// runhost switches the whole process to the runner's forms once at start-up,
// before it builds its database manager, and never back. What differs between
// the two is a named capability of forms() (EngineForms.h), asked where it
// differs; there is one copy of each reader and writer. The runner's forms also
// point the session's folders at the runner's working directory
// (Directories::setRunnerWorkDir).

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
