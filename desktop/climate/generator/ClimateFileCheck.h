#pragma once
// The check of a climate file a generator wrote, before it becomes the
// project's climate: plain reading, no windows.

#include <string>

// The most years a climate file may say it simulates; a larger count is no
// climate this program works with (and would overflow the count of days).
inline constexpr int kMaxClimateYears = 10000;

// True when the file holds a whole climate: its header and the days of every
// simulated year (one day for a storm).
bool isCompleteClimateFile(const std::string& path);

// True when the file is a continuous breakpoint climate holding at least one
// day, by the engine's breakpoint check (which reports faults in its report):
// a breakpoint import may cover any number of days.
bool isCompleteBreakpointFile(const std::string& path);
