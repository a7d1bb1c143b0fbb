/*
 * Picks values out of text lines that start with a known key. afterKey() checks the key,
 * valueWord() cuts out the word behind it and wordNumber() turns that into a number; keyValue()
 * runs the whole chain. The views returned point into the caller's text and last no longer than it
 * does.
 */
#include "engine/projects/hillslope/OutputText.h"

#include "engine/config/text/TextScanner.h"

namespace output_text {

namespace {

constexpr std::size_t kValueWordLimit = 31;

}  // namespace

std::string_view skipBlanks(std::string_view text) {
    std::size_t p = 0;
    while (p < text.size() && isBlank(text[p])) ++p;
    return text.substr(p);
}

std::optional<std::string_view> afterKey(std::string_view line, std::string_view key) {
    const std::string_view text = skipBlanks(line);
    if (text.empty() || !text.starts_with(key)) return std::nullopt;
    return text;
}

std::optional<std::string_view> valueWord(std::string_view line, std::string_view key, char stop) {
    const auto text = afterKey(line, key);
    if (!text) return std::nullopt;
    // The character right behind the key (a blank, ':' or '=') is passed over whatever it is.
    const std::size_t from = std::min(text->size(), key.size() + 1);
    const std::string_view rest = skipBlanks(text->substr(from));
    std::size_t end = 0;
    while (end < rest.size() && !isBlank(rest[end]) && rest[end] != stop) ++end;
    return rest.substr(0, end);
}

float wordNumber(std::string_view word) {
    if (word.size() > kValueWordLimit) return 0.0f;
    return scanFloat(word).value_or(0.0f);
}

std::optional<float> keyValue(std::string_view line, std::string_view key) {
    const auto word = valueWord(line, key);
    if (!word) return std::nullopt;
    return wordNumber(*word);
}

OutputLines::OutputLines(const std::string& path, std::size_t limit)
    : reader_(input_text::locateFile(path), limit, input_text::BoundedLineReader::LongLines::Cut) {}

// A line that had to be cut still gives true; the End status alone gives false.
bool OutputLines::next(std::string& line) { return reader_.next(line) != input_text::BoundedLineReader::Status::End; }

}  // namespace output_text
