#pragma once
// Makes the safe writes of this process fail at one step while it lives: the
// step ("write", "close", "sync", "rename", "dirsync") and, when given, a part
// of the file name the fault is kept to. The writers read the setting at each
// save.

#include <cstdlib>
#include <string>

namespace testing_support {

class ScopedSaveFault {
public:
    explicit ScopedSaveFault(const std::string& step, const std::string& namePart = {}) {
        set(step, namePart);
    }
    ~ScopedSaveFault() { clear(); }
    ScopedSaveFault(const ScopedSaveFault&) = delete;
    ScopedSaveFault& operator=(const ScopedSaveFault&) = delete;

    static void set(const std::string& step, const std::string& namePart = {}) {
        const std::string value = namePart.empty() ? step : step + ":" + namePart;
        ::setenv(kVariable, value.c_str(), 1);
    }
    static void clear() { ::unsetenv(kVariable); }

private:
    static constexpr const char* kVariable = "TROV_SAFE_WRITE_FAULT";
};

}  // namespace testing_support
