// trov (stand-in): takes the place of the TROV erosion model, which is not on
// this machine. It reads the run answer file on standard input, reads the
// inputs it names, and writes the outputs it asks for in the model's layouts,
// with values from a simple documented estimate (Estimate.h). The console
// shows the model's banner, "SIMULATION YEAR = n" lines and its completion line.
//
// TROV_STANDIN_FAIL makes it fail on purpose:
//   "nooutput"     runs and completes but writes no output file
//   "error"        prints an "ERROR" line and ends with code 1, without outputs
//   "nocompletion" writes the outputs but never prints the completion line
//   "crash"        aborts after the first simulation year
//   "slow"         sleeps 30 s after the first year, for callers that cancel it
//   "noconverge"   answers a calibration with yields that do not follow the factors
//   "badyield"     answers a calibration with yields printed as "NaN"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Answers.h"
#include "Estimate.h"
#include "HillslopeOutputs.h"
#include "Inputs.h"
#include "Watershed.h"

namespace {

using namespace standin;

constexpr int kUsageExit = 2;
constexpr int kErrorExit = 1;

void printUsage() {
    std::printf(
        "trov (stand-in for the TROV erosion model; it does not simulate)\n"
        "usage: trov < answers.run\n"
        "Reads a run answer file on standard input, the input files it names, and\n"
        "writes the outputs it asks for with values from a simple erosion estimate.\n"
        "TROV_STANDIN_FAIL=nooutput|error|nocompletion|crash|slow|noconverge|badyield makes it fail on purpose.\n");
}

void printBanner() {
    std::printf(
        " TROV hillslope and watershed model (stand-in)\n"
        "    VERSION   2024.500\n"
        " ----\n"
        " ** Release of the stand-in for this desktop **\n\n");
    std::fflush(stdout);
}

std::string failure() {
    const char* how = std::getenv("TROV_STANDIN_FAIL");
    return how ? how : "";
}

int fail(const std::string& text) {
    std::printf(" *** ERROR *** %s\n", text.c_str());
    std::fflush(stdout);
    return kErrorExit;
}

// One line per simulated year; a planned failure strikes after the first.
void announceYears(int years, const std::string& how) {
    for (int y = 1; y <= years; ++y) {
        std::printf(" SIMULATION YEAR = %5d\n", y);
        std::fflush(stdout);
        if (y != 1) continue;
        if (how == "crash") std::abort();
        if (how == "slow") std::this_thread::sleep_for(std::chrono::seconds(30));
    }
}

int runHillslope(const HillslopeAnswers& a, const std::string& how) {
    const SlopeInput slope = readSlope(a.slope);
    const SoilInput soil = readSoil(a.soilInput);
    const ClimateInput climate = readClimate(a.climate);
    const ManagementInput management = readManagement(a.management);
    if (!slope.read) return fail("cannot read the slope input " + a.slope);
    if (!soil.read) return fail("cannot read the soil input " + a.soilInput);
    if (!climate.read) return fail("cannot read the climate input " + a.climate);
    if (!management.read) std::printf(" Management input %s not read: annual crops assumed\n", a.management.c_str());
    const Estimate e = estimate(slope, soil, climate, management, a.years);
    announceYears(e.years, how);
    if (how != "nooutput") {
        std::string failed;
        if (!writeHillslopeOutputs({a, e, management}, failed)) return fail("cannot write the output " + failed);
        answerCalibration(e, management, how);
    }
    // The desktop takes the line only at the start of a line, without blanks.
    if (how != "nocompletion") std::printf("\nTROV COMPLETED HILLSLOPE SIMULATION SUCCESSFULLY\n");
    return 0;
}

int runWatershedAnswers(const WatershedAnswers& a, const std::string& how) {
    announceYears(a.mode == 2 ? 1 : std::max(1, a.years), how);
    if (how != "nooutput") {
        std::string failed;
        if (!runWatershed(a, failed)) return fail("cannot write the output " + failed);
    }
    if (how != "nocompletion") std::printf("\n TROV COMPLETED WATERSHED SIMULATION SUCCESSFULLY\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 || isatty(STDIN_FILENO)) {
        printUsage();
        return argc > 1 && (std::string_view(argv[1]) == "-h" || std::string_view(argv[1]) == "--help") ? 0
                                                                                                        : kUsageExit;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (lines.empty()) {
        printUsage();
        return kUsageExit;
    }
    printBanner();
    const std::string how = failure();
    if (how == "error") return fail("the stand-in was asked to fail (TROV_STANDIN_FAIL=error)");
    try {
        const RunRequest request = readAnswers(std::move(lines));
        if (!request.proceed) return 0;
        const int result =
            request.hillslope ? runHillslope(*request.hillslope, how) : runWatershedAnswers(*request.watershed, how);
        std::fflush(stdout);
        return result;
    } catch (const AnswerError& e) {
        return fail("bad run answers: " + e.text);
    }
}
