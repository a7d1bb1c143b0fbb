#pragma once
// Values of a soil file as printf's "%<width>.<precision>f" writes them, without
// printf: a batch writes some thirty a file, and a printf for each cost more
// than the rest of the file's work.

#include <cstddef>
#include <string>

namespace soiltools {

// Appends the value right-aligned in `width` characters with `precision`
// decimals (0 to 4), as printf writes it: rounded half to even, a negative
// value that rounds to zero keeps its sign.
void appendFixed(std::string& text, float value, int precision, std::size_t width = 0);

}  // namespace soiltools
