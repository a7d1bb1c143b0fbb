#pragma once
// Reading numbers the way the record formats were written to be read ("%d",
// "%f", "%f,%f"): white space before a number is skipped, a number ends where
// its characters end, and a literal must follow at once. Independent of the
// process locale, so a decimal point is always '.'.

#include <initializer_list>
#include <optional>
#include <string_view>
#include <variant>

class TextScanner {
public:
    explicit TextScanner(std::string_view text) : text_(text) {}

    // "%d": an optional sign and digits; nothing (and no move) when there is no number
    // or it does not fit an int.
    std::optional<int> readInt();
    // "%f": a decimal number with optional fraction and exponent; nothing when there is none.
    std::optional<float> readFloat();
    // "%s": white space skipped, then the characters up to the next white space;
    // nothing (and no move) at the end of the text.
    std::optional<std::string_view> readWord();
    // A literal character that must come next (no white space is skipped).
    bool expect(char c);
    void skipBlanks();
    std::string_view rest() const { return text_.substr(pos_); }
    bool atEnd() const { return pos_ >= text_.size(); }

    // "%lld" in base 10, "%llx" in base 16 (where a "0x" may lead the digits); nothing
    // (and no move) when no digits begin there or the value does not fit a long long.
    std::optional<long long> readInteger(int base = 10);
    // "%lf": as readFloat, in double precision.
    std::optional<double> readDouble();

private:
    template <class T>
    std::optional<T> readNumber();
    // Where a number would begin: past white space and a '+' the C readers accept;
    // nothing when "+-" stands there.
    std::optional<size_t> numberStart() const;

    std::string_view text_;
    size_t pos_ = 0;
};

// The leading number of a text ("%d" / "%f" of the whole text).
std::optional<int> scanInt(std::string_view text);
std::optional<float> scanFloat(std::string_view text);
std::optional<long long> scanInteger(std::string_view text, int base = 10);
std::optional<double> scanDouble(std::string_view text);

// Scans the text as std::sscanf would with a format of white space, literal
// characters and "%d" / "%f" conversions, storing into the targets in order.
// Returns the number of values stored; a value that does not scan (or does not
// fit its type) ends the scan and leaves its target and the following ones unchanged.
using ScanTarget = std::variant<int*, float*>;
int scanFormat(std::string_view text, std::string_view format, std::initializer_list<ScanTarget> targets);

// True when the first character other than blanks and tabs is missing or '#': a line
// the readers pass over. A stray carriage return counts as blank.
bool isBlankOrComment(std::string_view line);

// Text equality ignoring ASCII letter case.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// True when the text begins with the prefix, ignoring ASCII letter case.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);
