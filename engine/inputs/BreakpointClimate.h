#pragma once
// Reads a breakpoint climate file day by day, checks it line by line and
// writes every fault into "break_report.txt" in the climates folder; keeps each
// day's date, total and breakpoints for the graphs.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inputs/BreakpointClimateDay.h"

namespace trov {
class SafeFileWriter;
}
namespace input_text {
class BoundedLineReader;
}

class breakpointClimate {
public:
    static constexpr int kMaxDays = 7300;
    static constexpr int kMaxBreakpoints = 400;
    static constexpr std::size_t kPathLimit = 255;
    // Longest line content read (lines were read in pieces of 254 characters, line end included).
    static constexpr std::size_t kLineLimit = 253;
    using MinuteValues = breakpointDay::MinuteValues;

    struct Interval {
        int startHour, startMinute, endHour, endMinute;
        float amount;  // mm added in the interval
        float rate;    // mm/h
    };

    // Runs the whole check.
    explicit breakpointClimate(std::string_view path);
    ~breakpointClimate();
    breakpointClimate(const breakpointClimate&) = delete;
    breakpointClimate& operator=(const breakpointClimate&) = delete;

    bool isOpen() const { return opened_; }
    bool isContinuous() const { return continuous_; }
    bool hasReport() const { return reportWritten_; }
    const std::string& getPath() const { return path_; }
    int getDayCount() const { return static_cast<int>(days_.size()); }
    // Where the check writes its report: the climates folder's "break_report.txt".
    static std::string reportPath();

    // Appends one fault to the report, creating the report on the first call.
    void report(int lineNumber, std::string_view message);

    // 1440 when the day has breakpoints (values filled), else 0 (values all 0).
    int getMinuteIntensities(MinuteValues& values, int dayIndex) const;
    int findDayWithData(int startIndex, int direction) const;
    float getDayTotal(int dayIndex) const;
    // The intervals between the day's breakpoints; none for a day out of range or without breakpoints.
    std::vector<Interval> getDayBreakpoints(int dayIndex) const;
    void getDayDate(int dayIndex, int& month, int& day, int& year) const;
    float sumDayTotals() const;

private:
    struct StoredDay {
        int day = 0, month = 0, year = 0;
        float total = 0;
        std::optional<breakpointDay> record;
    };

    bool nextLine(input_text::BoundedLineReader& in, std::string& line, int& lineNumber);
    void checkDays(input_text::BoundedLineReader& in, int& lineNumber);
    void checkMonthlyValues(input_text::BoundedLineReader& in, int& lineNumber);
    void checkDayLine(input_text::BoundedLineReader& in, const std::string& line, int& lineNumber);
    std::optional<breakpointDay> readBreakpoints(input_text::BoundedLineReader& in, int count, int& lineNumber);
    void checkTimeUnits();
    static void nextDate(int& month, int& day, int& year);
    bool coversMinute(int dayIndex, int minute) const;
    const breakpointDay* dayRecord(int dayIndex) const;
    void closeReport();

    std::string path_;
    bool opened_ = false;
    bool continuous_ = false;
    std::vector<StoredDay> days_;
    bool reportWritten_ = false;
    bool reportFailed_ = false;
    std::unique_ptr<trov::SafeFileWriter> reportFile_;
};
