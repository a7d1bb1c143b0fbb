#pragma once
// Names from outside (a service's answer, a name a user typed) that become
// files must stay in the folder they are written to: not empty, no separator of
// either kind, not "." or "..", no control character (NUL included: a name with
// a line break would also break the line-based files that list it).

#include <string_view>

namespace trov {

bool isPlainFileName(std::string_view name);

}  // namespace trov
