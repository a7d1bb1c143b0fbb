/*
 * Checks a breakpoint climate file in one forward pass, run entirely by the constructor, and then
 * answers questions about the stored days. The reader and a line counter are handed by reference
 * from step to step, so the steps must run in file order: version, marker, station, monthly
 * values, days. Faults go through report(), which creates the report file on first use, and
 * closeReport() commits it at the end. Later queries take a day index and mostly go through
 * dayRecord(), which yields null for a day that has no breakpoints.
 */
#include "engine/inputs/BreakpointClimate.h"

#include <array>
#include <cmath>

#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/InputText.h"
#include "engine/config/text/Timestamp.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace {

using Monthly = std::array<float, 12>;

// Returns how many values were converted; callers take anything under 12 as an incomplete row.
int scanMonthly(const std::string& line, Monthly& v) {
    return scanFormat(line, "%f %f %f %f %f %f %f %f %f %f %f %f",
                      {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11]});
}

// 2000 is a leap year, 1900 is not.
bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

}  // namespace

breakpointClimate::breakpointClimate(std::string_view pathText) {
    const std::string path = input_text::locateFile(pathText);
    // A path that does not fit leaves path_ empty and isOpen() false, and nothing is reported.
    if (!input_text::pathFits(path, kPathLimit)) return;
    path_ = path;
    input_text::BoundedLineReader in(path_, kLineLimit, input_text::BoundedLineReader::LongLines::Cut);
    if (!in.isOpen()) return;
    opened_ = true;

    std::string line;
    int lineNumber = 0;
    // Each branch reads or tests only if the one before it passed, so the first fault found in
    // these two lines ends the examination and the day checks never start.
    if (!nextLine(in, line, lineNumber)) {
        report(1, "Not a valid file, no data");
    } else if (float version = 0; scanFormat(line, "%f", {&version}) < 1) {
        report(1, "Line 1 should contain a version number, 0.00");
    } else if (!nextLine(in, line, lineNumber)) {
        report(2, "Not a valid file, no data");
    } else {
        // A third number left out is taken as none, so such a file is not examined.
        int a = 0, b = 0, c = -1;
        if (scanFormat(line, "%d %d %d", {&a, &b, &c}) < 1) {
            // Reached only when not even one number could be read. A line such as "2 1 0" scans,
            // fails the next test and ends the check without a message, with continuous_ still
            // false.
            report(2, "File is not marked as a continuous breakpoint,line should start with 1 1");
        } else if (a == 1 && b == 1 && (c == 0 || c == 1)) {
            continuous_ = true;
            checkDays(in, lineNumber);
            // Needs the breakpoints of the whole file, hence after checkDays.
            checkTimeUnits();
        }
    }
    closeReport();
}

// Defined here because the header only forward declares SafeFileWriter, and unique_ptr needs the
// complete type to destroy it.
breakpointClimate::~breakpointClimate() = default;

std::string breakpointClimate::reportPath() {
    return gDirectories.climatesDir() + pathSeparator() + "break_report.txt";
}

void breakpointClimate::report(int lineNumber, std::string_view message) {
    if (!reportFile_) {
        // One failed attempt to create the report is remembered, so later faults are dropped
        // instead of trying the file again.
        if (reportFailed_) return;
        reportFile_ = std::make_unique<trov::SafeFileWriter>(reportPath());
        if (!reportFile_->isOpen()) {
            reportFile_.reset();
            reportFailed_ = true;
            return;
        }
        reportFile_->write("Breakpoint file checking...\n_______________________\n");
    }
    // The explicit length is needed because a string_view need not end in a null character.
    reportFile_->write(trov::strprintf("Line %d: %.*s\n", lineNumber, static_cast<int>(message.size()), message.data()));
}

void breakpointClimate::closeReport() {
    if (!reportFile_) return;
    // hasReport() depends on this result, so it stays false when no fault was found or the commit
    // failed.
    reportWritten_ = reportFile_->commit();
    reportFile_.reset();
}

// Every line counts, read or missing, so the report names the line where
// something was expected.
bool breakpointClimate::nextLine(input_text::BoundedLineReader& in, std::string& line, int& lineNumber) {
    // Counted before reading: if a file has 15 lines, the failed read after them is number 16.
    ++lineNumber;
    const auto status = in.next(line);
    if (status == input_text::BoundedLineReader::Status::TooLong)
        report(lineNumber, trov::strprintf("Line is longer than %zu characters, the rest of it is ignored", kLineLimit));
    return status != input_text::BoundedLineReader::Status::End;
}

void breakpointClimate::checkDays(input_text::BoundedLineReader& in, int& lineNumber) {
    std::string line;
    nextLine(in, line, lineNumber);
    if (line.find(':') == std::string::npos) report(lineNumber, "Missing station name, 'Station: city'");
    nextLine(in, line, lineNumber);
    nextLine(in, line, lineNumber);
    float lat = 0, lon = 0, elev = 0;
    int observed = 0, begin = 0, years = 0;
    if (scanFormat(line, "%f %f %f %d %d %d", {&lat, &lon, &elev, &observed, &begin, &years}) < 6)
        report(lineNumber, "Station info not complete");
    checkMonthlyValues(in, lineNumber);
    nextLine(in, line, lineNumber);
    nextLine(in, line, lineNumber);
    while (nextLine(in, line, lineNumber)) {
        // Past the limit the remaining lines are still read to the end but no longer examined as
        // days, so days_ never exceeds kMaxDays.
        if (getDayCount() >= kMaxDays) continue;
        checkDayLine(in, line, lineNumber);
    }
}

void breakpointClimate::checkMonthlyValues(input_text::BoundedLineReader& in, int& lineNumber) {
    std::string line;
    Monthly maxima{}, minima{}, radiation{}, precipitation{};
    // Each of the four monthly rows follows a heading line, which is read and then overwritten by
    // the row itself.
    nextLine(in, line, lineNumber);
    nextLine(in, line, lineNumber);
    const int maxCount = scanMonthly(line, maxima);
    if (maxCount < 12) report(lineNumber, "Missing or incorrect max temperatures");
    nextLine(in, line, lineNumber);
    nextLine(in, line, lineNumber);
    const int minCount = scanMonthly(line, minima);
    if (minCount < 12) report(lineNumber, "Missing or incorrect min temperatures");
    // Compares only the months read in both rows: with 5 maxima and 12 minima, the first five.
    // Each offending month adds its own message, under the number of the minima line.
    for (int m = 0; m < maxCount && m < minCount; ++m)
        if (minima[static_cast<std::size_t>(m)] > maxima[static_cast<std::size_t>(m)])
            report(lineNumber, "Max temperature is less than min temperature");
    nextLine(in, line, lineNumber);
    nextLine(in, line, lineNumber);
    if (scanMonthly(line, radiation) < 12) {
        report(lineNumber, "Missing or incorrect solar radiation");
    } else {
        for (float r : radiation)
            if (r < 0) {
                report(lineNumber, "Solar radiation should be greater than zero");
                // One message is enough for the row, however many months are negative.
                break;
            }
    }
    nextLine(in, line, lineNumber);
    nextLine(in, line, lineNumber);
    if (scanMonthly(line, precipitation) < 12) report(lineNumber, "Missing or incorrect precipitation");
}

void breakpointClimate::checkDayLine(input_text::BoundedLineReader& in, const std::string& line, int& lineNumber) {
    StoredDay stored;
    int count = 0;
    float w[6] = {};
    // All ten values are required. A line that fails is not stored, so the next good day is
    // compared with the last stored one.
    if (scanFormat(line, "%d %d %d %d %f %f %f %f %f %f",
                   {&stored.day, &stored.month, &stored.year, &count, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5]}) < 10) {
        report(lineNumber, "Incorrect format should be day month year max min rad vel dir dew");
        return;
    }
    const int dayLine = lineNumber;
    if (days_.empty() && (stored.month != 1 || stored.day != 1)) report(dayLine, "First date should be January 1");
    if (stored.month < 1 || stored.month > 12 || stored.day < 1 || stored.day > 31) report(dayLine, "Bad month and day");
    if (!days_.empty()) {
        // Steps copies of the previous date forward: after 31 December 1999 only 1 January 2000 is
        // accepted.
        int m = days_.back().month, d = days_.back().day, y = days_.back().year;
        nextDate(m, d, y);
        if (m != stored.month || d != stored.day || y != stored.year)
            report(dayLine, "Dates are not in the correct order, there must be no missing days");
    }
    // A day with a count of zero or less keeps an empty record and a total of 0, and the queries
    // treat it as a day without data.
    if (count > 0) {
        if (count > kMaxBreakpoints)
            report(dayLine, trov::strprintf("More than %d breakpoints in one day, only the first %d are kept",
                                            kMaxBreakpoints, kMaxBreakpoints));
        // Gets the full count even above kMaxBreakpoints, so the surplus lines are consumed and
        // the next line read is again a day line.
        stored.record = readBreakpoints(in, count, lineNumber);
        if (stored.record) stored.total = stored.record->total();
    }
    // Date faults are only reported; the day is stored all the same and becomes the reference for
    // the next date.
    days_.push_back(std::move(stored));
}

std::optional<breakpointDay> breakpointClimate::readBreakpoints(input_text::BoundedLineReader& in, int count,
                                                                 int& lineNumber) {
    std::vector<float> times, depths;
    bool havePrevious = false;
    float previousTime = 0, previousDepth = 0;
    std::string line;
    for (int k = 0; k < count; ++k) {
        if (!nextLine(in, line, lineNumber)) {
            report(lineNumber, "Missing breakpoint, the file ends before the last breakpoint of the day");
            break;
        }
        float time = 0, depth = 0, extra = 0;
        const int n = scanFormat(line, "%f %f %f", {&time, &depth, &extra});
        if (n < 2) {
            report(lineNumber, "Breakpoint does not have correct format");
            // The bad line uses up one of the count but leaves the previous values alone, so the
            // next line is compared with the last readable breakpoint.
            continue;
        }
        if (n == 3) report(lineNumber, "Breakpoint line has extra data");
        if (havePrevious) {
            // The 0.0001 margin absorbs float noise. After a time of 2.50, 2.49 is out of order
            // and a second 2.50 has no length; an unchanged depth passes. Points reported here are
            // still kept.
            if (previousTime - 0.0001f > time || previousDepth - 0.0001f > depth)
                report(lineNumber, "Times or amounts are out of order - should be increasing");
            else if (std::fabs(time - previousTime) <= 0.0001f)
                report(lineNumber, "Breakpoint times are the same, the interval has no length");
        }
        havePrevious = true;
        // Updated even after an order fault, so one step back is reported once: in 1, 3, 2, 2.5
        // only the 2 draws a message.
        previousTime = time;
        previousDepth = depth;
        if (static_cast<int>(times.size()) < kMaxBreakpoints) {
            // Both lists grow together; breakpointDay indexes them in parallel and relies on equal
            // lengths.
            times.push_back(time);
            depths.push_back(depth);
        }
    }
    if (times.empty()) return std::nullopt;
    return breakpointDay(std::move(times), std::move(depths));
}

// Times written as hours and minutes (2.45 for 2:45) never show a fraction above .61.
void breakpointClimate::checkTimeUnits() {
    for (const StoredDay& d : days_) {
        if (!d.record) continue;
        for (int k = 0; k < d.record->count(); ++k) {
            const float t = d.record->time(k);
            // One such time settles it: 2.75 gives 75, so the file uses fractions of an hour and
            // no message is written. 2.45 gives 45 and proves nothing, so the search goes on.
            if ((t - std::trunc(t)) * 100 > 61) return;
        }
    }
    // The message concerns the whole file, so -1 stands in place of a line number.
    report(-1, "Check breakpoint times, the values shoule be in hours and fractions of an hour. 45 minutes past "
               "2:00 would be 2.75");
}

void breakpointClimate::nextDate(int& month, int& day, int& year) {
    int last = 31;
    if (month == 2)
        last = isLeapYear(year) ? 29 : 28;
    else if (month == 4 || month == 6 || month == 9 || month == 11)
        last = 30;
    // From 28 on the month length decides: 28 February becomes the 29th in 2000 but 1 March in
    // 2001.
    if (day <= 27 || day < last) {
        ++day;
        return;
    }
    day = 1;
    if (month == 12) {
        month = 1;
        ++year;
    } else {
        ++month;
    }
}

// Null means either an index out of range or a day without breakpoints. The pointer refers into
// days_, so it must not outlive this object.
const breakpointDay* breakpointClimate::dayRecord(int dayIndex) const {
    if (dayIndex < 0 || dayIndex >= getDayCount()) return nullptr;
    const auto& record = days_[static_cast<std::size_t>(dayIndex)].record;
    return record ? &*record : nullptr;
}

bool breakpointClimate::coversMinute(int dayIndex, int minute) const {
    const breakpointDay* d = dayRecord(dayIndex);
    const auto m = static_cast<float>(minute);
    return d && m >= d->firstMinute() && m <= d->lastMinute();
}

int breakpointClimate::getMinuteIntensities(MinuteValues& values, int dayIndex) const {
    values.fill(0.0f);
    const breakpointDay* d = dayRecord(dayIndex);
    if (!d) return 0;
    MinuteValues rates{};
    d->minuteRates(rates);
    // minuteRates cuts the start down to a whole minute, and this filter removes that extra one:
    // with a first breakpoint at 30.6 minutes, minute 30 has a rate but is left at 0 here, and
    // values begin at 31.
    for (int m = 0; m < breakpointDay::kMinutesPerDay; ++m)
        if (coversMinute(dayIndex, m)) values[static_cast<std::size_t>(m)] = rates[static_cast<std::size_t>(m)];
    return breakpointDay::kMinutesPerDay;
}

// The search includes startIndex itself. If it finds nothing, it returns the index one step
// against the search direction: forward from 8 gives 7, backward from 8 gives 9. That result may
// lie outside the stored days.
int breakpointClimate::findDayWithData(int startIndex, int direction) const {
    if (direction < 1) {
        for (int i = startIndex; i >= 0; --i)
            if (dayRecord(i)) return i;
        return startIndex + 1;
    }
    for (int i = startIndex; i < getDayCount(); ++i)
        if (dayRecord(i)) return i;
    return startIndex - 1;
}

float breakpointClimate::getDayTotal(int dayIndex) const {
    // The null test also covers the range, so the index is valid when days_ is read.
    return dayRecord(dayIndex) ? days_[static_cast<std::size_t>(dayIndex)].total : 0.0f;
}

std::vector<breakpointClimate::Interval> breakpointClimate::getDayBreakpoints(int dayIndex) const {
    std::vector<Interval> out;
    const breakpointDay* d = dayRecord(dayIndex);
    if (!d) return out;
    const auto clock = d->intervalClockTimes();
    const auto amounts = d->intervalAmounts();
    const auto rates = d->intervalRates();
    // The three lists have one entry per interval in the same order, so k addresses the same
    // interval in each.
    for (std::size_t k = 0; k < clock.size(); ++k)
        out.push_back({clock[k].startHour, clock[k].startMinute, clock[k].endHour, clock[k].endMinute, amounts[k], rates[k]});
    return out;
}

void breakpointClimate::getDayDate(int dayIndex, int& month, int& day, int& year) const {
    month = day = year = 0;
    // Tests only the range, so a day without breakpoints still gives its date; 0/0/0 marks an
    // index out of range.
    if (dayIndex < 0 || dayIndex >= getDayCount()) return;
    const StoredDay& d = days_[static_cast<std::size_t>(dayIndex)];
    month = d.month;
    day = d.day;
    year = d.year;
}

float breakpointClimate::sumDayTotals() const {
    float sum = 0;
    for (const StoredDay& d : days_)
        if (d.record) sum += d.record->total();
    return sum;
}
