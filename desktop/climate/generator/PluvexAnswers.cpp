/*
 * Turns the dialog's values into the generator's command line and the text it reads as typed
 * answers. Both versions share the block of typeAnswers, and each wraps it in its own opening and
 * closing lines. The generator takes answers by position, so the order of the lines must stay as
 * it is.
 */
#include "desktop/climate/generator/PluvexAnswers.h"

#include <algorithm>

#include "desktop/climate/generator/ClimateInputCheck.h"
#include "engine/config/text/Units.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/ShellQuote.h"

namespace pluvex_answers {

namespace {

constexpr int kLengthQuantity = 3;  // millimetres and inches

// The storm amount in inches as the generator wants it.
std::string amountInInches(const ClimateFields& f) {
    // English amounts pass as typed. Metric ones are converted and cut to four significant digits,
    // so 50 mm becomes "1.969".
    if (!f.metric) return f.second;
    const float inches = convertUnits(stormAmountOf(f.second), 0, kLengthQuantity, 1);
    return trov::strprintf("%0.4g", static_cast<double>(inches));
}

std::string dateWithBlanks(std::string date) {
    // The date is answered as three numbers: "06/15/2001" becomes "06 15 2001".
    std::ranges::replace(date, '/', ' ');
    return date;
}

// The option and its answers, a line each.
std::string typeAnswers(const ClimateFields& f) {
    std::string out;
    auto line = [&out](const std::string& text) { out += text + "\n"; };
    switch (f.type) {
    case ClimateType::Continuous:
        line("5");
        // The beginning year goes before the number of years, the reverse of their order in the
        // dialog's fields.
        line(f.second);
        line(f.first);
        break;
    case ClimateType::SingleStorm: {
        const double intensity = f.metric ? f.peakIntensity / 25.4 : f.peakIntensity;
        line("4");
        line(dateWithBlanks(f.first));
        line(amountInInches(f));
        line(trov::strprintf("%f", static_cast<double>(f.duration)));
        // The dialog holds a percentage and the answer is a fraction: 20 becomes "0.200000".
        line(trov::strprintf("%f", static_cast<double>(f.timeToPeak) / 100.0));
        line(trov::strprintf("%f", intensity));
        break;
    }
    case ClimateType::Tr55Storm:
        line("7");
        line(dateWithBlanks(f.first));
        line(amountInInches(f));
        break;
    case ClimateType::ObservedDaily:
    case ClimateType::Breakpoint:
        line("6");
        line(kDailyDataFile);
        break;
    }
    line(kOutputFile);
    return out;
}

}  // namespace

std::string commandLine(const ClimateFields& f, const std::string& installFolder, bool showConsole) {
    std::string command;
    // Only version 5 takes the station file, interpolation and seed as arguments; version 4.3 gets
    // the station file among its answers.
    if (!f.version5()) {
        command = trov::shellQuote(trov::joinPath(installFolder, trov::programFileName("pluvex430.exe")));
    } else {
        command = trov::shellQuote(trov::joinPath(installFolder, trov::programFileName("pluvex.exe"))) + " " +
                  trov::shellQuote(std::string("-i") + kStationFile);
        if (f.interpolation > 0) command += " " + trov::shellQuote(trov::strprintf("-I%d", f.interpolation));
        if (f.seedChecked) command += " " + trov::shellQuote(trov::strprintf("-r%d", f.seed));
    }
    // The redirections stay outside the quotes so that the shell acts on them.
    command += " < " + trov::shellQuote(kAnswerFile);
    if (!showConsole) command += " > " + trov::shellQuote(kConsoleFile);
    return command;
}

std::string version43(const ClimateFields& f) { return std::string("\n") + kStationFile + "\nn\n" + typeAnswers(f) + "n\n"; }

std::string version5(const ClimateFields& f, const std::string& command) { return typeAnswers(f) + command + "\n"; }

}  // namespace pluvex_answers
