// The yearly soil loss from the event output: each event's detached mass is its
// average detachment times the profile width times its detachment length.

#include <optional>
#include <string>

#include "engine/config/text/TextScanner.h"
#include "engine/config/text/UnitFactors.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/OutputText.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Format.h"
#include "runner/OutputFile.h"
#include "runner/PostProcessing.h"

namespace {

constexpr std::size_t kEventLossFileLineLimit = 255;
constexpr int kHeaderLines = 3;

struct Event {
    int day = 0, month = 0, year = 0;
    float values[13] = {};
};

bool readEvent(const std::string& line, Event& e) {
    float* v = e.values;
    return scanFormat(line, "%d %d %d %f %f %f %f %f %f %f %f %f %f %f %f %f",
                      {&e.day, &e.month, &e.year, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                       &v[9], &v[10], &v[11], &v[12]}) == 16;
}

}  // namespace

std::optional<float> writeYearlyEventLossFile(project& p) {
    const std::string file = p.outputDirPrefix(true) + "avgloss_qest_yearly.txt";
    output_text::OutputLines lines(p.eventFileName(true), kEventLossFileLineLimit);
    // Made even without events.
    if (!lines.isOpen()) return writeOutputFile(file, "") ? std::optional<float>(0.0f) : std::nullopt;
    const double width = p.profile() ? p.profile()->getWidth() : 0.0;
    const double length = p.getLength();
    // The profile's area in acres; a profile without area has no loss per acre.
    const double acres = length * unit_factor::kFeetPerMetreRounded * width * unit_factor::kFeetPerMetreRounded / 43560.0;
    const auto tonsPerAcre = [&](double kg) { return acres > 0 ? kg * 2.205 / 2000.0 / acres : 0.0; };

    std::string text;
    std::string line;
    for (int i = 0; i < kHeaderLines; ++i)
        if (!lines.next(line)) break;
    double yearTotal = 0, total = 0;
    int year = 0;  // the year being added up; 0 before the first event
    // An event outside the run's years is no event of this run (the years between
    // events are written out, so a year from nowhere would never end).
    const int lastYear = p.simulationYears();
    while (lines.next(line)) {
        Event e;
        if (!readEvent(line, e) || e.year < 1 || e.year > lastYear) continue;
        if (year == 0 || e.year != year) {
            if (year != 0) {
                const double t = tonsPerAcre(yearTotal);
                text += trov::strprintf("%d %f\n", year, t);
                total += t;
            }
            for (int y = year + 1; y < e.year; ++y) text += trov::strprintf("%d 0\n", y);
            year = e.year;
            yearTotal = 0;
        }
        yearTotal += static_cast<double>(e.values[3]) * width * static_cast<double>(e.values[11]);
    }
    if (year != 0) {
        const double t = tonsPerAcre(yearTotal);
        text += trov::strprintf("%d %f\n", year, t);
        total += t;
    }
    if (!writeOutputFile(file, text)) return std::nullopt;
    // Without simulated years there is no yearly average.
    return p.simulationYears() > 0 ? static_cast<float>(total / p.simulationYears()) : 0.0f;
}
