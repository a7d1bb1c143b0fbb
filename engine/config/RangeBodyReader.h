#pragma once
// Reads the numeric parameter lines of the rangeland plant, rangeland
// initial-condition, contouring and drainage record bodies: each line is a row
// of "%f" and "%d" fields. A missing line or a field that is not a number is
// reported once per record (with the kind, the record's key and the line, so a
// damaged file can be found); what could not be read is left as it was, and the loader goes
// on with the next record.

#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>

class DatabaseRecord;
class LineSource;

// Where one field of a line goes: a "%f" or a "%d" field.
using BodyField = std::variant<float*, int*>;

class RangeBodyReader {
public:
    // The kind names the record in the message ("Drainage" record "TILE1", line 9: ...).
    RangeBodyReader(LineSource& in, std::string_view kind, const DatabaseRecord& record)
        : in_(in), kind_(kind), record_(record) {}

    // Reads the next line into the fields, in order; a field that cannot be read
    // and those after it keep their values. False when the input has ended, so
    // the body stops there; a bad line still counts, which keeps the layout in step.
    bool readLine(std::span<const BodyField> fields);
    bool readLine(std::initializer_list<BodyField> fields) {
        return readLine(std::span(fields.begin(), fields.size()));
    }

private:
    void report(std::string_view what);

    LineSource& in_;
    std::string_view kind_;
    const DatabaseRecord& record_;
    bool reported_ = false;
};
