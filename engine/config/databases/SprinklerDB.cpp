/*
 * Fills a table of sprinklers from a bar-separated text file and then from the user's file beside
 * it, and answers lookups by index, by name and by a running cursor. load resets all state, then
 * runs readFile on each file; readFile passes lines that are not blank or comments to parseLine,
 * which takes the numbers through parseValue. Both files share one vector and one limit. Pointers
 * from record and find point into that vector, so they hold only until the next load.
 */
#include "engine/config/databases/SprinklerDB.h"

#include <filesystem>

#include "engine/config/text/LineSource.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

constexpr const char* kErrorCaption = "Error in center pivot database file";

enum class LineResult { Record, NotARecord, BadValue };

// One value field: at most 31 characters, blanks around it allowed; empty gives 0.
std::optional<float> parseValue(std::string_view field) {
    // The cut comes before the scan, so text past the 31st character is dropped unseen and cannot
    // make the field bad.
    field = field.substr(0, std::min<size_t>(field.size(), 31));
    const size_t start = field.find_first_not_of(" \t");
    if (start == std::string_view::npos) return 0.0f;
    TextScanner scan(field.substr(start));
    std::optional<float> value = scan.readFloat();
    if (!value || scan.rest().find_first_not_of(" \t\r") != std::string_view::npos)
        return std::nullopt;
    return value;
}

LineResult parseLine(std::string_view line, std::string& name, std::array<float, SprinklerRecord::kValueCount>& values) {
    size_t bar = line.find('|');
    if (bar == std::string_view::npos) return LineResult::NotARecord;
    name = std::string(line.substr(0, bar));
    // readFile reuses one array for all its lines, so the previous record's numbers must be
    // cleared here.
    values.fill(0.0f);
    // The line "A|0.5||2" gives 0.5, 0, 2, 0, 0, 0: the empty field reads as 0, and the loop stops
    // once no bar is left. Text after a seventh bar is not looked at.
    for (auto& v : values) {
        if (bar == std::string_view::npos) break;  // missing fields stay 0
        const size_t start = bar + 1;
        bar = line.find('|', start);
        std::optional<float> value =
            parseValue(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (!value) return LineResult::BadValue;
        v = *value;
    }
    return LineResult::Record;
}

std::string userFileOf(const std::string& path) {
    // data/pivot.txt becomes data/pivot_user.txt.
    const std::filesystem::path p = path;
    return (p.parent_path() / (p.stem().string() + "_user" + p.extension().string())).string();
}

}  // namespace

SprinklerDB::SprinklerDB(std::string_view, const std::string& path, int, bool) { load(path); }

void SprinklerDB::load(const std::string& path) {
    records_.clear();
    cursor_ = 0;
    userPath_.clear();
    valid_ = false;
    full_ = false;
    const std::string mainPath = trov::normalizeSeparators(path);
    readFile(mainPath);
    // Without a main record the database stays invalid, the user path stays empty and the user
    // file is not tried.
    if (records_.empty()) return;
    valid_ = true;
    userPath_ = userFileOf(mainPath);
    readFile(userPath_);
}

void SprinklerDB::readFile(const std::string& path) {
    std::optional<TextLineSource> in = TextLineSource::fromFile(path);
    // An overflow in the main file sets full_, which keeps the user file from raising the same
    // message again.
    if (!in || full_) return;
    std::string line, name;
    std::array<float, SprinklerRecord::kValueCount> values{};
    while (in->nextLine(line)) {
        if (isBlankOrComment(line)) continue;
        const LineResult result = parseLine(line, name, values);
        if (result == LineResult::BadValue)
            trov::showErrorBox(kErrorCaption, trov::strprintf("Line: %d", in->lineNumber()), 0);
        // A line without a bar ends the file silently, a bad value after its message; records read
        // before it stay.
        if (result != LineResult::Record) return;
        if (records_.size() >= kMaxRecords) {
            // The table is full: say so once and keep the records read.
            trov::showErrorBox(kErrorCaption,
                               trov::strprintf("Line: %d: only %zu sprinklers can be kept", in->lineNumber(),
                                               kMaxRecords),
                               0);
            full_ = true;
            return;
        }
        records_.emplace_back(name, values);
    }
}

const SprinklerRecord* SprinklerDB::record(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= records_.size()) return nullptr;
    return &records_[static_cast<size_t>(index)];
}

std::optional<std::string> SprinklerDB::firstName() {
    cursor_ = 0;
    return nextName();
}

std::optional<std::string> SprinklerDB::nextName() {
    if (cursor_ >= records_.size()) return std::nullopt;
    return records_[cursor_++].name();
}

const SprinklerRecord* SprinklerDB::find(std::string_view name) const {
    // Main records stand before user records, so on equal names the main file's wins.
    for (const SprinklerRecord& r : records_)
        if (equalsIgnoringCase(r.name(), name)) return &r;
    return nullptr;
}
