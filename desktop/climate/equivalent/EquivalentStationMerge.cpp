/*
 * Builds one station parameter file out of two, with the local statistics on top and the chosen
 * station's remaining lines below. The text is put together in memory, written to the work file,
 * read back through the station reader to settle its state code, and copied over the station file
 * last. Relabelling a file for a new location shares the step that fits name and code into the
 * name line.
 */
#include "desktop/climate/equivalent/EquivalentStationMerge.h"

#include <optional>
#include <vector>

#include "engine/config/text/TextScanner.h"
#include "engine/inputs/StationPar.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace fs = std::filesystem;

namespace equivalent_station {

namespace {

constexpr std::size_t kLocalLines = 12;  // name, location, elevation and nine monthly rows
constexpr std::size_t kMonthlyRows = 9;

std::optional<std::vector<std::string>> readLines(const fs::path& path) {
    trov::LineReader in(path);
    if (!in.isOpen()) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; in.next(line);) lines.push_back(line);
    return lines;
}

// A file with fewer lines than expected yields an empty line here instead of an index past the
// end; the static string keeps the returned reference valid.
const std::string& lineAt(const std::vector<std::string>& lines, std::size_t at) {
    static const std::string none;
    return at < lines.size() ? lines[at] : none;
}

// The name line holds a blank and 39 characters of name, a blank and the code.
constexpr std::size_t kNameAndCode = 39;

std::string withoutTrailingBlanks(std::string text) {
    const auto end = text.find_last_not_of(" \t");
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

bool failed(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return false;
}

// A name read with a long last word keeps the blanks of its whole field: they
// would push the code out of the field again.
bool labelStation(stationPar& par, const std::string& name, const std::string& code, std::string* why) {
    // A two-letter code leaves 39 - 2 - 1 = 36 characters for the name, the 1 being the blank
    // before the code. The test keeps the unsigned subtraction from wrapping when the code is as
    // long as the field.
    const std::size_t room = kNameAndCode > code.size() ? kNameAndCode - code.size() - 1 : 0;
    par.setStationName(withoutTrailingBlanks(withoutTrailingBlanks(name).substr(0, room)));
    par.setStateCode(code);
    return par.write() || failed(why, "Could not write " + par.getPath());
}

}  // namespace

bool labelForLocation(const fs::path& file, const std::string& name, const std::string& code, std::string* why) {
    stationPar par(file.string());
    return par.read() && labelStation(par, name, code, why);
}

std::string mergedLocationLine(const std::string& local, const std::string& station) {
    const auto stationType = station.find("TYPE");
    if (stationType == std::string::npos) return local;
    const auto localType = local.find("TYPE");
    if (localType != std::string::npos) return local.substr(0, localType) + station.substr(stationType);
    // Without a TYPE of its own the local line gives up its last character for a blank, so "LONG=
    // 90 " goes on as "LONG= 90 TYPE= 3".
    const std::string kept = local.empty() ? local : local.substr(0, local.size() - 1);
    return kept + " " + station.substr(stationType);
}

bool mergeParameters(const MergeFiles& files, const std::function<bool(std::string_view)>& isKnownCode,
                     const std::string& locationCode, std::string* why) {
    stationPar station(files.station.string());
    if (!station.read()) return false;
    const auto stationLines = readLines(files.station);
    if (!stationLines) return failed(why, "Could not read " + files.station.string());
    const auto localLines = readLines(files.local);
    if (!localLines) return failed(why, "Could not read " + files.local.string());

    std::string text = lineAt(*localLines, 0) + "\n";
    text += mergedLocationLine(lineAt(*localLines, 1), lineAt(*stationLines, 1)) + "\n";
    float elevation = 0;
    scanFormat(lineAt(*localLines, 2), " ELEVATION = %f", {&elevation});
    if (!stationPar::checkElevation(elevation, files.local.string())) return false;
    // The cast drops the fraction, so 1023.7 is written as " ELEVATION = 1023."; TP5 and TP6 come
    // from the station.
    text += trov::strprintf(" ELEVATION =%5d. TP5 =%5.2f TP6=%5.2f \n", static_cast<int>(elevation),
                            static_cast<double>(station.getTP5()), static_cast<double>(station.getTP6()));
    for (std::size_t i = 3; i < 3 + kMonthlyRows && i < localLines->size(); ++i) text += (*localLines)[i] + "\n";
    // Index 12 is the first line after three heading lines and nine monthly rows, so the station's
    // own versions of those are left out.
    for (std::size_t i = kLocalLines; i < stationLines->size(); ++i) text += (*stationLines)[i] + "\n";
    if (!trov::writeFileSafely(files.merged, text, why)) return false;

    stationPar merged(files.merged.string());
    // A new label is written into the work file before the copy below, so the station file
    // receives it too.
    if (merged.read() && !isKnownCode(merged.getStateCode()) &&
        !labelStation(merged, merged.getStationName(), locationCode, why))
        return false;
    trov::makeWritable(files.station);
    return trov::copyFileSafely(files.merged, files.station, why);
}

}  // namespace equivalent_station
