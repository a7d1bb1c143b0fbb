/*
 * Accepts a name only as a single path component; bytes from 0x80 up, as in UTF-8, pass.
 */
#include "platform/core/PlainFileName.h"

#include <algorithm>

namespace trov {

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20; });
}

}  // namespace trov
