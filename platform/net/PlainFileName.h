#pragma once
// Names that an answer turns into files must stay in the folder they are
// written to: no separator of either kind, not "." or "..", no control character.

#include <string_view>

namespace trov::net {

bool isPlainFileName(std::string_view name);

}  // namespace trov::net
