/*
 * Refuses climate dialog values that cannot be used, stopping at the first fault and naming the
 * edit to correct. Storm types go through the date, the amount and then the intensity, whose
 * limits depend on amount and duration, so those two are checked first. A continuous climate has
 * only its years checked, and the other types pass as they are.
 */
#include "desktop/climate/generator/ClimateInputCheck.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/config/text/TextScanner.h"
#include "platform/core/Format.h"

namespace {

constexpr int kFirstEdit = 1000;
constexpr int kSecondEdit = 1022;
constexpr int kIntensityEdit = 1024;

// a / b for the checks, with a zero divisor giving an endless ratio (none for 0 / 0).
float ratio(float a, float b) {
    if (b != 0) return a / b;
    return a > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
}

std::optional<ClimateRefusal> checkStorm(const ClimateFields& f) {
    const std::string& date = f.first;
    // The unsigned char parameter matters: isdigit is undefined for negative values, which plain
    // char can give for accented letters.
    const bool digitsAndSlashes =
        std::ranges::all_of(date, [](unsigned char c) { return std::isdigit(c) || c == '/'; });
    if (!digitsAndSlashes || std::ranges::count(date, '/') != 2)
        return ClimateRefusal{"Please enter a correct format for the date", kFirstEdit};
    int month = 0, day = 0, year = 0;
    scanFormat(date, "%d/%d/%d", {&month, &day, &year});
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > 9999)
        return ClimateRefusal{"Please enter a valid day, month, or year", kFirstEdit};
    const float amount = stormAmountOf(f.second);
    if (f.metric && (amount < 0 || amount > 999))
        return ClimateRefusal{"Please enter a number between 0 and 999 for Storm Amount", kSecondEdit};
    if (!f.metric && (amount < 0 || amount > 39.33f))
        return ClimateRefusal{"Please enter a number between 0 and 39.33 for Storm Amount", kSecondEdit};
    // An empty refusal stops the generation without a message or an edit to focus.
    if (f.duration < 0 || f.duration > 99 || f.timeToPeak < 0 || f.timeToPeak > 100) return ClimateRefusal{};
    // With an amount of 2 and a duration of 1 the test is 0.5 * intensity > 999, so the limit
    // shown is 1998.
    if (f.peakIntensity < 0 || ratio(f.duration, amount) * f.peakIntensity > 999)
        return ClimateRefusal{trov::strprintf("Please enter a number between 0 and %0.0f for Max Intensity",
                                              static_cast<double>(ratio(amount, f.duration) * 999)),
                              kIntensityEdit};
    // The peak cannot lie below the storm's mean: 2 over 4 hours needs at least 0.5. A zero
    // duration with a positive amount gives an infinite mean and is refused here.
    if (ratio(amount, f.duration) > f.peakIntensity)
        return ClimateRefusal{
            "Max Intensity must be greater than or equal to \nStorm Amount divided by Storm Duration",
            kIntensityEdit};
    return std::nullopt;
}

std::optional<ClimateRefusal> checkContinuous(const ClimateFields& f) {
    // Text without a readable number counts as 0 and stops here; the next check catches a positive
    // number mixed with other characters.
    if (scanInt(f.first).value_or(0) < 1)
        return ClimateRefusal{"Please enter a number greater then 0 for Years of Simulation", kFirstEdit};
    if (f.first.empty() || !std::ranges::all_of(f.first, [](unsigned char c) { return std::isdigit(c) != 0; }))
        return ClimateRefusal{"Please enter an integer for Years of Simulation", kFirstEdit};
    return std::nullopt;
}

}  // namespace

float stormAmountOf(const std::string& text) { return scanFloat(text).value_or(0.0f); }

std::optional<ClimateRefusal> checkClimateInput(const ClimateFields& fields) {
    if (isStormType(fields.type)) return checkStorm(fields);
    if (fields.type == ClimateType::Continuous) return checkContinuous(fields);
    return std::nullopt;
}
