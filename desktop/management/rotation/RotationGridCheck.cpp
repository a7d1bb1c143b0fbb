/*
 * Checks the grid's rows through a reader callback and writes each date it can read into the row
 * table. checkGridDates passes the date text to parseRowDate, which tries the strict plainDate
 * first and falls back to a looser scan. dateText goes the other way, from three numbers to text.
 */
#include "desktop/management/rotation/RotationGridCheck.h"

#include <charconv>
#include <cstdio>

#include "desktop/management/rotation/RotationRowTable.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace rotation_rows {

namespace {

// "m/d/y" of plain digits, as the grid writes its dates; none for anything else.
std::optional<RowDate> plainDate(const std::string& text) {
    RowDate date{};
    const char* p = text.data();
    const char* const end = p + text.size();
    int* const fields[] = {&date.month, &date.day, &date.year};
    for (size_t i = 0; i < 3; ++i) {
        if (i > 0 && (p == end || *p++ != '/')) return std::nullopt;
        // from_chars takes a minus sign, so the field must first be seen to begin with a digit.
        if (p == end || *p < '0' || *p > '9') return std::nullopt;
        const auto [next, error] = std::from_chars(p, end, *fields[i]);
        if (error != std::errc()) return std::nullopt;
        p = next;
    }
    if (p != end) return std::nullopt;
    return date;
}

}  // namespace

std::optional<RowDate> parseRowDate(const std::string& text) {
    std::optional<RowDate> plain = plainDate(text);
    RowDate date{};
    if (plain) {
        date = *plain;
    } else {
        char rest = 0;
        // This form also takes blanks and signs before the numbers, and it tolerates text after
        // the year, since a count of 3 or 4 passes.
        if (std::sscanf(text.c_str(), "%d/%d/%d%c", &date.month, &date.day, &date.year, &rest) < 3) return std::nullopt;
    }
    // 2000 is not above 2000, so it takes only the second step and becomes year 100.
    if (date.year > 2000) date.year -= 2000;
    if (date.year > 1900) date.year -= 1900;
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31 || date.year < 1 || date.year > 1000)
        return std::nullopt;
    return date;
}

std::string dateText(int month, int day, int year) {
    // An int needs at most 11 characters, so three with two slashes take 35 of the 39 bytes and
    // to_chars cannot run out of room.
    char buffer[3 * 12 + 3];
    char* p = buffer;
    char* const end = buffer + sizeof buffer;
    for (int value : {month, day, year}) {
        if (p != buffer) *p++ = '/';
        p = std::to_chars(p, end, value).ptr;
    }
    return std::string(buffer, p);
}

bool checkGridDates(const GridRowReader& read, int gridRows, RotationRowTable& table) {
    bool valid = true;
    int r = 2;
    for (; r < gridRows && r <= RotationRowTable::kCapacity; ++r) {
        const GridRowCells cells = read(r);
        const std::string& date = cells.date;
        if (date.empty() && !cells.hasType) break;
        if (date.empty()) {
            trov::showErrorBox("Error Data", trov::strprintf("Date missing on row %d", r));
            return false;
        }
        if (!cells.hasType) {
            trov::showErrorBox("Error Data", trov::strprintf("Operation missing on row %d", r));
            return false;
        }
        if (auto parsed = parseRowDate(date)) {
            manEditOperation& row = table.row(r - 1);
            row.month = parsed->month;
            row.day = parsed->day;
            row.year = parsed->year;
        } else {
            trov::showErrorBox("Management schedule not correct", trov::strprintf("Error in Row: %d, date not valid", r));
            // The check goes on, so each unreadable date gets its own box; its table row keeps the
            // old date.
            valid = false;
        }
    }
    // Grid rows 2 to 4 fill table rows 1 to 3 and set the count to 4. The early returns for a
    // missing cell leave the count as it was.
    table.setRowCount(r - 1);
    return valid;
}

}  // namespace rotation_rows
