/*
 * Keeps divisions by 0 out of the result files: dividedOrZero divides only after canDivideBy has
 * accepted the divisor.
 */
#include "runner/ResultDivision.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

bool canDivideBy(double divisor, const std::string& what) {
    // Infinite and NaN divisors are turned down as well as 0.
    if (divisor != 0 && std::isfinite(divisor)) return true;
    trov::showErrorBox("Result file", trov::strprintf("%s is 0; the values divided by it are written as 0", what.c_str()),
                       0);
    return false;
}

double dividedOrZero(double value, double divisor, const std::string& what) {
    return canDivideBy(divisor, what) ? value / divisor : 0.0;
}
