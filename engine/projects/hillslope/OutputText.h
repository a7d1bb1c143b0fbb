#pragma once
// Pieces of the model's text outputs shared by their readers: keys at the start of
// a line with a value word behind them, and lines read within the old line limits.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/inputs/InputText.h"

namespace output_text {

// Blanks and tabs: the separators of the model's outputs.
inline bool isBlank(char c) { return c == ' ' || c == '\t'; }
std::string_view skipBlanks(std::string_view text);

// The line after its leading blanks when it begins with the key (case matters).
std::optional<std::string_view> afterKey(std::string_view line, std::string_view key);

// The value word behind a key: past the key and the one character after it,
// past blanks, up to the next blank, the line end or `stop`. Nothing when the
// line does not begin with the key.
std::optional<std::string_view> valueWord(std::string_view line, std::string_view key, char stop = ' ');

// A value word read as a decimal number; an unreadable word, or one longer than
// the 31 characters of the old value buffer, counts as 0.
float wordNumber(std::string_view word);

// The key's value as a number; nothing when the line does not begin with the key.
std::optional<float> keyValue(std::string_view line, std::string_view key);

// Lines of a model output cut to the length the old readers took at one read;
// the rest of an over-long line is ignored, never read as a line of its own.
class OutputLines {
public:
    OutputLines(const std::string& path, std::size_t limit);
    bool isOpen() const { return reader_.isOpen(); }
    bool next(std::string& line);

private:
    input_text::BoundedLineReader reader_;
};

}  // namespace output_text
