#pragma once
// What the hillslope view's menu commands compute without a window: the text
// Copy Results puts on the clipboard, and the switch file of the alternate
// hourly seepage code with its questions.

#include <functional>
#include <string>

namespace view_command {

// A grid's cell text by row and column (fixed rows and columns counted).
using CellText = std::function<std::string(int row, int column)>;

// The clipboard took at most this many bytes, its terminator included.
inline constexpr std::size_t kCopyResultsLimit = 2048;

// Rows 1 to 4 of the summary, each cell followed by two tabs; an empty line;
// then for each section grid rows 1 to 10 of columns 2 to 8, each cell
// followed by a tab, up to the first row without a name, and an empty line.
std::string copyResultsText(const CellText& summary, const CellText& soils, const CellText& managements);

// The switch file: while it exists the model runs the alternate hourly seepage code.
std::string seepageSwitchPath(const std::string& runsDir);
bool alternateSeepageOn(const std::string& runsDir);

inline constexpr const char* kSeepageCaption = "Alternate Hourly Seepage Code";
const char* seepageQuestion(bool alternateOn);
// Creates or removes the switch file; false when that failed.
bool setAlternateSeepage(const std::string& runsDir, bool on);

}  // namespace view_command
