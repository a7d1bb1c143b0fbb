// The runner's reader of the record blocks that rotation files carry, so that
// a project runs without database files: after a block keyword, records in the
// layout of a database file without its version and count lines, up to a
// closing brace. Every record of a block is read, and a closing brace counts
// also when blanks stand before it, so that no record line is ever left over
// for the rotation reader to take as one of its keywords.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "engine/config/records/CropDB.h"
#include "engine/config/databases/Database.h"
#include "engine/config/text/LineSource.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Reporter.h"

namespace {

// Block readers report nothing: the kinds' reports on damaged parameter lines
// are kept out while a block is read.
class QuietReports : public trov::Reporter {
public:
    QuietReports() : previous_(trov::setReporter(this)) {}
    ~QuietReports() override { trov::setReporter(previous_); }
    QuietReports(const QuietReports&) = delete;
    QuietReports& operator=(const QuietReports&) = delete;

    int errorBox(const std::string&, const std::string&) override { return 0; }
    void infoBox(const std::string&, const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&) override { return false; }

private:
    trov::Reporter* previous_;
};

bool closesBlock(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '}';
}

// The lines of one block: they end before its closing line, which is consumed,
// so a record cut short by the brace never reads on into the rotation file.
class BlockLines : public LineSource {
public:
    explicit BlockLines(LineSource& in) : in_(in) {}
    bool nextLine(std::string& line) override {
        if (closed_ || !in_.nextLine(line)) return false;
        closed_ = closesBlock(line);
        return !closed_;
    }
    int lineNumber() const override { return in_.lineNumber(); }
    std::string_view sourceName() const override { return in_.sourceName(); }

private:
    LineSource& in_;
    bool closed_ = false;
};

// The numbers after the key: a crop's locked flag, calibrate flag, target yield
// and fourth value ("%d %d %f %f"; fewer than three numbers give 0 for all
// four), any other kind's locked flag (0 when there is none).
void takeKeyNumbers(DatabaseRecord& record, std::string_view rest) {
    auto* crop = dynamic_cast<CropRecord*>(&record);
    if (!crop) {
        record.setLocked(scanInt(rest).value_or(0));
        return;
    }
    int locked = 0, calibrate = 0;
    float target = 0, fourth = 0;
    const int read = scanFormat(rest, "%d %d %f %f", {&locked, &calibrate, &target, &fourth});
    if (read < 3) locked = calibrate = 0, target = 0;
    if (read < 4) fourth = 0;
    crop->setLocked(locked);
    crop->setCalibration(calibrate, target, fourth);
}

}  // namespace

int Database::readRecordBlock(LineSource& source, int typeCode) {
    // Impoundments have no block reader.
    if (isImpoundDB()) return Database::loadModern(source, typeCode);
    QuietReports quiet;
    BlockLines in(source);
    int read = 0;
    for (std::optional<std::string> line = skipComments(in); line; line = skipComments(in)) {
        // The key runs from the line's first character to a blank, a tab or the end.
        const size_t keyEnd = std::min(line->find_first_of(" \t\r"), line->size());
        std::string name;
        if (!in.nextLine(name)) break;
        std::unique_ptr<DatabaseRecord> record = createRecord(std::string_view(*line).substr(0, keyEnd), name);
        takeKeyNumbers(*record, std::string_view(*line).substr(keyEnd));
        record->setTypeCode(typeCode);
        std::string comment;
        for (int c = 0; c < 3 && in.nextLine(comment); ++c) record->setComment(c, comment);
        record->readBody(in);
        insertSorted(std::move(record));
        ++read;
    }
    return read;
}
