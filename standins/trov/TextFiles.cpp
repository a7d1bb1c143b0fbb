/*
 * Moves whole text files between disk and memory, in binary mode so that the bytes are not
 * translated on the way.
 */
#include "TextFiles.h"

#include <fstream>

namespace standin {

std::vector<std::string> readLines(const std::string& path, bool& found) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    // An unopened file also gives an empty list, so `found` alone tells it from an empty file.
    found = in.is_open();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace standin
