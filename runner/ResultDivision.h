#pragma once
// Quotients of the runner's result files. A divisor of 0 (a profile without
// length, an element without area) would print inf or nan: the values are
// written as 0 instead, and a message names what was 0.

#include <string>

// True when the divisor can divide; otherwise the message is shown.
bool canDivideBy(double divisor, const std::string& what);
double dividedOrZero(double value, double divisor, const std::string& what);
