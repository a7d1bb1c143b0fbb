/*
 * Converts between the values of the record editors and their cell texts, and reads cells from a
 * grid held as texts. The parsers return nullopt for text they can't read, so a bad entry is not
 * mistaken for zero.
 */
#include "desktop/management/records/RecordCells.h"

#include "engine/config/text/TextScanner.h"
#include "engine/inputs/RotationEvent.h"
#include "platform/core/Format.h"

std::string dateText(int dayOfYear) {
    int month = 0, day = 0;
    dayOfYearToDate(dayOfYear, month, day);
    return trov::strprintf("%d/%d", month, day);
}

std::optional<int> dayOfDateText(std::string_view text) {
    int month = 0, day = 0;
    // Both fields must be read: "5/" yields only one and is refused.
    if (scanFormat(text, "%d/%d", {&month, &day}) != 2) return std::nullopt;
    return dateToDayOfYear(month, day);
}

std::string g4Text(double value) { return trov::strprintf("%0.4g", value); }

std::optional<float> floatOfText(std::string_view text) { return scanFloat(text); }

std::optional<int> intOfText(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // A sign is skipped before the digit test: " +12 " is trimmed to "+12" and gives 12, while "-"
    // alone and "4.5" are refused.
    const size_t digits = text.front() == '-' || text.front() == '+' ? 1 : 0;
    if (text.size() == digits || text.find_first_not_of("0123456789", digits) != std::string_view::npos)
        return std::nullopt;
    return scanInt(text);
}

std::string hoursMinutesText(int seconds) {
    // 3725 seconds give "01:02"; the last 5 are dropped.
    return trov::strprintf("%02d:%02d", seconds / 3600, (seconds % 3600) / 60);
}

std::optional<int> secondsOfHoursMinutes(std::string_view text) {
    int hours = 0, minutes = 0;
    if (scanFormat(text, "%d:%d", {&hours, &minutes}) != 2) return std::nullopt;
    return hours * 3600 + minutes * 60;
}

// The reference points into rows or to the static empty string, so it is valid only while rows is
// unchanged.
const std::string& cellText(const CellRows& rows, int row, int column) {
    static const std::string empty;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return empty;
    const auto& cells = rows[static_cast<std::size_t>(row)];
    if (column < 0 || static_cast<std::size_t>(column) >= cells.size()) return empty;
    return cells[static_cast<std::size_t>(column)];
}

// A row too short to reach a column counts as having an empty cell there.
int completeRowCount(const CellRows& rows, std::span<const int> columns) {
    int n = 0;
    for (; n < static_cast<int>(rows.size()); ++n)
        for (int c : columns)
            if (cellText(rows, n, c).empty()) return n;
    return n;
}
