/*
 * Fills int and float fields from one line at a time and shows at most one error box per reader.
 * readLine takes a line from the LineSource, scans it with a TextScanner local to that line, and
 * sends both kinds of failure through report, so they share reported_.
 */
#include "engine/config/RangeBodyReader.h"

#include <optional>
#include <string>
#include <type_traits>

#include "engine/config/DatabaseRecord.h"
#include "engine/config/LineSource.h"
#include "engine/config/TextScanner.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

bool RangeBodyReader::readLine(std::span<const BodyField> fields) {
    std::string line;
    if (!in_.nextLine(line)) {
        report("the file ends inside the record");
        return false;
    }
    TextScanner scan(line);
    for (const BodyField& field : fields) {
        const bool read = std::visit(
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
        if (!read) {
            report("a number is missing or is not a number");
            break;
        }
    }
    // Also true after a bad field: for three float fields, "0.5 x 2" sets the first to 0.5, keeps
    // the other two, and the body goes on with the following line.
    return true;
}

void RangeBodyReader::report(std::string_view what) {
    if (reported_) return;
    reported_ = true;
    trov::showErrorBox(
        "Damaged database record",
        trov::strprintf("%.*s record \"%s\", line %d: %.*s", static_cast<int>(kind_.size()), kind_.data(),
                        record_.getKey().c_str(), in_.lineNumber(), static_cast<int>(what.size()), what.data()),
        0);
}
