/*
 * Reads one station file into the values the dialog shows and the file names the generator run
 * needs. State and number come first from the file name, then the first line gives the shown name
 * after its colon and the third line the location. Without a colon the shown text stays empty and
 * the location is not read.
 */
#include "desktop/climate/breakpoint/BreakClimateStation.h"

#include <cstdio>
#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

BreakStation::BreakStation(const std::string& path) {
    // "<st><nnnn>st.dat": the name without its extension, then ".dat".
    const std::filesystem::path p(path);
    stationFile_ = p.stem().string() + ".dat";
    stateCode_ = stationFile_.substr(0, 2);
    // For "mn0012st.dat" the state is "mn" and the number 12, so the leading zeros are gone from
    // the shown text and the file names.
    if (stationFile_.size() > 2) std::sscanf(stationFile_.substr(2, 4).c_str(), "%d", &stationNumber_);

    trov::LineReader in(p);
    std::string line;
    if (!in.next(line)) return;
    const auto colon = line.find(':');
    if (colon == std::string::npos) return;
    const auto start = line.find_first_not_of(" \t", colon + 1);
    std::string name = start == std::string::npos ? std::string() : line.substr(start);
    const std::string ending = trov::strprintf("-%d", stationNumber_);
    // The name is cut, never the ending: with "-1234" it keeps at most 122 characters.
    if (name.size() + ending.size() > kDisplayLimit) name.resize(kDisplayLimit - ending.size());
    displayText_ = name + ending;
    in.next(line);
    if (!in.next(line)) line.clear();
    readLocation(line);
}

void BreakStation::readLocation(const std::string& line) {
    char word[128] = {};
    // Starts from the file name's number, which therefore stays when the line ends too early.
    int number = stationNumber_;
    const int n = std::sscanf(line.c_str(), "%127s %f %f %f %d %d %d", word, &latitude_, &longitude_, &elevation_,
                              &observedYears_, &number, &simulatedYears_);
    stationNumber_ = number;
    if (n != 7) trov::showErrorBox("TMPR", "Could not read location information");
}

std::string BreakStation::climateFileName() const {
    return trov::strprintf("%s%d.cli", stateCode_.c_str(), stationNumber_);
}

std::string BreakStation::listingFileName() const {
    return trov::strprintf("%s%d.err", stateCode_.c_str(), stationNumber_);
}
