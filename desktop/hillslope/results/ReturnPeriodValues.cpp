/*
 * Assigns events to return periods, and reads the periods and the run length those assignments
 * depend on. Half the run length sets the limit in both places: shownCount stops at the first
 * period above it and parsePeriods refuses a list that passes it. That works because periods stand
 * in increasing order with kUnusedPeriod filling the tail. yearsOfLastRun supplies the length,
 * from the loss summary if it states one and otherwise from the project.
 */
#include "desktop/hillslope/results/ReturnPeriodValues.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <vector>

#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Format.h"

namespace return_periods {

namespace {

// Compared as doubles so that an odd run keeps its half: 7 years give 3.5, which shows 3 but not
// 4.
bool shown(int period, int years) { return static_cast<double>(period) <= static_cast<double>(years) / 2.0; }

}  // namespace

Periods initialPeriods() {
    Periods periods;
    periods.fill(kUnusedPeriod);
    constexpr std::array<int, 8> initial{2, 5, 10, 20, 25, 50, 100, 1000};
    std::copy(initial.begin(), initial.end(), periods.begin());
    return periods;
}

int shownCount(const Periods& periods, int years) {
    int n = 0;
    while (n < kSlots && shown(periods[static_cast<std::size_t>(n)], years)) ++n;
    return n;
}

Results returnPeriodValues(std::span<const float> events, const Periods& periods, int years) {
    Results results{};
    std::vector<float> kept;
    for (float v : events)
        if (std::fabs(v) > 0.0000001f) kept.push_back(v);
    const int n = static_cast<int>(kept.size());
    if (n == 0) return results;
    std::sort(kept.begin(), kept.end());
    const int k = shownCount(periods, years) - 1;  // the last period shown; -1 for none
    const auto value = [&kept](int i) { return kept[static_cast<std::size_t>(i)]; };
    // With periods 2, 5 and 10 shown and two events, n is not above k = 2, so 10 takes the larger,
    // 5 the smaller and 2 stays 0.
    if (n > k) {
        // Weibull plotting position of the event of rank r + 1 among n in the years.
        const double perEvent = static_cast<double>(years) / n;
        const auto period = [&](int i) { return perEvent / (1.0 - static_cast<double>(i + 1) / (n + 1)); };
        int at = 0;
        // period(i) grows with i, so at only moves forward. Ten events in 10 years give 11 / (10 -
        // i): for 2 years, index 5 (2.2) lies farther off than index 4 (1.83), so index 4 is
        // taken; for 5 years, index 8 (5.5) is nearer than index 7 (3.67).
        for (int slot = 0; slot <= k; ++slot) {
            const double t = periods[static_cast<std::size_t>(slot)];
            while (at < n && period(at) < t) ++at;
            if (at == n) break;
            if (at > 0 && period(at) - t > t - period(at - 1)) {
                results[static_cast<std::size_t>(slot)] = value(at - 1);
            } else {
                results[static_cast<std::size_t>(slot)] = value(at);
                // The next slot starts past this event but can still take it as at - 1.
                ++at;
            }
        }
    } else {
        // Fewer events than periods: the largest to the longest period, and down.
        for (int i = 0; i < n; ++i) results[static_cast<std::size_t>(k - i)] = value(n - 1 - i);
    }
    return results;
}

std::string periodsText(const Periods& periods, int years) {
    std::string text;
    const int n = shownCount(periods, years);
    for (int i = 0; i < n; ++i)
        text += trov::strprintf(i == 0 ? "%d" : ", %d", periods[static_cast<std::size_t>(i)]);
    return text;
}

ParsedPeriods parsePeriods(std::string_view text, int years) {
    const ParsedPeriods refused{std::nullopt, trov::strprintf("Intervals must be increasing integers, separated by "
                                                              "commas, upto a maximum of %d. ",
                                                              years / 2)};
    std::vector<int> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ',' || c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return refused;
        long long number = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            number = number * 10 + (text[i] - '0');
            // Tested at every digit, so a long run of digits is refused before number can
            // overflow.
            if (number > kUnusedPeriod) return refused;  // beyond any run's half
        }
        if (!numbers.empty() && number <= numbers.back()) return refused;
        numbers.push_back(static_cast<int>(number));
    }
    // The list is increasing, so its last number stands for all.
    if (numbers.empty() || numbers.back() > years / 2) return refused;
    // Guards the copy below into an array of kSlots.
    if (numbers.size() > static_cast<std::size_t>(kSlots))
        return {std::nullopt, trov::strprintf("At most %d return periods can be set.", kSlots)};
    Periods periods;
    periods.fill(kUnusedPeriod);
    std::copy(numbers.begin(), numbers.end(), periods.begin());
    return {periods, {}};
}

int yearsRun(const project& p) {
    return yearsRunCovers(p.getClimate(), p.simulationYears());
}

std::optional<int> yearsInLossSummary(const std::string& lossPath) {
    std::ifstream in(lossPath);
    std::string line;
    while (std::getline(in, line)) {
        // The first line with this phrase decides; a malformed one ends the search with nothing.
        if (line.find("Mean annual precipitation") == std::string::npos) continue;
        const std::size_t at = line.rfind(" for ");
        if (at == std::string::npos || line.find("year", at) == std::string::npos) return std::nullopt;
        const std::optional<int> years = scanInt(line.substr(at + 5));
        if (years && *years >= 1) return years;
        return std::nullopt;
    }
    return std::nullopt;
}

int yearsOfLastRun(const project& p) { return yearsInLossSummary(p.lossFileName(true)).value_or(yearsRun(p)); }

}  // namespace return_periods
