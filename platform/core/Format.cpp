/*
 * Formats into a 256-byte stack buffer first and again into a string of the exact size when the
 * result is longer.
 */
#include "platform/core/Format.h"

#include <cstdio>
#include <vector>

namespace trov {

std::string vstrprintf(const char* fmt, std::va_list args) {
    char small[256];
    std::va_list copy;
    // A pass uses up its va_list, so the first takes a copy and args stays fresh for the second.
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return {};
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

std::string strprintf(const char* fmt, ...) {
    std::va_list args;
    va_start(args, fmt);
    std::string out = vstrprintf(fmt, args);
    va_end(args);
    return out;
}

}  // namespace trov
