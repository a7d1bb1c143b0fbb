/*
 * Wraps one dlopen handle with a single owner: a move leaves null behind in the source, so each
 * successful load is closed once.
 */
#include "platform/core/DynamicLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace trov {

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)) {}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
    if (this != &other) {
        unload();
        handle_ = std::exchange(other.handle_, nullptr);
        error_ = std::move(other.error_);
    }
    return *this;
}

bool DynamicLibrary::load(const std::string& nameOrPath) {
    unload();
    // RTLD_NOW makes an unresolved function fail here and not at its first call; RTLD_LOCAL keeps
    // the library's symbols out of later libraries' lookups.
    handle_ = ::dlopen(nameOrPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_) {
        error_.clear();
        return true;
    }
    const char* why = ::dlerror();
    error_ = why ? why : "cannot load " + nameOrPath;
    return false;
}

void DynamicLibrary::unload() {
    if (handle_) ::dlclose(std::exchange(handle_, nullptr));
}

void* DynamicLibrary::symbol(const char* name) const {
    if (!handle_ || !name) return nullptr;
    return ::dlsym(handle_, name);
}

}  // namespace trov
