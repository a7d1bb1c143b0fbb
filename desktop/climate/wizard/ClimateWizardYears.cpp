#include "desktop/climate/wizard/ClimateWizardYears.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/config/text/TextScanner.h"
#include "engine/inputs/ObservedWeatherOutputs.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace climate_wizard_years {

namespace fs = std::filesystem;

namespace {

constexpr int kYearsLine = 4;  // line 5, counted from 0
constexpr int kKeptFields = 5;

// A year beyond those of the daily input counts as none read.
int yearOfLine(const std::string& line) {
    int month = 0, day = 0, year = 0;
    if (scanFormat(line, "%d %d %d", {&month, &day, &year}) != 3) return -1;
    return year >= observed_weather::kEarliestDailyYear && year <= observed_weather::kLatestDailyYear ? year : -1;
}

// The line up to the end of its fifth blank- or tab-separated field.
std::string firstFields(const std::string& line) {
    std::size_t at = 0;
    for (int f = 0; f < kKeptFields; ++f) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string::npos) return line;
        at = line.find_first_of(" \t", at);
        if (at == std::string::npos) return line;
    }
    return line.substr(0, at);
}

}  // namespace

std::optional<int> observedYears(const fs::path& dailyInput) {
    trov::LineReader in(dailyInput);
    if (!in.isOpen()) return std::nullopt;
    std::string line, first, last;
    int lines = 0;
    while (in.next(line)) {
        if (lines++ == 0) first = line;
        last = line;
    }
    // An empty file leaves both lines empty; they read as no year, so the answer becomes 1.
    int from = yearOfLine(first), to = yearOfLine(last);
    if (from < 0 || to < 0 || to < from) {
        from = 1;
        // Whole division drops a part year: 1000 lines give 2 years, and 200 lines still give 1.
        to = std::max(1, lines / 365);
    }
    return to - from + 1;
}

bool patchYears(const fs::path& climateFile, int years) {
    const auto text = trov::readWholeFile(climateFile);
    if (!text) return false;
    const fs::path copy = climateFile.parent_path() / "tmpout2.cli";
    // The copy comes first, so a failure here leaves the climate file untouched.
    if (!trov::writeFileSafely(copy, *text)) return false;
    std::istringstream in(*text);
    std::string out, line;
    for (int n = 0; std::getline(in, line); ++n) {
        // Without this the carriage return would end up in the middle of the patched line; the
        // rewritten file ends its lines with a bare line feed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out += n == kYearsLine ? firstFields(line) + trov::strprintf("%16d", years) : line;
        out += '\n';
    }
    return trov::writeFileSafely(climateFile, out);
}

}  // namespace climate_wizard_years
