#pragma once
// Reads the parameter lines of a record body the way their formats were
// written to be read: the fields of a line one after the other, as sscanf
// would ("%d", "%f", "%s" for one word), stopping at the first that does not
// read, which keeps its value, as do the fields after it. The first fault of a
// record (the input ending inside it, a value missing or out of range, or what
// the kind finds wrong) is reported once, naming the file, the line and the
// record; the reading goes on line by line, so the records after it still load.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class DatabaseRecord;
class LineSource;

// Where one field of a line goes: "%d", "%f" or "%s".
using BodyField = std::variant<int*, float*, std::string*>;

// The caption of every report about a damaged record body.
inline constexpr std::string_view kDamagedRecordCaption = "Damaged database record";

// While one lives, the faults of the records read are counted rather than told
// one box each: when it ends, one box names the file, how many records were
// damaged and the first fault. A file with hundreds of bad records is one box.
class DamagedRecordTally {
public:
    explicit DamagedRecordTally(std::string_view file);
    ~DamagedRecordTally();
    DamagedRecordTally(const DamagedRecordTally&) = delete;
    DamagedRecordTally& operator=(const DamagedRecordTally&) = delete;

    // The tally of the file being read; null when none is.
    static DamagedRecordTally* current();
    // One damaged record: where it is (its line, kind and key) and its fault.
    void add(std::string where, std::string_view what);
    int count() const { return count_; }

private:
    std::string file_;
    std::string first_;
    std::string where_;
    int count_ = 0;
    DamagedRecordTally* outer_;
};

// While one lives, the box of each file read with damaged records is held back:
// when it ends, one box tells every such file (a folder of twenty damaged record
// files is one box, not twenty), each by its name within the folder.
class DamagedFilesTally {
public:
    explicit DamagedFilesTally(std::string folder);
    ~DamagedFilesTally();
    DamagedFilesTally(const DamagedFilesTally&) = delete;
    DamagedFilesTally& operator=(const DamagedFilesTally&) = delete;

    static DamagedFilesTally* current();
    // One file: where its first damaged record is, how many it has, and its
    // text as its own box would tell it.
    void add(const std::string& file, std::string_view where, int count, std::string text);

private:
    std::string folder_;
    std::vector<std::string> lines_;
    std::string firstText_;
    DamagedFilesTally* outer_;
};

class RecordBodyReader {
public:
    // The kind names the record in the message ("Drainage" record "TILE1").
    RecordBodyReader(LineSource& in, std::string_view kind, const DatabaseRecord& record);

    // The next line; nothing (a fault) at the end of the input.
    std::optional<std::string> line();

    // The next line into the fields; fewer than `required` read is a fault.
    // The count read; nothing at the end of the input.
    std::optional<size_t> read(std::span<const BodyField> fields, size_t required);
    std::optional<size_t> read(std::initializer_list<BodyField> fields, size_t required) {
        return read(std::span(fields.begin(), fields.size()), required);
    }
    // The same with every field required. False only at the end of the input:
    // a bad line still counts, which keeps the layout in step.
    bool readLine(std::span<const BodyField> fields) { return read(fields, fields.size()).has_value(); }
    bool readLine(std::initializer_list<BodyField> fields) {
        return readLine(std::span(fields.begin(), fields.size()));
    }
    // A line of "%f" numbers into the values, in order.
    std::optional<size_t> readFloats(std::span<float> values, size_t required);

    // Scans the fields of a text in order; how many were read.
    static size_t scan(std::string_view text, std::span<const BodyField> fields);
    static size_t scan(std::string_view text, std::initializer_list<BodyField> fields) {
        return scan(text, std::span(fields.begin(), fields.size()));
    }

    // Reports a fault of the line last read (only the record's first one).
    void fault(std::string_view what);
    // Number of the line last read.
    int lineNumber() const;
    // True once the input has ended inside the record.
    bool ended() const { return ended_; }

private:
    // The next line into the buffer; false (a fault) at the end of the input.
    bool fetch();
    // The count read, a fault when fewer than required.
    size_t counted(size_t count, size_t required);

    LineSource& in_;
    std::string kind_;
    const DatabaseRecord& record_;
    // The line last read, kept for the next: most lines fit the room of the last one.
    std::string buffer_;
    bool ended_ = false;
    bool reported_ = false;
};
