#pragma once
// The start screen's reading of the winter settings "frost.txt": the one line
// of its summary that describes them, apart from the dialog.

#include <string>

namespace start_screen {

// The winter line for the settings at frostPath: the most detailed simulations
// when there is no file; empty when its first line does not hold three integers.
[[nodiscard]] std::string winterLine(const std::string& frostPath);

}  // namespace start_screen
