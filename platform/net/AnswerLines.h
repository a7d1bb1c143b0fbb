#pragma once
// Answers are read line by line: a line ends at a line feed, which is dropped;
// a carriage return before it stays part of the line. A last line without a
// line feed counts; nothing after the last line feed does.

#include <string>
#include <string_view>

namespace trov::net {

// Every line followed by "\r\n", the last one included.
std::string linesWithCrLf(std::string_view body);

// Every line followed by "\n"; the line numbered `lineNumber` (from 1) gets a
// tab and the extra text before its line end. 0 changes no line.
std::string linesWithExtra(std::string_view body, std::string_view extraText, int lineNumber);

}  // namespace trov::net
