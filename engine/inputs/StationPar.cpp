/*
 * Loads a station's .PAR file into memory and writes it back in the same fixed columns. The
 * constructor only stores the path; read() then takes the name line, the position line, the
 * elevation line and a fixed number of monthly rows, in that order, and ends with false when the
 * elevation or a row cannot be used. The row labels are kept as read, because write() puts them
 * back and picks each row's decimals from them. Reading and writing must therefore agree on the
 * column widths.
 */
#include "engine/inputs/StationPar.h"

#include <filesystem>
#include <utility>

#include "engine/config/text/TextScanner.h"
#include "engine/inputs/InputText.h"
#include "engine/inputs/UsStates.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

bool stationParIsBlank(char c) { return c == ' ' || c == '\t'; }

// Whole part of a value read from a file, kept within what an int holds.
int wholeNumber(float v) {
    // Casting a float outside int's range is undefined, so the limits come first. The negated test
    // also catches NaN, which gives -1000000000. Within the limits the fraction is dropped: 12.9
    // gives 12 and -12.9 gives -12.
    if (!(v > -1.0e9f)) return -1000000000;
    if (!(v < 1.0e9f)) return 1000000000;
    return static_cast<int>(v);
}

}  // namespace

stationPar::stationPar(std::string_view path) : path_(trov::normalizeSeparators(path)) {}

bool stationPar::read() {
    // Set at the start and cleared by each failing return, so read_ tells how the latest read
    // ended. Fields filled before a failure keep their new values.
    read_ = true;
    if (path_.empty()) return read_ = false;
    const std::string path = input_text::locateFile(path_);
    if (!input_text::pathFits(path, kPathLimit)) return read_ = false;
    input_text::BoundedLineReader in(path, kLineLimit, input_text::BoundedLineReader::LongLines::Cut);
    if (!in.isOpen()) {
        // The error_code form does not throw, so the message still appears, with an empty
        // directory, when the current one cannot be found.
        std::error_code ec;
        const std::string cwd = std::filesystem::current_path(ec).string();
        trov::showErrorBox(path, trov::strprintf("Could not find PAR file %s from directory: %s", path.c_str(), cwd.c_str()));
        return read_ = false;
    }
    // Set before the first line is read, because reportLongLine() names the file from path_.
    path_ = path;

    std::string line;
    // A line over its limit is cut and reported, but reading goes on with the part kept; only the
    // end of the file gives false.
    auto nextLine = [&](std::size_t limit) {
        const auto status = in.next(line);
        if (line.size() > limit || status == input_text::BoundedLineReader::Status::TooLong) {
            line.resize(limit);
            reportLongLine(in.lineNumber());
        }
        return status != input_text::BoundedLineReader::Status::End;
    };
    if (nextLine(kNameLineLimit)) readNameLine(line);
    if (nextLine(kLineLimit)) {
        float years = 0;
        // Years are scanned as a float because the file has them with a point, as in "30.". Three
        // values are enough, so a line without TYPE is accepted and type_ keeps its value.
        if (scanFormat(line, " LATT=%f LONG=%f YEARS=%f TYPE=%d", {&latitude_, &longitude_, &years, &type_}) >= 3)
            years_ = wholeNumber(years);
    }
    if (nextLine(kLineLimit)) scanFormat(line, " ELEVATION =%f TP5 =%f TP6=%f ", {&elevation_, &tp5_, &tp6_});
    // Checked even when the elevation line was missing or not understood; the value held before is
    // then what counts.
    if (!checkElevation(elevation_, path)) return read_ = false;
    int rows = 0;
    // The row count is tested first, so no line after the last row is read.
    while (rows < kRows && nextLine(kLineLimit)) {
        if (!readRow(line, rows)) {
            trov::showErrorBox(trov::strprintf("Error in reading .PAR file %s", path.c_str()), path);
            return read_ = false;
        }
        ++rows;
    }
    // A file ending early would be written back with empty rows.
    if (rows < kRows) {
        trov::showErrorBox(trov::strprintf("Error in reading .PAR file %s", path.c_str()),
                           trov::strprintf("%s ends at line %d, before all %d rows were read", path.c_str(),
                                           in.lineNumber(), kRows));
        return read_ = false;
    }
    return read_;
}

bool stationPar::checkElevation(float elevation, const std::string& path) {
    // Readers of the file take the elevation as a whole number of feet or metres.
    if (elevation >= kLowestElevation && elevation <= kHighestElevation) return true;
    trov::showErrorBox(trov::strprintf("Error in reading .PAR file %s", path.c_str()),
                       trov::strprintf("The elevation %g of %s is not from %g to %g feet", static_cast<double>(elevation),
                                       path.c_str(), static_cast<double>(kLowestElevation),
                                       static_cast<double>(kHighestElevation)));
    return false;
}

void stationPar::reportLongLine(int lineNumber) const {
    // The name line has its own limit, so the line number decides which one the message gives.
    trov::showErrorBox(trov::strprintf("Error in reading .PAR file %s", path_.c_str()),
                       input_text::longLineText(path_, lineNumber, lineNumber == 1 ? kNameLineLimit : kLineLimit));
}

// The name field is the line's first 40 characters; its last word is the state
// code when it has at most 3 characters.
void stationPar::readNameLine(std::string_view line) {
    // With fewer than 40 characters the line is kept whole as the name and no state code is looked
    // for.
    if (line.size() < kNameField) {
        // The characters after the end count as part of the last word.
        stateCode_ = "???";
        stationName_ = std::string(line);
    } else {
        const std::string field(line.substr(0, kNameField));
        // Searches backwards: i stops at the end of the last word, j at the blank before it. In "
        // CHICAGO IL" followed by blanks, i is 10 and j is 8, so length is 2 and the code "IL".
        std::size_t i = kNameField - 1;
        while (i > 0 && stationParIsBlank(field[i])) --i;
        std::size_t j = i;
        while (j > 0 && !stationParIsBlank(field[j])) --j;
        const std::size_t length = i - j;
        if (length > 3) {
            stateCode_ = "???";
            stationName_ = field;
        } else {
            stateCode_ = field.substr(j + 1, length);
            // Skips the blanks between name and code. In the same example k stops at 7, which
            // gives " CHICAGO", and the leading blank is taken off below.
            std::size_t k = j;
            while (k > 0 && stationParIsBlank(field[k])) --k;
            stationName_ = field.substr(0, k + 1);
        }
    }
    // The writer puts one blank before the name; without taking it off again the
    // name would grow by a blank at every read and write.
    if (!stationName_.empty() && stationName_.front() == ' ') stationName_.erase(0, 1);
}

// Cuts the values by position, not at blanks, because a value filling its column, such as -10.25,
// touches the one before it.
bool stationPar::readRow(std::string_view line, int row) {
    Row values{};
    for (std::size_t m = 0; m < values.size(); ++m) {
        const std::size_t at = kLabelWidth + m * kValueWidth;
        // A line that ends early gives an empty field, whose scan fails and refuses the row.
        const std::string_view field = at < line.size() ? line.substr(at, kValueWidth) : std::string_view{};
        if (scanFormat(field, "%f", {&values[m]}) < 1) return false;
    }
    // Stored only after every month has been scanned, so a refused row leaves the table unchanged.
    values_[static_cast<std::size_t>(row)] = values;
    labels_[static_cast<std::size_t>(row)] = std::string(line.substr(0, kLabelWidth));
    return true;
}

bool stationPar::write(std::optional<std::string_view> newPath) {
    if (newPath) {
        const std::string path = trov::normalizeSeparators(*newPath);
        if (!input_text::pathFits(path, kPathLimit)) return false;
        // The new path replaces the old one before writing and stays even if writing fails; later
        // calls without a path use it.
        path_ = path;
    }
    if (path_.empty()) return false;
    const std::string nameAndState = stationName_ + " " + stateCode_;
    // One blank and 39 padded characters fill the 40-character name field that readNameLine() cuts
    // out, so what follows is not taken as part of the name.
    std::string text = trov::strprintf(" %-39s 999999 0\n", nameAndState.c_str());
    text += trov::strprintf(" LATT=%7.2lf LONG=%7.2lf YEARS= %2d. TYPE= %1d \n", static_cast<double>(latitude_),
                            static_cast<double>(longitude_), years_, type_);
    // The elevation goes out as a whole number, so 612.8 is written as 612 and reads back without
    // its fraction.
    text += trov::strprintf(" ELEVATION =%5d. TP5 =%5.2f TP6=%5.2f \n", wholeNumber(elevation_),
                            static_cast<double>(tp5_), static_cast<double>(tp6_));
    for (std::size_t r = 0; r < values_.size(); ++r) text += writeRows(labels_[r], values_[r]);
    text += "\n\n\n";
    return trov::writeFileSafely(path_, text);
}

std::string stationPar::writeRows(std::string_view label, const Row& values) {
    const bool solar = label.find("SOL") != std::string_view::npos;
    // "SOL" is looked for first and gives one decimal, "Time" gives three and other labels two.
    const int decimals = solar ? 1 : label.find("Time") != std::string_view::npos ? 3 : 2;
    // The precision limits how much of the label is read, as a string_view need not end in a null.
    // Shorter labels are padded on the left to 8 characters.
    std::string line = trov::strprintf("%8.*s", static_cast<int>(label.size()), label.data());
    // Each value takes six columns. The replacement below is as wide as the text it replaces, so
    // the columns hold: " -0.12" becomes "  -.12".
    for (float v : values) line += trov::strprintf("%6.*f", decimals, static_cast<double>(v));
    // A small negative value shows as a blank, a minus sign and its decimals.
    if (!solar)
        for (auto at = line.find("-0."); at != std::string::npos; at = line.find("-0.", at + 3)) line.replace(at, 3, " -.");
    return line + "\n";
}

int stationPar::getRow(int row, Row& values) const {
    // A row outside the table gives 0 and leaves the caller's values untouched; otherwise the
    // result is the number of months.
    if (row < 0 || row >= kRows) return 0;
    values = values_[static_cast<std::size_t>(row)];
    return kMonths;
}

void stationPar::setYears(float v) { years_ = wholeNumber(v); }

void stationPar::setRow(int row, const Row& values) {
    if (row < 0 || row >= kRows) return;
    // The row's label is not changed, so write() keeps using the decimals that label calls for.
    values_[static_cast<std::size_t>(row)] = values;
}

std::optional<std::string> stationPar::getStateName() const {
    if (stateCode_.size() >= 3) return std::nullopt;
    const std::string code = stateCode_.substr(0, 2);
    for (const auto& [name, abbreviation] : us_states::kStates)
        if (code == abbreviation) return std::string(name);
    return std::nullopt;
}
