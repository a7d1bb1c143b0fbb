/*
 * Turns lines of numbers into typed fields, and float values back into text. NumberLineReader
 * takes a line from the LineSource, scanNumbers fills the fields from it, and a count shorter than
 * the field list becomes a fault. The lines of a record must be read in layout order with one
 * reader, since reported_ limits the messages to one per reader. The joinFloats functions and the
 * four formats serve the writing side and share no state with the reader.
 */
#include "engine/config/ImpoundNumberLines.h"

#include <optional>
#include <type_traits>

#include "engine/config/DatabaseRecord.h"
#include "engine/config/LineSource.h"
#include "engine/config/TextScanner.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace number_lines {

size_t scanNumbers(std::string_view text, std::span<const ScanTarget> fields) {
    TextScanner scan(text);
    size_t read = 0;
    for (const ScanTarget& field : fields) {
        const bool ok = std::visit(
            [&scan](auto* target) {
                using T = std::remove_pointer_t<decltype(target)>;
                std::optional<T> value;
                if constexpr (std::is_same_v<T, int>)
                    value = scan.readInt();
                else
                    value = scan.readFloat();
                if (value) *target = *value;
                return value.has_value();
            },
            field);
        // Fields after a failure keep their values: with float, int, float fields, "1.5 abc 3"
        // sets the first to 1.5, leaves the other two alone and returns 1.
        if (!ok) break;
        ++read;
    }
    return read;
}

NumberLineReader::NumberLineReader(LineSource& in, std::string_view kind, const DatabaseRecord& record)
    : in_(in), kind_(kind), record_(record) {}

int NumberLineReader::lineNumber() const { return in_.lineNumber(); }

void NumberLineReader::fault(std::string_view what) {
    if (reported_) return;
    reported_ = true;
    trov::showErrorBox("Damaged database record",
                       trov::strprintf("%s record \"%s\", line %d: %.*s", kind_.c_str(), record_.getKey().c_str(),
                                       in_.lineNumber(), static_cast<int>(what.size()), what.data()),
                       0);
}

std::optional<std::string> NumberLineReader::line() {
    std::string text;
    if (in_.nextLine(text)) return text;
    fault("the file ends inside the record");
    return std::nullopt;
}

bool NumberLineReader::numbers(std::span<const ScanTarget> fields) {
    const std::optional<std::string> text = line();
    if (!text) return false;
    // A short line is reported but still returns true: the line has been consumed, so the caller
    // can go on with the next one in step.
    if (scanNumbers(*text, fields) < fields.size()) fault("a number is missing or is not a number");
    return true;
}

bool NumberLineReader::numbers(std::initializer_list<ScanTarget> fields) {
    return numbers(std::span<const ScanTarget>(fields.begin(), fields.size()));
}

std::string joinFloats(FloatFormat format, std::span<const float> values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ' ';
        out += format(values[i]);
    }
    return out;
}

std::string joinFloats(FloatFormat format, std::initializer_list<float> values) {
    return joinFloats(format, std::span<const float>(values.begin(), values.size()));
}

std::string formatPlain(float value) { return trov::strprintf("%f", static_cast<double>(value)); }
std::string formatFixed4(float value) { return trov::strprintf("%.4f", static_cast<double>(value)); }
std::string formatFixed5(float value) { return trov::strprintf("%.5f", static_cast<double>(value)); }
// The width 4 is a minimum and the precision stays at six decimals, so 1.5 gives "1.500000", not a
// four-character text.
std::string formatWidth4(float value) { return trov::strprintf("%4f", static_cast<double>(value)); }

}  // namespace number_lines
