/*
 * Keeps the process's variant and the runner's root directory, and changes both together with the
 * runner folder in gDirectories.
 */
#include "engine/config/session/EngineVariant.h"

#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"

namespace {

EngineVariant gVariant = EngineVariant::Desktop;
std::string gRootDir;

}  // namespace

EngineVariant engineVariant() { return gVariant; }

const std::string& runnerRootDir() { return gRootDir; }

void setEngineVariant(EngineVariant variant, std::string_view rootDir) {
    gVariant = variant;
    const bool runner = variant == EngineVariant::Runner;
    // The desktop drops any root it is given, so runnerRootDir() is empty outside the runner's
    // forms.
    gRootDir = runner ? trov::normalizeSeparators(std::string(rootDir)) : std::string();
    gDirectories.setRunnerWorkDir(runner ? std::optional<std::string>(gRootDir) : std::nullopt);
}

EngineVariantScope::EngineVariantScope(EngineVariant variant, std::string_view rootDir)
    : previous_(gVariant), previousRoot_(gRootDir) {
    setEngineVariant(variant, rootDir);
}

// Going through the setter puts the folder in gDirectories back too.
EngineVariantScope::~EngineVariantScope() { setEngineVariant(previous_, previousRoot_); }
