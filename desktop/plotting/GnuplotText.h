#pragma once
// Texts written into a gnuplot script. Titles, labels and key titles come from
// projects, files and model output; gnuplot runs what stands in backquotes of a
// double-quoted string, and a line break ends a command, so every such text is
// escaped for the quotes it stands in and can never end its string.

#include <string>
#include <string_view>

namespace gnuplot_text {

// The inside of a double-quoted string: backslash, double quote and backquote
// are escaped, a line break becomes \n, other control characters are dropped.
std::string doubleQuoted(std::string_view text);

// The inside of a single-quoted string (no escapes there): a single quote is
// doubled, line breaks and other control characters become blanks.
std::string singleQuoted(std::string_view text);

}  // namespace gnuplot_text
