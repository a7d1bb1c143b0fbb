/*
 * Reads record lines into typed fields and gathers the faults met on the way. A fault passes from
 * the reader to the current record tally, or to a temporary one when none lives; as that tally
 * ends, it hands its summary to the current files tally or shows a box itself. The current tallies
 * are per-thread pointers that constructors set and destructors restore, so tallies must end in
 * the reverse order of their creation.
 */
#include "engine/config/databases/RecordBodyReader.h"

#include "engine/config/databases/DatabaseRecord.h"
#include "engine/config/text/LineSource.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

// The overloads let std::visit pick the scan from the pointer type in a BodyField. The target is
// written only on success, so a failed field keeps its earlier value.
bool scanField(TextScanner& scan, int* target) {
    const std::optional<int> v = scan.readInt();
    if (v) *target = *v;
    return v.has_value();
}

bool scanField(TextScanner& scan, float* target) {
    const std::optional<float> v = scan.readFloat();
    if (v) *target = *v;
    return v.has_value();
}

bool scanField(TextScanner& scan, std::string* target) {
    const std::optional<std::string_view> word = scan.readWord();
    if (word) target->assign(*word);
    return word.has_value();
}

}  // namespace

namespace {
// Innermost living tallies of this thread; they point at objects owned elsewhere, and each tally's
// outer_ links to the one it displaced.
thread_local DamagedRecordTally* gTally = nullptr;
thread_local DamagedFilesTally* gFilesTally = nullptr;
}

DamagedFilesTally::DamagedFilesTally(std::string folder) : folder_(std::move(folder)), outer_(gFilesTally) {
    gFilesTally = this;
}

DamagedFilesTally::~DamagedFilesTally() {
    gFilesTally = outer_;
    if (lines_.empty()) return;
    // A single file gets its full text, exactly as its own box would have shown it.
    if (lines_.size() == 1) {
        trov::showErrorBox(kDamagedRecordCaption, firstText_, 0);
        return;
    }
    // The folder once and a short line a file keep the box within the screen.
    std::string text = trov::strprintf(
        "%d record files in %s hold damaged records; the values that could not be read were skipped:",
        static_cast<int>(lines_.size()), folder_.c_str());
    for (const std::string& line : lines_) text += "\n" + line;
    trov::showErrorBox(kDamagedRecordCaption, text + "\n\nThe first: " + firstText_, 0);
}

DamagedFilesTally* DamagedFilesTally::current() { return gFilesTally; }

void DamagedFilesTally::add(const std::string& file, std::string_view where, int count, std::string text) {
    // The added "/" stops a folder "db/par" from matching "db/par2/x"; "db/par/x" is shortened to
    // "x".
    std::string line = folder_.empty() || !file.starts_with(folder_ + "/") ? file : file.substr(folder_.size() + 1);
    line += ", " + std::string(where);
    // The first damaged record is already named by its place, so a count of 3 adds " and 2 more".
    if (count > 1) line += trov::strprintf(" and %d more", count - 1);
    if (lines_.empty()) firstText_ = std::move(text);
    lines_.push_back(std::move(line));
}

DamagedRecordTally::DamagedRecordTally(std::string_view file) : file_(file), outer_(gTally) { gTally = this; }

DamagedRecordTally::~DamagedRecordTally() {
    gTally = outer_;
    if (count_ == 0) return;
    std::string text;
    if (count_ == 1)
        text = file_.empty() ? first_ : file_ + ", " + first_;
    else
        text = trov::strprintf("%s: %d damaged records; the values that could not be read were skipped.\n"
                               "The first: %s",
                               file_.empty() ? "A record file" : file_.c_str(), count_, first_.c_str());
    // The files tally is looked up now, at the end of the file, so it must outlive this tally for
    // the box to be held back.
    if (DamagedFilesTally* files = DamagedFilesTally::current())
        files->add(file_, where_, count_, std::move(text));
    else
        trov::showErrorBox(kDamagedRecordCaption, text, 0);
}

DamagedRecordTally* DamagedRecordTally::current() { return gTally; }

void DamagedRecordTally::add(std::string where, std::string_view what) {
    // Later faults only raise the count; the place and text kept are those of the first.
    if (count_++ != 0) return;
    first_ = where + ": " + std::string(what);
    where_ = std::move(where);
}

RecordBodyReader::RecordBodyReader(LineSource& in, std::string_view kind, const DatabaseRecord& record)
    : in_(in), kind_(kind), record_(record) {}

int RecordBodyReader::lineNumber() const { return in_.lineNumber(); }

void RecordBodyReader::fault(std::string_view what) {
    // Set once per reader, so a record with several bad lines counts as one damaged record in the
    // tally.
    if (reported_) return;
    reported_ = true;
    std::string where =
        trov::strprintf("line %d: %s record \"%s\"", in_.lineNumber(), kind_.c_str(), record_.getKey().c_str());
    if (DamagedRecordTally* tally = DamagedRecordTally::current()) {
        tally->add(std::move(where), what);
        return;
    }
    // With no tally open, this one reports as it goes out of scope at the end of the function,
    // through the files tally if one lives.
    DamagedRecordTally single(in_.sourceName());
    single.add(std::move(where), what);
}

bool RecordBodyReader::fetch() {
    // Once the input has ended, later reads fail at once without asking the source again.
    if (ended_) return false;
    if (in_.nextLine(buffer_)) return true;
    ended_ = true;
    fault("the file ends inside the record");
    return false;
}

std::optional<std::string> RecordBodyReader::line() {
    if (!fetch()) return std::nullopt;
    return buffer_;
}

size_t RecordBodyReader::scan(std::string_view text, std::span<const BodyField> fields) {
    TextScanner scanner(text);
    size_t count = 0;
    for (const BodyField& field : fields) {
        // Stopping at the first failure makes the count a prefix: a result of 2 means fields 0 and
        // 1 were set and the rest left alone.
        if (!std::visit([&scanner](auto* target) { return scanField(scanner, target); }, field)) break;
        ++count;
    }
    return count;
}

size_t RecordBodyReader::counted(size_t count, size_t required) {
    // A short line is reported but its count is still returned, so callers can tell it from the
    // end of the input, which gives nothing.
    if (count < required) fault("a number is missing or is not a number");
    return count;
}

std::optional<size_t> RecordBodyReader::read(std::span<const BodyField> fields, size_t required) {
    if (!fetch()) return std::nullopt;
    return counted(scan(buffer_, fields), required);
}

std::optional<size_t> RecordBodyReader::readFloats(std::span<float> values, size_t required) {
    if (!fetch()) return std::nullopt;
    TextScanner scanner(buffer_);
    size_t count = 0;
    for (float& v : values) {
        if (!scanField(scanner, &v)) break;
        ++count;
    }
    return counted(count, required);
}
