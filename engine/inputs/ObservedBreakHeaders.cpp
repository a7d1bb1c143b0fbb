/*
 * Recognises the header line of an observed breakpoint file and sets columns, units, flags and
 * delimiters from its words. The three tests look for marker words in a line that is already
 * upper-cased. The read functions pass the line to readWords, which numbers the words from 1,
 * upper-cases each one and hands it to a keyword handler. A column whose word does not occur keeps
 * the number it had, so the settings passed in serve as defaults.
 */
#include "engine/inputs/ObservedBreakHeaders.h"

#include <cctype>
#include <functional>
#include <vector>

#include "engine/config/text/TextScanner.h"

namespace observed_break {

namespace {

struct HeaderWord {
    std::string text;
    char terminator = '\n';
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A run of blanks ends one word, but each comma or semicolon ends a word of its own. "YEAR,,MO"
// therefore gives three words, the middle one empty, and MO is column 3.
std::vector<HeaderWord> headerWords(std::string_view line) {
    std::vector<HeaderWord> words;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < line.size() && isBlank(line[i])) ++i;
    };
    skipBlanks();
    while (i < line.size() && line[i] != '\r' && line[i] != '\n') {
        HeaderWord w;
        while (i < line.size() && line[i] != ',' && line[i] != ';' && !isBlank(line[i]) && line[i] != '\r' &&
               line[i] != '\n')
            w.text += line[i++];
        // A last word with nothing after it keeps '\n' as its terminator, which checks no
        // delimiter box.
        if (i < line.size()) w.terminator = line[i++];
        skipBlanks();
        words.push_back(std::move(w));
    }
    return words;
}

// Each word's terminator checks its box of the file; the keyword handler gets the column (from 1).
void readWords(std::string_view line, Delimiters& delimiters,
               const std::function<void(const std::string&, int)>& keyword) {
    // Blanks are the preset delimiter, so their box is cleared first and comes back only when a
    // blank ends a word. The other boxes are never cleared here: "YEAR,MO" switches comma on and
    // leaves blanks off.
    delimiters.spacesOrTabs = false;
    const auto words = headerWords(line);
    for (std::size_t n = 0; n < words.size(); ++n) {
        const HeaderWord& w = words[n];
        if (w.terminator == ',') delimiters.comma = true;
        if (w.terminator == ';') delimiters.semicolon = true;
        if (isBlank(w.terminator)) delimiters.spacesOrTabs = true;
        keyword(upperCased(w.text), static_cast<int>(n) + 1);
    }
}

// Matches substrings, not whole words: "MO" is also found in "MONTH" and "DA" in "DATE". Case
// counts, hence the upper-cased line.
bool containsAll(std::string_view text, std::initializer_list<std::string_view> parts) {
    for (std::string_view p : parts)
        if (text.find(p) == std::string_view::npos) return false;
    return true;
}

}  // namespace

std::string upperCased(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because toupper is undefined for negative char values
    // other than EOF.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool isDailyHeader(std::string_view upperLine) { return containsAll(upperLine, {"TMAX", "TMIN"}); }
bool isValueHeader(std::string_view upperLine) { return containsAll(upperLine, {"YEAR", "MO", "DA", "VALUE"}); }
bool isIntervalHeader(std::string_view upperLine) { return containsAll(upperLine, {"DATE", "START", "END"}); }

void readDailyHeader(std::string_view line, ObservedBreakSettings& s) {
    // readIntervalHeader sets the same unit, so with an interval event file the order in which the
    // two headers are read does not matter.
    if (s.intervalForm) s.temperatureUnit = TemperatureUnit::C;
    DailyColumns& c = s.daily;
    // Words are compared whole here. An unknown word sets nothing but still uses up a column
    // number. The include flags are only switched on, so a header without SOLAR leaves an earlier
    // true in place.
    readWords(line, s.dailyDelimiters, [&](const std::string& word, int column) {
        if (word == "TMAX") c.tmax = column;
        else if (word == "TMIN") c.tmin = column;
        else if (word == "YEAR") c.year = column;
        else if (word == "MONTH") c.month = column;
        else if (word == "DAY") c.day = column;
        else if (word == "DATE") c.year = c.month = c.day = column;
        else if (word == "SOLAR") {
            c.solar = column;
            s.includeSolar = true;
        } else if (word == "WINDVEL") {
            c.windVelocity = column;
            s.includeWindVelocity = true;
            s.windUnit = WindUnit::MetersPerSecond;
        } else if (word == "WINDDIR") {
            c.windDirection = column;
            s.includeWindDirection = true;
        } else if (word == "DEW") {
            c.dewPoint = column;
            s.includeDewPoint = true;
        }
    });
    s.missingValueCode = ObservedBreakSettings::kHeaderMissingCode;
}

void readValueHeader(std::string_view line, ObservedBreakSettings& s, HeaderControls& controls) {
    EventColumns& c = s.event;
    readWords(line, s.eventDelimiters, [&](const std::string& word, int column) {
        if (word == "VALUE") c.amount = column;
        else if (word == "YEAR") c.year = column;
        else if (word == "MO") c.month = column;
        else if (word == "DA") c.day = column;
        else if (word == "TIME") {
            c.time = column;
            // Only a TIME word switches to the time-stamp form; without one the form stays as it
            // was.
            s.intervalForm = false;
        }
    });
    controls.endColumnEnabled = false;
    s.missingValueCode = ObservedBreakSettings::kHeaderMissingCode;
}

void readIntervalHeader(std::string_view line, ObservedBreakSettings& s, HeaderControls& controls) {
    s.temperatureUnit = TemperatureUnit::C;
    s.precipUnit = PrecipUnit::Mm;
    controls.stormControlsEnabled = false;
    EventColumns& c = s.event;
    readWords(line, s.eventDelimiters, [&](const std::string& word, int column) {
        // The shared column number is what makes readEventDate split a single date text.
        if (word == "DATE") c.year = c.month = c.day = column;
        else if (word == "YEAR") c.year = column;
        else if (word == "MONTH") c.month = column;
        else if (word == "DAY") c.day = column;
        else if (word == "START") {
            c.time = column;
            // From now on readEventLine needs a readable end time as well, or the line gives no
            // event.
            s.intervalForm = true;
        } else if (word == "END") c.end = column;
        else if (word == "AMOUNT" || word == "PRCP") c.amount = column;
    });
    s.missingValueCode = ObservedBreakSettings::kHeaderMissingCode;
}

}  // namespace observed_break
