/*
 * Finds climate stations by state, country or nearest value and fetches their parameter files.
 * Names and codes are translated through the US state table and countries.txt; the stations
 * themselves come from .par files in the data folder, the station list and the county database.
 * findParFile ties the parts together: it picks a station from the list, chooses an archive and
 * has copyParToTemp leave the file as temp.par in the data folder. Missing sources mostly show up
 * as empty results, not as errors.
 */
#include "desktop/climate/stations/CliStationCatalog.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/config/session/ZipArchive.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/UsStates.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/PlainFileName.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCountries = "countries.txt";
constexpr const char* kTempPar = "temp.par";

std::string lower(std::string text) {
    // Taking unsigned char matters: tolower is undefined for the negative values a plain char can
    // hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Strips both ends, not only the front; a carriage return goes from the end only.
std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// One station list line: "\"in\",\"NAME\";number;value".
struct ListedStation {
    std::string code;
    std::string name;
    int number = 0;
    // Empty when the line has no readable value: parStations still lists such a station,
    // findParFile passes over it.
    std::optional<double> value;
};

// The positions are fixed up to the name: in "il","CHICAGO";110072;41.5 the code is at 1 and 2,
// the name starts at 6 and its closing quote is at 13. The semicolon must follow directly. An
// empty name or a missing number refuses the line, a missing value does not.
std::optional<ListedStation> readListedLine(std::string_view line) {
    if (line.size() < 7) return std::nullopt;
    ListedStation s;
    s.code = std::string(line.substr(1, 2));
    const auto close = line.find('"', 6);
    if (close == std::string_view::npos || close == 6) return std::nullopt;
    s.name = std::string(line.substr(6, close - 6));
    if (close + 1 >= line.size() || line[close + 1] != ';') return std::nullopt;
    TextScanner scan(line.substr(close + 2));
    const auto number = scan.readInt();
    if (!number) return std::nullopt;
    s.number = *number;
    if (scan.expect(';')) s.value = scan.readDouble();
    return s;
}

}  // namespace

CliStationCatalog::Folders CliStationCatalog::Folders::fromSession() {
    return {gDirectories.getInstallClimateGeneratorDir(), gDirectories.climateGeneratorDir(),
            gDirectories.getDataDir()};
}

// db_ is built from folders_, so the class must declare folders_ first. A database that does not
// open is no error here; countyStations then returns nothing.
CliStationCatalog::CliStationCatalog(std::optional<std::string> stationListFileName, Folders folders)
    : stationList_(stationListFileName.value_or(std::string())),
      folders_(std::move(folders)),
      db_(trov::joinPath(folders_.dataRoot, "data/trov-counties-sqlite.db")) {
    dbOpen_ = db_.open();
}

std::string CliStationCatalog::stationListPath() const { return trov::joinPath(folders_.install, stationList_); }

bool CliStationCatalog::isUsStateName(std::string_view name) {
    return std::ranges::any_of(us_states::kStates, [&](const auto& s) { return equalsIgnoringCase(s.name, name); });
}

// States come first in table order, then the country folders sorted by name. A folder named like a
// state is left out, as the table already supplied it. If the folder cannot be read, the states
// alone remain.
std::vector<std::string> CliStationCatalog::stateNames(const std::string& folder, bool namesOnly) const {
    std::vector<std::string> names;
    for (const auto& s : us_states::kStates) names.emplace_back(s.name);
    if (namesOnly) return names;
    std::error_code ec;
    std::vector<std::string> countries;
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        if (!item.is_directory(ec)) continue;
        const std::string name = item.path().stem().string();
        // Programs beside the generator keep their help in "<program>_help".
        if (name.empty() || name == "." || name == ".." || name == "maps" || name.ends_with("_help") ||
            isUsStateName(name))
            continue;
        countries.push_back(name);
    }
    std::ranges::sort(countries);
    names.insert(names.end(), countries.begin(), countries.end());
    return names;
}

// Joins two sources: the .par files in the state's own data folder, sorted by path, then the
// matching lines of the station list. A name without a code yields only the files.
std::vector<CliStationCatalog::Entry> CliStationCatalog::parStations(const std::string& state) const {
    std::vector<Entry> entries;
    std::error_code ec;
    // A name with path parts could lead out of the data folder, so only a plain one is used as a
    // folder.
    if (trov::isPlainFileName(state)) {
        std::vector<fs::path> files;
        for (const auto& item : fs::directory_iterator(trov::joinPath(folders_.data, state), ec))
            if (item.is_regular_file(ec) && trov::matchesMask(item.path().filename().string(), "*.par"))
                files.push_back(item.path());
        std::ranges::sort(files);
        for (const auto& f : files) entries.push_back({readParStationName(f.string()), f.filename().string()});
    }
    const auto code = countryFolder(state);
    if (!code || stationList_.empty()) return entries;
    const std::string wanted = lower(*code);
    trov::LineReader in(stationListPath());
    std::string line;
    bool found = false;
    while (in.next(line)) {
        const auto listed = readListedLine(line);
        const bool same = line.size() >= 3 && line.substr(1, 2) == wanted;
        // Lines of one code must stand together in the list: after the first station found, a line
        // with another code ends the search.
        if (found && !same) break;
        // An unreadable line with the right code is passed over without ending the block.
        if (!same || !listed) continue;
        found = true;
        // Pads the number to six digits: code "il" and number 1234 give "il001234.par".
        entries.push_back({listed->name, trov::strprintf("%s%06d.par", wanted.c_str(), listed->number)});
    }
    return entries;
}

std::vector<CliStationCatalog::Entry> CliStationCatalog::countyStations(const std::string& name) {
    std::vector<Entry> entries;
    const auto code = countryFolder(name);
    if (!dbOpen_ || !code) return entries;
    const auto rows = db_.query(
        "SELECT station, lat, longitude FROM climates2015counties WHERE state = ? ORDER BY station", {*code});
    for (const std::string& row : rows) {
        const auto bar = row.find('|');
        if (bar == std::string::npos) continue;
        // Splits at the first bar only, so "ADAMS|39.9|-91.2" gives the name "ADAMS" and the pair
        // "39.9|-91.2" as one text.
        entries.push_back({row.substr(0, bar), row.substr(bar + 1)});
    }
    return entries;
}

// Takes up to 40 characters of the file's first line, starting at the second. A file that cannot
// be read or has a shorter line than two characters gives an empty name.
std::string CliStationCatalog::readParStationName(const std::string& path) {
    trov::LineReader in(path);
    std::string line;
    if (!in.next(line) || line.size() < 2) return {};
    std::string name = line.substr(1, 40);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r')) name.pop_back();
    // A code set off by several blanks keeps one.
    const auto lastBlank = name.find_last_of(' ');
    // Only the last gap is narrowed: "CHICAGO IL   110072" becomes "CHICAGO IL 110072". When
    // nothing but blanks stands before the last word, the name stays as it is.
    if (lastBlank != std::string::npos) {
        const auto wordEnd = name.find_last_not_of(' ', lastBlank);
        if (wordEnd != std::string::npos) name = name.substr(0, wordEnd + 1) + " " + name.substr(lastBlank + 1);
    }
    return name;
}

std::optional<std::string> CliStationCatalog::nameForCode(std::string_view code) const {
    if (code.size() < 3) {
        for (const auto& s : us_states::kStates)
            if (code.size() == 2 && equalsIgnoringCase(s.code, code)) return std::string(s.name);
    }
    trov::LineReader in(trov::joinPath(folders_.data, kCountries));
    std::string line;
    const std::string key = std::string(code.substr(0, std::min<std::size_t>(3, code.size())));
    while (in.next(line)) {
        if (line.size() < 3) continue;
        std::string first = line.substr(0, 3);
        // A two-letter code leaves a blank in the third column: "CH China" gives "CH ", which must
        // lose the blank to equal the key "CH". The name starts after the third column.
        if (key.size() < 3) first = std::string(skipBlanks(first));
        if (first == key) return std::string(skipBlanks(std::string_view(line).substr(3)));
    }
    return std::nullopt;
}

// States are tried before countries, so a name found in both gives the state's code.
std::optional<std::string> CliStationCatalog::countryFolder(std::string_view name) const {
    for (const auto& s : us_states::kStates)
        if (equalsIgnoringCase(s.name, name)) return std::string(s.code);
    trov::LineReader in(trov::joinPath(folders_.data, kCountries));
    std::string line;
    while (in.next(line)) {
        if (line.size() < 3) continue;
        // The list holds two- and three-letter codes (the climate wizard appends the
        // latter): the name follows the whole code, the folder is its first two letters.
        const std::string_view text(line);
        const std::size_t codeEnd = std::min(text.find_first_of(" \t"), text.size());
        if (equalsIgnoringCase(skipBlanks(text.substr(codeEnd)), name)) return line.substr(0, 2);
    }
    return std::nullopt;
}

// Extracts one entry into the data folder and makes it temp.par there. A failure before the old
// temp.par is removed leaves that file in place; a failed copy leaves the old contents gone.
bool CliStationCatalog::copyParToTemp(const std::string& folder, const std::string& archive,
                                      const std::string& parFileName) const {
    // Names from lists and answers must stay in their folders.
    if (!trov::isPlainFileName(parFileName) || !trov::isPlainFileName(archive)) return false;
    if (folder != "." && !trov::isPlainFileName(folder)) return false;
    // "." stands for the install folder itself, which is why the check above lets it through.
    const std::string base = folder == "." ? folders_.install : trov::joinPath(folders_.install, folder);
    std::error_code ec;
    // create_directories returns false for a folder that already exists, so existence is tested
    // first.
    if (!fs::is_directory(base, ec) && !fs::create_directories(base, ec)) return false;
    fs::create_directories(folders_.data, ec);
    std::string parFile = parFileName;
    {
        ZipArchive zip;
        const auto found = trov::findFileIgnoringCase(trov::joinPath(base, archive));
        if (!found || !zip.open(found->string())) return false;
        // Archive entries are looked up as Windows did, without letter case.
        std::string entry = parFileName;
        for (auto e = zip.firstEntry(); e; e = zip.nextEntry())
            if (equalsIgnoringCase(*e, parFileName)) {
                entry = *e;
                break;
            }
        const bool extracted = zip.extract(entry, folders_.data);
        // The extracted file bears the archive's spelling, which a case-sensitive file system
        // needs for the copy below.
        parFile = entry;
        (void)zip.close();
        if (!extracted) return false;
    }
    const fs::path extracted = trov::joinPath(folders_.data, parFile);
    const fs::path temp = trov::joinPath(folders_.data, kTempPar);
    // A write-protected temp.par from an earlier run could block its own replacement.
    if (fs::exists(temp, ec)) trov::makeWritable(temp);
    fs::remove(temp, ec);
    const bool copied = fs::copy_file(extracted, temp, fs::copy_options::overwrite_existing, ec);
    // Removed whether or not the copy worked, so the extracted file does not turn up in later
    // listings of the data folder.
    fs::remove(extracted, ec);
    return copied;
}

// Picks the listed station whose value lies closest to the target; of equals the first wins. For
// 41.0, values of 40.0 and 41.5 differ by 1.0 and 0.5, so the second is taken. The starting 1000
// is also a limit: a station that far off or further is not chosen. code changes as soon as a
// station is found, even if the copy then fails.
std::optional<std::string> CliStationCatalog::findParFile(double target, std::string& code) const {
    double best = 1000;
    std::optional<std::string> file;
    trov::LineReader in(stationListPath());
    std::string line;
    while (in.next(line)) {
        const auto listed = readListedLine(line);
        if (!listed || !listed->value) continue;
        const double difference = std::abs(target - *listed->value);
        if (difference < best) {
            best = difference;
            file = trov::strprintf("%s%06d.par", listed->code.c_str(), listed->number);
            code = listed->code;
        }
    }
    if (!file) return std::nullopt;
    // Built before code is put in capitals, so the archive name keeps the list's spelling.
    const std::string stateArchive = code + ".zip";
    code = upper(code);
    // Installations ship one archive of every listed station; a per-state
    // archive serves where one is installed.
    const auto state = nameForCode(code);
    // The state's own archive counts only if the code has a name, the name is a plain one and the
    // file exists; otherwise the shared archive in the install folder is used.
    const bool ownArchive = state && trov::isPlainFileName(*state) &&
                            trov::findFileIgnoringCase(trov::joinPath(trov::joinPath(folders_.install, *state),
                                                                      stateArchive));
    const bool copied = ownArchive ? copyParToTemp(*state, stateArchive, *file)
                                   : copyParToTemp(".", parameterArchive(), *file);
    if (!copied) return std::nullopt;
    // The name tells which station was chosen; its contents are now in temp.par.
    return file;
}

// The fixed name serves when no configuration is loaded.
std::string CliStationCatalog::parameterArchive() {
    return gConfiguration ? gConfiguration->parameterArchiveFileName() : "parfiles-2015.zip";
}
