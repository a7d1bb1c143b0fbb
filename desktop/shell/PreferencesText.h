#pragma once
// Numbers read from the texts of the preference pages as the old controls read
// them: the number at the start of the text.

#include <QString>

#include <optional>

// The number the text begins with (blanks before it aside); nothing when it begins with none.
std::optional<float> leadingFloat(const QString& text);
// The same, 0 when the text begins with no number.
float leadingFloatOrZero(const QString& text);
// A value with a fixed number of decimals, right-aligned in the width, as "%8.2f" writes it.
QString formatFixed(double value, int decimals, int width = 0);
