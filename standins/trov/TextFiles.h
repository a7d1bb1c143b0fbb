#pragma once
// Whole text files as the stand-in reads and writes them.

#include <string>
#include <vector>

namespace standin {

// The lines of a text file ("\r\n" or "\n"); `found` tells whether it could be opened.
std::vector<std::string> readLines(const std::string& path, bool& found);

// Writes the text, replacing the file; false when it cannot be created or written.
bool writeText(const std::string& path, const std::string& text);

}  // namespace standin
