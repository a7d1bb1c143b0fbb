#pragma once
// Lines of numbers in the record bodies of the impoundment, channel and
// irrigation kinds. They are read the way they were written to be read: one
// "%d" or "%f" after the other from the start of the line, stopping at the first
// that does not read, so a line that does not parse leaves the rest of its
// fields as they were (and the record's reader reports it). They are written
// with one C format per value.

#include <initializer_list>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "engine/config/TextScanner.h"

class DatabaseRecord;
class LineSource;

namespace number_lines {

// Reads the numbers at the start of the text into the fields, in order, each by
// the conversion of its type; how many were read. (scanFormat takes a fixed
// list; a line here may have any number of fields.)
size_t scanNumbers(std::string_view text, std::span<const ScanTarget> fields);

// The parameter lines of one record. The first fault of the record (the input
// ending inside it, a number missing or not a number) is reported once, naming
// the record and the line; what could not be read keeps its value.
class NumberLineReader {
   public:
    NumberLineReader(LineSource& in, std::string_view kind, const DatabaseRecord& record);

    // The next line; nothing at the end of the input (a fault).
    std::optional<std::string> line();
    // The next line's numbers into the fields; fewer numbers than fields is a
    // fault. False at the end of the input.
    bool numbers(std::span<const ScanTarget> fields);
    bool numbers(std::initializer_list<ScanTarget> fields);
    // Number of the line last read.
    int lineNumber() const;
    void fault(std::string_view what);

   private:
    LineSource& in_;
    std::string kind_;
    const DatabaseRecord& record_;
    bool reported_ = false;
};

// One value in one C format ("%f", "%.4f" ...).
using FloatFormat = std::string (*)(float);
// The values, each in the format, separated by single blanks.
std::string joinFloats(FloatFormat format, std::span<const float> values);
std::string joinFloats(FloatFormat format, std::initializer_list<float> values);

// The formats the record bodies and model blocks use.
std::string formatPlain(float value);   // "%f"
std::string formatFixed4(float value);  // "%.4f"
std::string formatFixed5(float value);  // "%.5f"
std::string formatWidth4(float value);  // "%4f"

}  // namespace number_lines
