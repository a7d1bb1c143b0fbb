/*
 * Turns the lines of the event file into rain records and attaches them to day rows that are
 * already in the table. loadEventFile goes line by line: readEventLine picks date, amount and
 * times by column and may move the date back a day, then addRainRecord looks for the rows of that
 * date. The table has to be filled first, because an event never creates a row. The first readable
 * event year is carried from line to line, as it limits how far a midnight record can move back.
 */
#include "engine/inputs/ObservedBreakEvents.h"

#include "engine/inputs/InputText.h"
#include "engine/inputs/ObservedBreakText.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace observed_break {

namespace {

std::optional<int> wholeColumn(std::string_view line, int n, const std::string& delimiters) {
    const auto text = columnText(line, n, delimiters);
    return text ? readWhole(*text) : std::nullopt;
}

int lastDayOf(int month, int year) {
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    // Two-digit years are used as they stand: 96 gives 29 days, 98 gives 28.
    if (month == 2) return year % 4 == 0 ? 29 : 28;
    return 31;
}

// Years an event may carry (two-digit years among them).
constexpr int kEarliestEventYear = 0;
constexpr int kLatestEventYear = 9999;

std::optional<EventDate> withinYears(const EventDate& date) {
    if (date.year < kEarliestEventYear || date.year > kLatestEventYear) return std::nullopt;
    return date;
}

}  // namespace

std::optional<EventDate> readEventDate(std::string_view line, const ObservedBreakSettings& s) {
    const EventColumns& c = s.event;
    const std::string delimiters = s.eventDelimiters.characters();
    // Equal column numbers mean that one column holds the whole date. It is split day first, so
    // "5/6/1998" is June 5.
    if (c.year == c.month && c.year == c.day) {
        const auto text = columnText(line, c.year, delimiters);
        if (!text) return std::nullopt;
        const DateParts parts = splitDate(*text);
        if (!parts.day || !parts.month || !parts.year) return std::nullopt;
        return withinYears(EventDate{*parts.month, *parts.day, *parts.year});
    }
    const auto year = wholeColumn(line, c.year, delimiters);
    const auto month = wholeColumn(line, c.month, delimiters);
    const auto day = wholeColumn(line, c.day, delimiters);
    if (!year || !month || !day) return std::nullopt;
    return withinYears(EventDate{*month, *day, *year});
}

std::optional<float> readEventAmount(std::string_view line, const ObservedBreakSettings& s) {
    const auto text = columnText(line, s.event.amount, s.eventDelimiters.characters());
    const auto value = text ? readNumber(*text) : std::nullopt;
    // The limits apply to the number as read, before conversion, so a code such as -999 gives no
    // event. In hundredths of an inch, 150 passes and becomes 38.1 mm.
    if (!value || *value <= -100 || *value >= 9000) return std::nullopt;
    return *value * precipToMm(s.precipUnit);
}

bool dayBefore(EventDate& date, int firstYear) {
    if (date.day > 1) {
        --date.day;
        return true;
    }
    if (date.month > 1) {
        // The month steps back before its length is looked up: March 1, 1996 becomes February 29.
        --date.month;
        date.day = lastDayOf(date.month, date.year);
        return true;
    }
    if (date.year == firstYear) return false;
    date.month = 12;
    date.day = 31;
    --date.year;
    return true;
}

bool addRainRecord(ObservedDayTable& days, const EventDate& date, const RainRecord& record) {
    bool refused = false;
    // There is no stop at the first match, since several rows can carry the same date. A full row
    // gets neither the record nor its amount, so precipTotal stays the sum of the records.
    for (ObservedDay& row : days) {
        if (row.year != date.year || row.month != date.month || row.day != date.day) continue;
        if (row.recordCount() >= ObservedDay::kMaxRecords) {
            refused = true;
            continue;
        }
        row.records.push_back(record);
        row.precipTotal += record.amount;
    }
    return refused;
}

namespace {

struct EventLine {
    EventDate date;
    RainRecord record;
};

// The event of one line; nothing when the line gives none.
std::optional<EventLine> readEventLine(const std::string& line, const ObservedBreakSettings& s,
                                       const std::string& delimiters, std::optional<int>& firstYear) {
    auto date = readEventDate(line, s);
    if (!date) return std::nullopt;
    // Set before the amount and time are checked, so a line that gives no event can still fix the
    // first year.
    if (!firstYear) firstYear = date->year;
    const auto amount = readEventAmount(line, s);
    if (!amount) return std::nullopt;
    const auto timeText = columnText(line, s.event.time, delimiters);
    const auto start = timeText ? readClockTime(*timeText) : std::nullopt;
    if (!start) return std::nullopt;
    RainRecord record{*start, -1, *amount};
    // In the time-stamp form, 5 mm at 0:00 on June 1 goes to May 31 as minute 1440. On January 1
    // of the first year dayBefore refuses, and the record stays at minute 0.
    if (!s.intervalForm) {
        // Rain stamped at midnight fell on the day before.
        if (record.start == 0 && record.amount > 0 && dayBefore(*date, *firstYear)) record.start = 1440;
    } else {
        const auto endText = columnText(line, s.event.end, delimiters);
        const auto end = endText ? readClockTime(*endText) : std::nullopt;
        if (!end) return std::nullopt;
        record.end = *end;
    }
    return EventLine{*date, record};
}

}  // namespace

bool loadEventFile(const std::string& path, const ObservedBreakSettings& s, ObservedDayTable& days,
                   std::vector<int>* leftOut) {
    input_text::BoundedLineReader in(path, kEventLineLimit, input_text::BoundedLineReader::LongLines::Cut);
    if (!in.isOpen()) return false;
    const std::string delimiters = s.eventDelimiters.characters();
    bool reported = false;
    std::optional<int> firstYear;
    std::string line;
    int number = 0;
    while (in.next(line) != input_text::BoundedLineReader::Status::End) {
        ++number;
        const auto event = readEventLine(line, s, delimiters, firstYear);
        if (!event) {
            if (leftOut && number > 1 && line.find_first_not_of(" \t\r") != std::string::npos)
                leftOut->push_back(number);
            continue;
        }
        // An event whose date has no row adds nothing and is not listed in leftOut. The date shown
        // is the one after any midnight move.
        if (addRainRecord(days, event->date, event->record) && !reported) {
            reported = true;
            trov::showErrorBox(trov::strprintf("%d/%d/%d", event->date.month, event->date.day, event->date.year),
                               "Too many breakpoint events");
        }
    }
    return true;
}

}  // namespace observed_break
