/*
 * Reads the number at the start of a text and formats numbers with fixed decimals.
 */
#include "desktop/shell/PreferencesText.h"

#include <cstdlib>
#include <string>

std::optional<float> leadingFloat(const QString& text) {
    const std::string s = text.toStdString();
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // strtof leaves end at the start when it converts nothing; "12.5 cm" gives 12.5.
    if (end == s.c_str()) return std::nullopt;
    return v;
}

float leadingFloatOrZero(const QString& text) { return leadingFloat(text).value_or(0.0f); }

QString formatFixed(double value, int decimals, int width) {
    return QStringLiteral("%1").arg(value, width, 'f', decimals);
}
