/*
 * Rewrites text byte by byte for the inside of a gnuplot string; the caller writes the surrounding
 * quotes.
 */
#include "desktop/plotting/GnuplotText.h"

namespace gnuplot_text {

namespace {

// Without the cast, bytes from 0x80 up would be negative where char is signed and count as control
// characters, which would break UTF-8 text.
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

}  // namespace

std::string doubleQuoted(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '"' || c == '`') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (!isControl(c)) {
            out += c;
        }
    }
    return out;
}

std::string singleQuoted(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\'')
            out += "''";
        else
            out += isControl(c) ? ' ' : c;
    }
    return out;
}

}  // namespace gnuplot_text
