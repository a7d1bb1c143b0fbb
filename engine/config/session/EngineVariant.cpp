#include "engine/config/session/EngineVariant.h"

#include "platform/core/Files.h"

namespace {

EngineVariant gVariant = EngineVariant::Desktop;
std::string gRootDir;

}  // namespace

EngineVariant engineVariant() { return gVariant; }

const std::string& runnerRootDir() { return gRootDir; }

void setEngineVariant(EngineVariant variant, std::string_view rootDir) {
    gVariant = variant;
    gRootDir = variant == EngineVariant::Runner ? trov::normalizeSeparators(std::string(rootDir)) : std::string();
}

EngineVariantScope::EngineVariantScope(EngineVariant variant, std::string_view rootDir)
    : previous_(gVariant), previousRoot_(gRootDir) {
    setEngineVariant(variant, rootDir);
}

EngineVariantScope::~EngineVariantScope() {
    gVariant = previous_;
    gRootDir = previousRoot_;
}
