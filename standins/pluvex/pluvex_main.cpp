// pluvex / pluvex430: a stand-in of the PLUVEX climate generator. It reads the
// answers of the climate tools on standard input, the station parameter file
// they name, and writes the climate file they ask for, with values that follow
// deterministically from the station's parameters and the random seed.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ClimateWriter.h"
#include "StationFile.h"
#include "standins/common/StandinSupport.h"

namespace {

constexpr const char* kUsage =
    "usage: pluvex [-i<station file>] [-I<interpolation>] [-r<seed>] < answers\n"
    "       pluvex430 < answers\n"
    "\n"
    "A STAND-IN for the PLUVEX climate generator, not the generator itself.\n"
    "Answers, one a line. pluvex430 begins with an empty line, the station file and \"n\";\n"
    "then the option and its answers:\n"
    "  5  beginning year, years, output file                       continuous climate\n"
    "  4  month day year, amount (in), duration (h), time to peak\n"
    "     (fraction), peak intensity (in/h), output file           single storm\n"
    "  7  month day year, amount (in), output file                 TR-55 storm\n"
    "  6  daily data file, output file                             observed daily data\n"
    "The environment variable PLUVEX_STANDIN_FAIL makes it fail:\n"
    "  nooutput  an ERROR line and no climate file\n"
    "  hang      part of the climate file, then no end (for Cancel)\n"
    "  crash     part of the climate file, then an abort\n";

// The answers in order, taken one at a time. Past the end it yields empty text, so a short input
// ends in an ordinary check such as "no output file".
struct Answers {
    std::vector<std::string> lines;
    std::size_t next = 0;
    std::string take() { return next < lines.size() ? lines[next++] : std::string(); }
};

// Prints the reason on standard output and returns the exit code, so that main can report and
// leave in one statement.
int fail(const std::string& text) {
    std::cout << "ERROR: " << text << std::endl;
    return 1;
}

std::vector<pluvex::ObservedDay> readObserved(const std::string& path) {
    std::vector<pluvex::ObservedDay> days;
    std::ifstream in(path);
    std::string line;
    // Lines without all six numbers, such as headings, are skipped. "10 4 1998 120 71 50" is 4
    // October 1998 with 1.2 in of rain. A file that cannot be opened gives no days.
    while (std::getline(in, line)) {
        pluvex::ObservedDay d;
        // A day a line: month, day, year, precipitation (hundredths of an inch), Tmax, Tmin (F); -999 missing.
        if (std::sscanf(line.c_str(), "%d %d %d %lf %lf %lf", &d.month, &d.day, &d.year, &d.precipHundredths,
                        &d.tmaxF, &d.tminF) == 6)
            days.push_back(d);
    }
    return days;
}

// Counts calendar years with both ends included, 1990 to 1992 being 3. It looks only at the first
// and last day, so the data must be in date order.
int countYears(const std::vector<pluvex::ObservedDay>& days) {
    if (days.empty()) return 0;
    return days.back().year - days.front().year + 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name tells the version, never the folders above it.
    const std::string self = std::filesystem::path(argv[0]).filename().string();
    const bool v43 = self.find("430") != std::string::npos;
    pluvex::Header header;
    header.version = v43 ? "4.3" : "5.3";
    std::string parFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        }
        // The letter case tells the station file from the interpolation, and the value follows its
        // switch without a space. A number that does not parse becomes 0.
        if (a.starts_with("-i")) parFile = std::string(a.substr(2));
        else if (a.starts_with("-I")) header.interpolation = std::atoi(argv[i] + 2);
        else if (a.starts_with("-r")) header.seed = std::atoi(argv[i] + 2);
        else {
            std::cerr << kUsage;
            return 2;
        }
    }
    Answers answers;
    // All input is read up to its end before anything is done, so the caller must close the pipe.
    // Empty lines are kept because answers are known by position.
    for (std::string line; std::getline(std::cin, line);) answers.lines.push_back(standin::trimmed(line));
    // This version starts with three extra answers, and the station file among them replaces one
    // given by -i. All three must be taken, or the option would be read from the wrong line.
    if (v43) {
        answers.take();
        parFile = answers.take();
        answers.take();
    }
    if (parFile.empty()) return fail("no station parameter file");

    const std::string option = answers.take();
    std::string error;
    // The station is checked before the option is looked at, so a bad station file is reported
    // first.
    const auto station = pluvex::readStationFile(parFile, error);
    if (!station) return fail(error);

    const std::string mode = standin::failureMode("PLUVEX_STANDIN_FAIL");
    // Requested here, the failure comes before the output is opened, so a climate file from an
    // earlier run stays as it was.
    if (mode == "nooutput") return fail("generation failed on request (PLUVEX_STANDIN_FAIL)");

    // The climate is built in memory first. A bad answer found on the way therefore leaves no
    // half-written file, and the failure modes know how long a third of it is.
    std::ostringstream text;
    std::string output;
    if (option == "5") {
        header.beginYear = std::atoi(answers.take().c_str());
        header.years = std::atoi(answers.take().c_str());
        // An answer that is missing or not a number reads as 0 and is caught here as well.
        if (header.years < 1) return fail("the number of years must be at least 1");
        output = answers.take();
        pluvex::writeContinuous(text, *station, header);
    } else if (option == "4" || option == "7") {
        pluvex::Storm storm;
        // The date must give all three numbers. The temporary string lives until the whole
        // condition is evaluated, so its pointer is valid during the scan.
        if (std::sscanf(answers.take().c_str(), "%d %d %d", &storm.month, &storm.day, &storm.year) != 3)
            return fail("bad storm date");
        storm.amountInches = std::atof(answers.take().c_str());
        if (option == "4") {
            storm.durationHours = std::atof(answers.take().c_str());
            storm.timeToPeak = std::atof(answers.take().c_str());
            storm.peakInchesPerHour = std::atof(answers.take().c_str());
        } else {
            // A TR-55 type II storm: a day long, peaking half-way.
            storm.durationHours = 24;
            storm.timeToPeak = 0.5;
            // The peak is ten times the mean intensity: 2.4 in over the day is 0.1 in/h on average
            // and 1 in/h at the peak, which writeStorm turns into a ratio of 10.
            storm.peakInchesPerHour = storm.amountInches / 24 * 10.0;
        }
        header.mode = 2;
        header.years = 1;
        header.observedYears = 1;
        output = answers.take();
        pluvex::writeStorm(text, *station, header, storm);
    } else if (option == "6") {
        const auto days = readObserved(answers.take());
        if (days.empty()) return fail("no observed daily data");
        // The header takes its years from the data itself, so it agrees with the day lines written
        // below it.
        header.years = countYears(days);
        header.observedYears = header.years;
        header.beginYear = days.front().year;
        output = answers.take();
        pluvex::writeObserved(text, *station, header, days);
    } else {
        return fail("unknown option \"" + option + "\"");
    }
    if (output.empty()) return fail("no output file");

    // Binary mode keeps line ends as written on every platform. Opening empties an existing file,
    // so it waits until the answers have been checked.
    std::ofstream out(output, std::ios::binary);
    if (!out) return fail("cannot write " + output);
    const std::string all = text.str();
    if (mode == "hang" || mode == "crash") {
        // The explicit flush puts the partial file on disk, since an abort does not write out
        // stream buffers.
        out << all.substr(0, all.size() / 3) << std::flush;
        if (mode == "crash") std::abort();
        std::this_thread::sleep_for(std::chrono::hours(1));
        return 1;
    }
    out << all;
    // Buffered text may fail to reach the disk only at the close, for example when it is full, so
    // the stream is tested after it and not before.
    out.close();
    if (!out) return fail("cannot write " + output);
    std::cout << "PLUVEX stand-in: wrote " << output << std::endl;
    return 0;
}
