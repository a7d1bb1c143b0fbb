/*
 * Turns parameters into editor text and typed text back into stored values, through the unit rule
 * and storage that the derived kind supplies.
 */
#include "engine/config/databases/UnitTextRecord.h"

std::string UnitTextRecord::getParameterText(int index, bool english, std::optional<std::string_view> text,
                                             bool textEnglish) const {
    // This comes before the index check, so a text already in the wanted units returns unchanged
    // even for an index the kind lacks.
    if (text && english == textEnglish) return std::string(*text);
    if (!hasParameter(index)) return std::string(outOfRangeText());
    const ParameterUnit unit = unitOf(index);
    return text ? unitConvertedText(unit, *text, textEnglish, english)
                : unitDisplayText(unit, parameterValue(index), english);
}

void UnitTextRecord::setParameterText(int index, std::string_view text, bool english) {
    if (!hasParameter(index)) return;
    if (const std::optional<double> value = unitStoredValue(unitOf(index), text, english))
        storeParameter(index, *value);
}
