#pragma once
// Reading numbers the way the record formats were written to be read ("%d",
// "%f", "%f,%f"): white space before a number is skipped, a number ends where
// its characters end, and a literal must follow at once. Independent of the
// process locale, so a decimal point is always '.'.

#include <optional>
#include <string_view>

class TextScanner {
public:
    explicit TextScanner(std::string_view text) : text_(text) {}

    // "%d": an optional sign and digits; nothing (and no move) when there is no number
    // or it does not fit an int.
    std::optional<int> readInt();
    // "%f": a decimal number with optional fraction and exponent; nothing when there is none.
    std::optional<float> readFloat();
    // A literal character that must come next (no white space is skipped).
    bool expect(char c);
    void skipBlanks();
    std::string_view rest() const { return text_.substr(pos_); }
    bool atEnd() const { return pos_ >= text_.size(); }

private:
    template <class T>
    std::optional<T> readNumber();

    std::string_view text_;
    size_t pos_ = 0;
};

// The leading number of a text ("%d" / "%f" of the whole text).
std::optional<int> scanInt(std::string_view text);
std::optional<float> scanFloat(std::string_view text);

// True when the first character other than blanks and tabs is missing or '#': a line
// the readers pass over. A stray carriage return counts as blank.
bool isBlankOrComment(std::string_view line);

// Text equality ignoring ASCII letter case.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// True when the text begins with the prefix, ignoring ASCII letter case.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);
