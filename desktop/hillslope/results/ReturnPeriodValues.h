#pragma once
// Values of an event series for chosen return periods: the events above zero
// ranked by the Weibull plotting position over the years of the run, each
// return period taking the event whose position lies nearest above or below
// it. The table of periods is kept in 100 slots, the periods in use first in
// increasing order, every further slot 10000.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class project;

namespace return_periods {

inline constexpr int kSlots = 100;
inline constexpr int kUnusedPeriod = 10000;
using Periods = std::array<int, kSlots>;
using Results = std::array<float, kSlots>;

// 2, 5, 10, 20, 25, 50, 100, 1000.
Periods initialPeriods();
// How many periods are shown for a run of these years: those not above half of them.
int shownCount(const Periods& periods, int years);

// The value of every period slot (0 where the events give none).
Results returnPeriodValues(std::span<const float> events, const Periods& periods, int years);

// The periods shown, "2, 5, 10"; empty when none is.
std::string periodsText(const Periods& periods, int years);
// The periods of a list of whole numbers separated by commas, blanks or tabs,
// or the reason it is refused.
struct ParsedPeriods {
    std::optional<Periods> periods;
    std::string refusal;
};
ParsedPeriods parsePeriods(std::string_view text, int years);
inline constexpr const char* kRefusalCaption = "Error in interval setup";

// The years the project's last run covered: its simulation years, cut to the
// climate's years for a continuous climate that has fewer (the run stopped
// there); a single storm is one year.
int yearsRun(const project& p);
// The years a run's loss summary says it covered ("Mean annual precipitation ... for 6 years");
// nothing when the file does not say.
std::optional<int> yearsInLossSummary(const std::string& lossPath);
// The years the project's last run covered as its output states them, else as yearsRun.
int yearsOfLastRun(const project& p);

}  // namespace return_periods
