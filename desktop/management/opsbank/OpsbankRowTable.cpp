/*
 * Holds a fixed set of row records and carries out the editor's row commands on them. Grid rows
 * count from 1 and the vector from 0, hence the "- 1" in the iterator sums. insertRow, paste and
 * insertRows make room through openRows, which refuses before anything has moved; copy fills the
 * buffer that paste reads. The vector must keep kDataRows entries after each command, because
 * row() indexes it without a check.
 */
#include "desktop/management/opsbank/OpsbankRowTable.h"

#include <algorithm>
#include <charconv>

#include "engine/inputs/OpsbankRotation.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

constexpr const char* kNoRoomCaption = "Too many rows";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// Only spaces and tabs count as blanks; a text made of nothing else becomes empty.
std::string trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::optional<int> readWholeNumber(std::string_view text) {
    const std::string digits = trimBlanks(text);
    // The digit test comes first because from_chars would accept a minus sign. It also refuses an
    // empty text and "+5".
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for an int ends here with an error and gives nothing.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string OpsbankRowDate::text() const { return trov::strprintf("%d/%d/%d", month, day, year); }

std::optional<OpsbankRowDate> readOpsbankRowDate(const std::string& text, int maxYear) {
    const auto last = text.rfind('/');
    // A slash at position 0 is refused before last - 1 is formed, which would wrap round and
    // search the whole text again.
    if (last == std::string::npos || last == 0) return std::nullopt;
    const auto middle = text.rfind('/', last - 1);
    if (middle == std::string::npos) return std::nullopt;
    const std::string_view all(text);
    // In "3/15/2" the slashes found are at 4 and 1, giving 3, 15 and 2. A further slash, as in
    // "1/3/15/2", stays in the month part "1/3", which is not a number, so the date is refused.
    const auto month = readWholeNumber(all.substr(0, middle));
    const auto day = readWholeNumber(all.substr(middle + 1, last - middle - 1));
    const auto year = readWholeNumber(all.substr(last + 1));
    if (!month || !day || !year) return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *year < 1 || *year > maxYear) return std::nullopt;
    return OpsbankRowDate{*month, *day, *year};
}

OpsbankRowTable::OpsbankRowTable() : rows_(kDataRows) {}

int OpsbankRowTable::firstEmptyRow() const {
    const auto it = std::find_if(rows_.begin(), rows_.end(), [](const OpsbankRowRecord& r) { return !r.filled(); });
    // With no empty row the search stops at the end, and 499 + 1 gives 500, one past the last grid
    // row.
    return static_cast<int>(it - rows_.begin()) + 1;
}

std::vector<OpsbankRowRecord> OpsbankRowTable::rowsOf(const OpsbankRotation& management) {
    std::vector<OpsbankRowRecord> out;
    for (int i = 0; i < management.getEventCount(); ++i) {
        out.push_back({management.getDateMdy(i), management.getDetailFlag(i), management.getOperationName(i),
                       management.getCropName(i), management.getResidueName(i),
                       management.getResidueAmountText(i), management.getYieldText(i),
                       management.getYieldUnit(i)});
        // Without an event the record keeps its defaults, no kill and a STIR of 0.
        if (const OpsbankEvent* event = management.getEvent(i)) {
            out.back().killCrop = event->killCrop;
            out.back().stir = event->stir;
        }
    }
    return out;
}

void OpsbankRowTable::load(const OpsbankRotation& management) {
    std::vector<OpsbankRowRecord> records = rowsOf(management);
    // The resize does both jobs: it adds empty rows after the events and drops events beyond row
    // 499.
    records.resize(kDataRows);
    rows_ = std::move(records);
}

bool OpsbankRowTable::openRows(int at, int n) {
    const int last = filledRowCount();
    // The rows in use after the move end at the larger of the last filled row and at - 1, plus n.
    // With 10 filled rows, opening 3 at row 20 needs 19 + 3 = 22 rows, although nothing has to
    // move.
    if (std::max(last, at - 1) + n > kDataRows) {
        trov::showErrorBox(kNoRoomCaption,
                           trov::strprintf("The table holds at most %d rows: %d more do not fit below row %d.",
                                           kDataRows, n, at - 1));
        return false;
    }
    // Goes from the bottom up so that no row is overwritten before it has been copied. With 10
    // filled rows, at 5 and n 2, rows 10 to 5 land in 12 to 7. The opened rows keep their old
    // contents: insertRow relies on this for its doubled row, and the other callers write over
    // them.
    for (int r = last; r >= at; --r) row(r + n) = row(r);
    return true;
}

bool OpsbankRowTable::insertRow(int r) {
    if (r < 1 || r >= firstEmptyRow()) return false;
    return openRows(r, 1);
}

bool OpsbankRowTable::deleteRows(int a, int b) {
    a = std::max(a, 1);
    b = std::min(b, kDataRows);
    if (a > b) return false;
    rows_.erase(rows_.begin() + (a - 1), rows_.begin() + b);
    // The erase shortens the vector; the resize brings it back to full length with empty rows.
    rows_.resize(kDataRows);
    return true;
}

bool OpsbankRowTable::copy(int a, int b) {
    a = std::max(a, 1);
    // The selection is cut at the last filled row; when nothing remains, the earlier buffer is
    // kept.
    const int last = std::min(b, filledRowCount());
    if (a > last) return false;
    buffer_.assign(rows_.begin() + (a - 1), rows_.begin() + last);
    return true;
}

bool OpsbankRowTable::paste(int r) {
    if (buffer_.empty() || r < 1 || r > kDataRows) return false;
    const int n = static_cast<int>(buffer_.size());
    if (!openRows(r + 1, n)) return false;
    // begin() + r is grid row r + 1, the first row opened below r.
    std::copy(buffer_.begin(), buffer_.end(), rows_.begin() + r);
    return true;
}

bool OpsbankRowTable::changeYear(int a, int b, int difference) {
    bool changed = false;
    for (int r = std::max(a, 1); r <= std::min(b, kDataRows); ++r) {
        auto date = readOpsbankRowDate(row(r).date);
        // Rows whose date does not read are passed over. With a difference of 3, "3/15/2" becomes
        // "3/15/5"; the result is true once at least one row was redated.
        if (!date) continue;
        date->year += difference;
        row(r).date = date->text();
        changed = true;
    }
    return changed;
}

bool OpsbankRowTable::insertRows(int a, int b, const std::vector<OpsbankRowRecord>& records) {
    if (a <= 1) {
        trov::showErrorBox("Initial Date",
                           "Initial conditions must always be on 1/1/1, can't insert lines before this entry");
        return false;
    }
    if (records.empty()) return false;
    // With 10 filled rows and a selection ending at row 20 the records start at row 11, so that no
    // gap cuts them off from the filled rows.
    const int start = std::min(b, firstEmptyRow());
    if (!openRows(start, static_cast<int>(records.size()))) return false;
    std::copy(records.begin(), records.end(), rows_.begin() + (start - 1));
    return true;
}
