// tempra: a stand-in of the TEMPRA breakpoint climate generator. Run in the
// breakpoint generator folder, it reads a state code and a station number on
// standard input, the station data file "<st><nnnn>st.dat" of that folder, and
// writes the breakpoint climate file "<st><n>.cli" and its listing "<st><n>.err".

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "BreakpointText.h"
#include "StationData.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "standins/common/StandinSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: tempra < answers\n"
    "\n"
    "A STAND-IN for the TEMPRA breakpoint climate generator, not the generator itself.\n"
    "Answers, one a line: the station's state code, then its number. It reads the\n"
    "station data file \"<st><nnnn>st.dat\" of the current folder and writes \"<st><n>.cli\"\n"
    "and the listing \"<st><n>.err\" there.\n"
    "The environment variable TEMPRA_STANDIN_FAIL makes it fail:\n"
    "  warnings  \"Warning\" lines in the listing, the climate file as usual\n"
    "  errors    an \"Error\" line in the listing, the climate file as usual\n"
    "  nooutput  an \"Error\" line in the listing and no climate file\n"
    "  hang      no end (for Cancel)\n"
    "  crash     an abort before anything is written\n";

// "<st><nnnn>st.dat", any letter case.
std::optional<fs::path> stationFile(const std::string& state, int number) {
    // The padded name is tried first: state "in" and number 7 look for "in0007st.dat", then
    // "in7st.dat".
    for (const std::string& name : {trov::strprintf("%s%04dst.dat", state.c_str(), number),
                                    trov::strprintf("%s%dst.dat", state.c_str(), number)})
        if (auto found = trov::findFileIgnoringCase(name)) return found;
    return std::nullopt;
}

// A file that cannot be opened leaves the stream failed, so the write does nothing and the result
// is false. Binary mode keeps the line ends as they are in the text.
bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    // The program takes its input from standard input alone, so an argument only brings up the
    // usage text: exit code 0 when help was asked for, 2 for anything else.
    if (argc > 1) {
        const std::string a = argv[1];
        const bool help = a == "-h" || a == "--help";
        (help ? std::cout : std::cerr) << kUsage;
        return help ? 0 : 2;
    }
    std::string state, numberText;
    std::getline(std::cin, state);
    std::getline(std::cin, numberText);
    state = standin::trimmed(state);
    // Text that does not start with a number gives 0, and the run goes on with station 0.
    const int number = std::atoi(standin::trimmed(numberText).c_str());
    // The state code becomes the front of the file names below, where a slash would lead into
    // another folder.
    if (state.empty() || state.find('/') != std::string::npos) {
        std::cout << "ERROR: no state code on standard input" << std::endl;
        return 1;
    }
    const std::string mode = standin::failureMode("TEMPRA_STANDIN_FAIL");
    // Comes before any file is opened, so a run that ends here leaves no listing behind.
    standin::crashOrHangOnRequest(mode);

    // The output names carry the number without padding: station 7 of "in" writes "in7.cli",
    // though its data may come from "in0007st.dat".
    const std::string base = trov::strprintf("%s%d", state.c_str(), number);
    const std::string listingPath = base + ".err";
    std::string listing = "TEMPRA stand-in listing for station " + base + "\n";
    std::string error;
    std::optional<tempra::StationData> station;
    // Either branch that ends without a station has set error, which the listing and the console
    // message below depend on.
    if (const auto file = stationFile(state, number)) station = tempra::readStationData(file->string(), error);
    else error = trov::strprintf("no station data file %s%04dst.dat", state.c_str(), number);
    // Only a station that was read is dropped here, so a missing or unreadable data file still
    // reports its own reason in this mode.
    if (station && mode == "nooutput") {
        station.reset();
        error = "generation failed on request (TEMPRA_STANDIN_FAIL)";
    }
    // The listing is written on this path too, so a failed run leaves its reason in a file as well
    // as on the console.
    if (!station) {
        writeText(listingPath, listing + "  Error: " + error + "\n");
        std::cout << "ERROR: " << error << std::endl;
        return 1;
    }
    listing += "  station " + station->name + trov::strprintf(", %d years simulated\n", station->simulatedYears);
    if (mode == "warnings") listing += "  warning: missing day\n  Warning: radiation estimated\n";
    // This mode still writes the climate file and exits with 0; only the listing tells of the
    // error.
    if (mode == "errors") listing += "\tError: breakpoint depths out of order\n";
    listing += "  done\n";
    // The climate file goes first, so that the listing can still record a failure to write it.
    if (!writeText(base + ".cli", tempra::breakpointClimateText(*station))) {
        writeText(listingPath, listing + "  Error: cannot write " + base + ".cli\n");
        return 1;
    }
    writeText(listingPath, listing);
    std::cout << "TEMPRA stand-in: wrote " << base << ".cli" << std::endl;
    return 0;
}
