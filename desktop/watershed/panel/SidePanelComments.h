#pragma once
// The site description as the watershed project keeps it: the non-empty
// lines among the text's first five, each cut to 255 characters and ended
// with a line break.

#include <string>
#include <string_view>
#include <vector>

namespace side_panel {

inline constexpr int kCommentLinesRead = 5;
inline constexpr std::size_t kCommentLineLength = 255;

std::vector<std::string> commentLines(std::string_view text);

// The project's comments as the edit shows them, with plain line ends.
std::string commentText(std::string_view crlfText);

}  // namespace side_panel
