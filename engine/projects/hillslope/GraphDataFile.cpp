#include "engine/projects/hillslope/GraphDataFile.h"

#include <algorithm>
#include <charconv>

#include "engine/inputs/InputText.h"
#include "engine/projects/hillslope/BufferedLines.h"
#include "engine/projects/hillslope/OutputText.h"

namespace {

constexpr std::size_t kHeaderLineLimit = 2046;
constexpr std::size_t kDataLineLimit = 2047;
constexpr std::size_t kKeywordLimit = 127;
// More years than any climate holds: a larger count is a damaged header, and
// taking it would ask for series of billions of days.
constexpr int kMaxYears = 10000;

using output_text::isBlank;

bool isCommentLine(std::string_view line) {
    const std::string_view text = output_text::skipBlanks(line);
    return !text.empty() && text.front() == '#';
}

// The run of digits at the start of the text; 0 without digits, capped so it cannot overflow.
int leadingDigits(std::string_view text) {
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = std::min<long long>(value * 10 + (c - '0'), 1'000'000'000);
    }
    return static_cast<int>(value);
}

struct Keyword {
    std::string_view word;
    std::string_view rest;  // what follows the keyword
};

// The second word of a keyword line, ending at a blank, a tab or a '['.
Keyword keywordOf(std::string_view text) {
    std::size_t p = 0;
    while (p < text.size() && !isBlank(text[p])) ++p;
    while (p < text.size() && isBlank(text[p])) ++p;
    const std::size_t start = p;
    while (p < text.size() && !isBlank(text[p]) && text[p] != '[') ++p;
    return {text.substr(start, p - start), text.substr(p)};
}

// A count behind a list keyword: in brackets right behind it, or after blanks.
int listCount(std::string_view rest) {
    if (!rest.empty() && rest.front() == '[') rest.remove_prefix(1);
    return leadingDigits(output_text::skipBlanks(rest));
}

}  // namespace

GraphDataFile::GraphDataFile(const std::string& path) : path_(input_text::locateFile(path)) {
    file_.reset(std::fopen(path_.c_str(), "rb"));
    if (file_) readHeader();
}

void GraphDataFile::readHeader() {
    BufferedLines lines(file_.get(), kHeaderLineLimit, 64 * 1024);
    std::vector<std::string>* list = nullptr;  // the list the next names fill
    int declared = 0;                          // names the open list expects
    int received = 0;
    int ofeDeclared = -1;  // -1: no element list opened yet
    int ofeReceived = 0;
    std::string_view line;
    while (!(ofeDeclared >= 0 && ofeReceived >= ofeDeclared) && lines.next(line)) {
        const std::string_view text = output_text::skipBlanks(line);
        if (text.empty() || text.front() == '#') continue;
        if (text.front() == '{') {
            if (!list) continue;
            std::string_view name = text.substr(1);
            name = name.substr(0, name.find('}'));
            // Names past the list's slots are read over, so the header still ends where it should.
            if (received < static_cast<int>(list->size()))
                (*list)[static_cast<std::size_t>(received)] = input_text::cutToLimit(name, kMaxNameLength);
            ++received;
            if (list == &ofeNames_) ofeReceived = received;
            continue;
        }
        const Keyword key = keywordOf(text);
        if (key.word.size() > kKeywordLimit) continue;
        if (key.word == "NumYears") {
            years_ = leadingDigits(output_text::skipBlanks(key.rest));
            if (years_ > kMaxYears) years_ = 0;
            days_ = years_ * 365 + years_ / 4;
        } else if (key.word == "NumOFEs") {
            elementCount_ = leadingDigits(output_text::skipBlanks(key.rest));
        } else if (key.word == "HillVarNames" || key.word == "OFEVarNames") {
            const bool hill = key.word == "HillVarNames";
            list = hill ? &hillNames_ : &ofeNames_;
            declared = listCount(key.rest);
            received = 0;
            list->assign(static_cast<std::size_t>(std::min(declared, hill ? kMaxHillVariables : kMaxOfeVariables)),
                         std::string());
            if (!hill) {
                ofeDeclared = declared;
                ofeReceived = 0;
            }
        }
    }
    dataStart_ = lines.offset();
}

std::optional<std::string> GraphDataFile::hillVariableName(int i) const {
    if (i < 0 || i >= hillVariableCount()) return std::nullopt;
    return hillNames_[static_cast<std::size_t>(i)];
}

std::optional<std::string> GraphDataFile::ofeVariableName(int i) const {
    if (i < 0 || i >= ofeVariableCount()) return std::nullopt;
    return ofeNames_[static_cast<std::size_t>(i)];
}

void GraphDataFile::selectVariable(int column, int ofe) {
    if (selectedCount_ >= kMaxSelected) return;
    slots_[static_cast<std::size_t>(selectedCount_++)] = {column, ofe};
}

std::span<const float> GraphDataFile::values(int slot) const {
    if (slot < 0 || slot >= selectedCount_) return {};
    return series_[static_cast<std::size_t>(slot)];
}

void GraphDataFile::computeColumnEnds(std::string_view line) {
    columnEnds_.clear();
    std::size_t p = 0;
    while (p < line.size() && columnEnds_.size() < static_cast<std::size_t>(kMaxColumns)) {
        while (p < line.size() && isBlank(line[p])) ++p;
        if (p >= line.size()) break;
        while (p < line.size() && !isBlank(line[p])) ++p;
        columnEnds_.push_back(p - 1);
    }
    columnEndsPending_ = false;
}

// The number that ends at the column's end position, read from just after the
// nearest blank before it. A line too short for the column, or a blank where
// the number should end, has no value there.
float GraphDataFile::columnValue(std::string_view line, int column) const {
    if (column < 0 || static_cast<std::size_t>(column) >= columnEnds_.size()) return 0.0f;
    const std::size_t end = columnEnds_[static_cast<std::size_t>(column)];
    if (end >= line.size() || isBlank(line[end])) return 0.0f;
    std::size_t start = end;
    while (start > 0 && !isBlank(line[start - 1])) --start;
    const char* first = line.data() + start;
    const char* last = line.data() + line.size();
    if (*first == '+') ++first;
    float value = 0.0f;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() ? value : 0.0f;
}

void GraphDataFile::readSelected() {
    if (!file_ || selectedCount_ == 0) return;
    const auto days = static_cast<std::size_t>(days_);
    for (int s = 0; s < selectedCount_; ++s) series_[static_cast<std::size_t>(s)].assign(days, 0.0f);

    BufferedLines lines(file_.get(), kDataLineLimit);
    if (!lines.seek(dataStart_)) return;
    const long long dataLines = static_cast<long long>(elementCount_) * days_;
    const int target = slots_[0].ofe;
    int element = 1;
    std::size_t row = 0;
    std::string_view line;
    for (long long taken = 0; taken < dataLines && lines.next(line);) {
        if (isCommentLine(line)) continue;
        if (columnEndsPending_) computeColumnEnds(line);
        if (element == target && row < days) {
            for (int s = 0; s < selectedCount_; ++s)
                series_[static_cast<std::size_t>(s)][row] =
                    columnValue(line, slots_[static_cast<std::size_t>(s)].column);
            ++row;
        }
        ++taken;
        element = element >= elementCount_ ? 1 : element + 1;
    }
}
