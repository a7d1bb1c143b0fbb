/*
 * Keeps one OPSBANK library and one set of name lists in function-local statics, created on first
 * use, for callers that share them.
 */
#include "desktop/management/opsbank/OpsbankShared.h"

#include "desktop/exchange/OpsbankLibrary.h"
#include "engine/config/session/Directories.h"

namespace opsbank_shared {

namespace {

std::unique_ptr<OpsbankLibrary>& current() {
    static std::unique_ptr<OpsbankLibrary> library;
    return library;
}

}  // namespace

OpsbankLibrary& library() {
    auto& lib = current();
    if (!lib) lib = std::make_unique<OpsbankLibrary>(gDirectories.getDataFolder());
    return *lib;
}

bool hasLibrary() { return current() != nullptr; }

// The library held before is destroyed here, so a reference obtained earlier from library() must
// not be used afterwards.
void setLibrary(std::unique_ptr<OpsbankLibrary> library) { current() = std::move(library); }

NameLists& names() {
    static NameLists lists;
    return lists;
}

}  // namespace opsbank_shared
