/*
 * Builds the stamp from a broken-down time with English names whatever the locale, since they come
 * from the tables here.
 */
#include "engine/config/text/Timestamp.h"

#include "platform/core/Format.h"

namespace {

constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const char* nameAt(const char* const* names, int count, int index) {
    return index >= 0 && index < count ? names[index] : "???";
}

}  // namespace

std::string formatTimestamp(const std::tm& time) {
    const bool pm = time.tm_hour >= 12;
    // Hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
    int hour = time.tm_hour > 12 ? time.tm_hour - 12 : time.tm_hour;
    if (hour == 0) hour = 12;
    // The first 19 characters of the C library's asctime text, with the 12-hour hour.
    std::string clock = trov::strprintf("%.3s %.3s%3d %.2d:%.2d:%.2d", nameAt(kWeekdays, 7, time.tm_wday),
                                        nameAt(kMonths, 12, time.tm_mon), time.tm_mday, hour, time.tm_min,
                                        time.tm_sec);
    // Weekday to seconds fill exactly 19 characters (3+1+3+3+1+8) when each field has its usual
    // width; tm_year counts from 1900.
    return trov::strprintf("%.19s %s %d", clock.c_str(), pm ? "PM" : "AM", time.tm_year + 1900);
}

std::string formatTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return formatTimestamp(local);
}

std::string pathSeparator() { return "/"; }
