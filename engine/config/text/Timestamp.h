#pragma once
// The time stamp of file headers and the path separator of this platform.

#include <ctime>
#include <string>

// The current local time as "Www Mmm dd hh:mm:ss AM yyyy", the hour on a
// 12-hour clock (hour 0 shown as 12).
std::string formatTimestamp();
// The same for a given broken-down local time.
std::string formatTimestamp(const std::tm& time);

// The separator joined between a folder and a file name: "/" here.
std::string pathSeparator();
