#pragma once
// printf-style formatting into a std::string, for the texts the stand-in makes.

#include <string>

namespace webstub {

__attribute__((format(printf, 1, 2))) std::string format(const char* pattern, ...);

}  // namespace webstub
