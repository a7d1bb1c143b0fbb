#pragma once
// A shared library loaded at run time (dlopen), unloaded when the owner goes.
// Loading the same library twice hands out the same system handle; the system
// counts the references, so the library stays loaded while any owner holds it.

#include <string>

namespace trov {

class DynamicLibrary {
public:
    DynamicLibrary() = default;
    // Loads by path (any name holding a '/') or by plain name through the system's search.
    explicit DynamicLibrary(const std::string& nameOrPath) { load(nameOrPath); }
    ~DynamicLibrary() { unload(); }
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;
    DynamicLibrary(DynamicLibrary&& other) noexcept;
    DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;

    // Unloads what is held, then loads; false (and isLoaded() false) when it cannot be loaded.
    bool load(const std::string& nameOrPath);
    void unload();
    bool isLoaded() const { return handle_ != nullptr; }

    // The address of an exported symbol; null when not loaded or not exported.
    void* symbol(const char* name) const;
    // An exported function of type F (for example `ZipApi*()`); null when absent.
    template <typename F>
    F* function(const char* name) const {
        return reinterpret_cast<F*>(symbol(name));
    }

    // The system's text for the last failed load, empty after a success.
    const std::string& lastError() const { return error_; }

private:
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace trov
