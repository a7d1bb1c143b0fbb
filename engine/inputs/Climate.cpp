/*
 * Reads the header of a climate file and the values of its first storm, and leaves the remaining
 * daily lines unread. readHeader takes the lines strictly by position and hands the station line
 * and the first data line to helpers that store into the object's fields. The station line is
 * searched three times, for the source note, for the station words and for the generator version.
 * Fields whose text does not scan keep what they held before.
 */
#include "engine/inputs/Climate.h"

#include <algorithm>
#include <filesystem>

#include "engine/config/text/TextScanner.h"
#include "engine/inputs/InputText.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

constexpr const char* kCaption = "Climate Setup Error";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void climate::readHeader(std::string_view pathText) {
    // Set before the file is looked up, so these defaults stand when the path is too long or the
    // file does not open.
    noMaker_ = true;
    desktopMade_ = false;
    station_.clear();
    state_.clear();
    simulatedYears_ = 0;
    generatorVersion_ = "4.3";
    rOption_ = 0;
    iOption_ = 0;

    const std::string path = input_text::locateFile(pathText);
    if (!input_text::pathFits(path, kTextLimit)) return;
    input_text::BoundedLineReader in(path, kLineLimit, input_text::BoundedLineReader::LongLines::Cut);
    if (!in.isOpen()) return;
    // Stored only once the file is open, and before any parsing, because the helpers name path_ in
    // their messages.
    path_ = path;

    std::string line;
    // A line that was cut is reported but still counts as read; only the end of the file gives
    // false.
    auto nextLine = [&] {
        const auto status = in.next(line);
        if (status == input_text::BoundedLineReader::Status::TooLong)
            trov::showErrorBox(kCaption, input_text::longLineText(path, in.lineNumber(), kLineLimit));
        return status != input_text::BoundedLineReader::Status::End;
    };
    nextLine();
    if (nextLine()) scanFormat(line, "%d", {&simulationMode_});
    if (nextLine()) readStationLine(line);
    nextLine();
    if (nextLine())
        scanFormat(line, "%f %f %f %d %d %d",
                   {&latitude_, &longitude_, &elevation_, &observedYears_, &beginYear_, &simulatedYears_});
    bool haveDataLine = false;
    for (int i = 0; i < 11; ++i) haveDataLine = nextLine();
    if (haveDataLine) readFirstStorm(line);
}

void climate::readStationLine(std::string_view line) {
    setSourceNote(line);
    readStationWords(line);
    readGeneratorVersion(line);
}

// Every word after the colon up to the maker's name belongs to the station;
// the word just before the maker is the state.
void climate::readStationWords(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    std::size_t p = colon + 1;
    std::string previous;
    for (;;) {
        while (p < line.size() && isBlank(line[p])) ++p;
        if (p >= line.size()) break;
        const std::size_t start = p;
        while (p < line.size() && !isBlank(line[p])) ++p;
        std::string word(line.substr(start, p - start));
        const bool desktop = startsWithIgnoringCase(word, "TROVDESK");
        if (desktop || startsWithIgnoringCase(word, "PLUVEX")) {
            // Words are kept with one trailing blank, so "IN " has a blank at index 2 and gives
            // "IN", while "IND " gives "IND".
            const bool twoLetters = previous.size() >= 3 && isBlank(previous[2]);
            state_ = previous.substr(0, twoLetters ? 2 : 3);
            // Removes the blank that followed the last station word. "Station: OLD MILL IN PLUVEX"
            // leaves "OLD MILL IN" as the station, with the state still part of it.
            if (!station_.empty()) station_.pop_back();
            if (desktop) desktopMade_ = true;
            noMaker_ = false;
            return;
        }
        while (p < line.size() && isBlank(line[p])) ++p;
        const bool last = p >= line.size();
        // Runs of blanks between words shrink to one; the last word of the line gets none.
        if (!last) word += ' ';
        station_ += word;
        previous = std::move(word);
        if (last) return;
    }
}

void climate::readGeneratorVersion(std::string_view line) {
    std::size_t at = line.find("PLUVEX VERSION");
    // The length of the marker text, to step past it; it has to change together with the string
    // searched for.
    std::size_t length = 14;
    if (at == std::string_view::npos) {
        at = line.find("PLUVEX VER.");
        length = 11;
    }
    if (at == std::string_view::npos) return;
    std::size_t p = at + length;
    while (p < line.size() && line[p] == ' ') ++p;
    const std::size_t start = p;
    while (p < line.size() && line[p] != ' ') ++p;
    generatorVersion_ = input_text::boundedField(line.substr(start, p - start), kVersionLimit,
                                                 "The generator version", path_);
    // Options are looked for only behind the version: "PLUVEX VERSION 4.3 -r:0 -I:2" gives version
    // 4.3 and the options 0 and 2.
    const std::string_view rest = line.substr(p);
    if (auto r = rest.find("-r:"); r != std::string_view::npos) scanFormat(rest.substr(r + 3), "%d", {&rOption_});
    if (auto i = rest.find("-I:"); i != std::string_view::npos) scanFormat(rest.substr(i + 3), "%d", {&iOption_});
}

void climate::readFirstStorm(std::string_view line) {
    // One asterisk anywhere gives up the whole line in favour of fixed storm values, set directly
    // in the units of the fields.
    if (line.find('*') != std::string_view::npos) {
        trov::showErrorBox(kCaption, trov::strprintf("Error found in %s, using default value", path_.c_str()));
        stormTimeToPeak_ = 20;
        stormAmount_ = 6;
        stormPeak_ = 3;
        stormDuration_ = 2;
        stormDate_ = "6/1/1";
        return;
    }
    int day = 0, month = 0, year = 0;
    float amount = 0, duration = 0, timeToPeak = 0, ratio = 0;
    const int n = scanFormat(line, "%d %d %d %f %f %f %f",
                             {&day, &month, &year, &amount, &duration, &timeToPeak, &ratio});
    // Only what scanned changes, so a bad line cannot rescale the old values.
    if (n >= 1) stormDay_ = day;
    if (n >= 2) stormMonth_ = month;
    if (n >= 3) {
        stormYear_ = year;
        stormDate_ = trov::strprintf("%d/%d/%d", month, day, year);
    }
    // Millimetres to inches: 50.8 becomes 2.
    if (n >= 4) stormAmount_ = static_cast<float>(amount / 25.4);
    if (n >= 5) stormDuration_ = duration;
    // The file holds a fraction of the duration, the field a percentage: 0.2 becomes 20.
    if (n >= 6) stormTimeToPeak_ = timeToPeak * 100;
    if (n >= 7) {
        stormPeakRatio_ = ratio;
        // Mean intensity times the peak ratio: 2 inches in 4 hours with ratio 3 peak at 1.5 inches
        // per hour. It relies on the amount and duration set just above, and a zero duration gives
        // 0 instead of a division by zero.
        stormPeak_ = stormDuration_ > 0 ? stormAmount_ / stormDuration_ * stormPeakRatio_ : 0;
    }
}

void climate::setSourceNote(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    const auto bar = line.find('|');
    if (bar == std::string_view::npos) {
        sourceNote_.clear();
        return;
    }
    // One byte of the limit is set aside for the line break added here.
    sourceNote_ = input_text::cutToLimit(line.substr(bar), kTextLimit - 1) + "\n";
}

std::string climate::getFileName() const { return std::filesystem::path(path_).filename().string(); }

int yearsRunCovers(const climate* header, int simulationYears) {
    if (!header || !header->isContinuous()) return 1;
    // A run of 50 years on a climate of 30 covers 30.
    return std::min(simulationYears, header->getYears());
}
