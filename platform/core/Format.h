#pragma once
// printf-style formatting into std::string: the file formats of this system are
// given as C formats ("%0.4g", "%.5f"), so writers keep them as they stand.

#include <cstdarg>
#include <string>

namespace trov {

std::string strprintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string vstrprintf(const char* fmt, std::va_list args) __attribute__((format(printf, 1, 0)));

}  // namespace trov
