/*
 * Turns the choices of the wizard's first page into a folder, a station parameter file and
 * filled-in wizard state. The folder from prepareFolder is what adoptExistingFile and
 * adoptNearestStation expect, while adoptPickedFile works out its folders itself. The three routes
 * share temp.par in the generator folder: the first and the last of these write it through
 * copyToTemp from the recorded parFilePath, and adoptNearestStation reads it. Failures are told by
 * message boxes where they happen.
 */
#include "desktop/climate/wizard/ClimateLocation.h"

#include <algorithm>

#include "desktop/climate/stations/CliStationCatalog.h"
#include "desktop/climate/wizard/ClimateWizardState.h"
#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/GdsCountryList.h"
#include "engine/inputs/StationPar.h"
#include "engine/inputs/UsStates.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/core/PlainFileName.h"

namespace climate_location {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr const char* kTempPar = "temp.par";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // The length is last minus first plus one: for two blanks followed by abc, first is 2 and last
    // is 4, giving 3 characters.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The three-letter code: the word before the line's last one.
std::string codeOfLine(std::string_view line) {
    std::string_view rest = trimmed(line);
    // This cut drops the last word, the next keeps what follows the last blank: FRANCE FRA 12
    // becomes FRANCE FRA and then FRA. A line of one word has no blank to cut at, so the word
    // itself is returned.
    rest = trimmed(rest.substr(0, rest.find_last_of(" \t")));
    const auto cut = rest.find_last_of(" \t");
    return std::string(cut == std::string_view::npos ? rest : rest.substr(cut + 1));
}

// Replaces the target through a temporary, so a kill or a full disk leaves the
// user's file whole; a read-only target is made writable first. False with the
// reason in *why.
bool replaceFile(const fs::path& from, const fs::path& to, std::string* why) {
    std::error_code ec;
    if (fs::exists(to, ec)) trov::makeWritable(to);
    return trov::copyFileSafely(from, to, why);
}

bool samePathIgnoringCase(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // weakly_canonical also accepts a path whose last parts do not exist yet, as may be the case
    // for a copy still to be made.
    const fs::path x = fs::weakly_canonical(a, ec), y = fs::weakly_canonical(b, ec);
    return equalsIgnoringCase(x.string(), y.string());
}

}  // namespace

std::vector<Country> readCountries(const fs::path& path) {
    std::vector<Country> out;
    trov::LineReader in(path);
    std::string line;
    // The size is tested first, so no further line is read once the list is full; lines that do
    // not parse take up no place.
    while (out.size() < kCountryLimit && in.next(line)) {
        gds_countries::Country parsed;
        if (gds_countries::parseCountryLine(line, parsed)) out.push_back({parsed.name, codeOfLine(line)});
    }
    return out;
}

const std::vector<std::string>& stateNames() {
    // Sorted once, on the first call; the returned reference stays valid for the rest of the run.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const auto& s : us_states::kStates) v.emplace_back(s.name);
        std::ranges::sort(v);
        return v;
    }();
    return names;
}

bool isUnitedStates(std::string_view country) { return equalsIgnoringCase(country, "UNITED STATES"); }

bool isUsMainland(std::string_view country, std::string_view state) {
    if (!isUnitedStates(country)) return false;
    // The country matches in any letter case, but the state must be spelled exactly as here; any
    // other state text counts as mainland.
    for (const char* off : {"Alaska", "Hawaii", "Pacific Islands", "Puerto Rico"})
        if (state == off) return false;
    return true;
}

std::optional<std::string> cleanStationName(std::string_view typed) {
    std::string name(trimmed(typed));
    // St/Louis becomes St_Louis, and a tab inside the name becomes an underscore, while blanks at
    // the ends are already gone. The cast keeps bytes above 0x7F, such as those of accented UTF-8
    // letters, from comparing as negative numbers below 0x20.
    for (char& c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
    if (name.empty()) return std::nullopt;
    return name;
}

// adoptPickedFile also searches for the picker's file by this form, so a change here affects
// lookups as well as new files.
std::string parFileName(std::string_view stationName, std::string_view code) {
    return std::string(stationName) + " " + std::string(code) + ".par";
}

bool registerCountry(const fs::path& countriesFile, const Country& country) {
    std::string text;
    if (const auto old = trov::readWholeFile(countriesFile)) text = *old;
    trov::LineReader in(countriesFile);
    std::string line;
    // Only the first three characters are compared: a line starting with fra matches the code FRA,
    // and the list is left untouched.
    while (in.next(line))
        if (line.size() >= 3 && equalsIgnoringCase(std::string_view(line).substr(0, 3), country.code.substr(0, 3)))
            return true;
    // Without this break, a last line lacking its newline would run together with the new entry.
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += trov::strprintf("%s   %s\n", country.code.c_str(), country.name.c_str());
    std::string why;
    if (!trov::writeFileSafely(countriesFile, text, &why)) {
        trov::showErrorBox("Could not open file", "Could not open countries.txt\n" + why);
        return false;
    }
    return true;
}

// Both references are kept, so the wizard state and the catalogue must outlive the maker; the
// const methods still write to the state through its reference.
LocationMaker::LocationMaker(ClimateWizardState& wizard, const CliStationCatalog& catalogue)
    : wizard_(wizard), catalogue_(catalogue) {}

fs::path LocationMaker::generatorDir() const { return gDirectories.climateGeneratorDir(); }

std::string LocationMaker::codeFor(const Choice& choice) const {
    if (!isUnitedStates(choice.country)) return choice.countryCode;
    // In the United States the code belongs to the state and is looked up in the catalogue; a
    // state without an entry gives an empty code.
    return catalogue_.countryFolder(choice.state).value_or(std::string());
}

// create_directories returns false for a folder that already exists, so is_directory is asked
// first. The result is the bare folder name, relative to the generator folder.
std::optional<std::string> LocationMaker::prepareFolder(const Choice& choice) const {
    const bool us = isUnitedStates(choice.country);
    const std::string folder = us ? choice.state : choice.country;
    std::error_code ec;
    const fs::path path = generatorDir() / folder;
    // Names from the lists become folders: they must stay in the generator's.
    if (!trov::isPlainFileName(folder) || (!fs::is_directory(path, ec) && !fs::create_directories(path, ec))) {
        trov::showErrorBox(choice.country, "Could not create new climate directory");
        return std::nullopt;
    }
    if (!us) registerCountry(generatorDir() / "countries.txt", {choice.country, choice.countryCode});
    return folder;
}

// The chosen file is first copied under its own name, then read from that copy and written again
// as the station's file with the new name and code. The coordinates come from the file, not from
// the choice.
bool LocationMaker::adoptExistingFile(const fs::path& chosen, const Choice& choice, const std::string& folder) const {
    const fs::path copy = generatorDir() / folder / chosen.filename();
    std::string why;
    // A file picked from the location's own folder is already in place and must not be copied onto
    // itself.
    if (!samePathIgnoringCase(chosen, copy) && !replaceFile(chosen, copy, &why)) {
        trov::showErrorBox("Could not copy PAR file to PLUVEX subdirectory", copy.string() + "\n" + why);
        return false;
    }
    const std::string code = codeFor(choice);
    if (isUnitedStates(choice.country)) wizard_.stateName = choice.state;
    stationPar par(copy.string());
    if (!par.read()) return true;
    wizard_.locationCode = code;
    wizard_.countryName = choice.country;
    wizard_.latitude = par.getLatitude();
    wizard_.longitude = par.getLongitude();
    par.setStationName(choice.stationName);
    par.setStateCode(code);
    const std::string name = parFileName(choice.stationName, code);
    // Must be set before the write and copyToTemp, which both take the path from the state.
    wizard_.parFilePath = (fs::path(folder) / name).string();
    if (!par.write((generatorDir() / wizard_.parFilePath).string())) {
        trov::showErrorBox("Could not copy file", (generatorDir() / wizard_.parFilePath).string());
        return true;
    }
    // The importer's monthly means come from "temp.par": the location's own, not an earlier run's.
    // A failed copy is told by the copy, and the build page stages the file again before it runs.
    static_cast<void>(copyToTemp());
    return true;
}

bool LocationMaker::adoptPickedFile(const std::string& pickerFolder, const std::string& pickedName,
                                    const Choice& choice) const {
    // The name is rebuilt with the code of the picker's folder, because that folder is searched
    // first; the chosen state may be another.
    const std::string pickedCode = catalogue_.countryFolder(pickerFolder).value_or(std::string());
    const std::string name = parFileName(pickedName, pickedCode);
    if (!trov::isPlainFileName(pickerFolder) || !trov::isPlainFileName(name)) return false;
    const auto found = trov::findFileIgnoringCase(generatorDir() / pickerFolder / name);
    if (!found) {
        trov::showErrorBox("Could not copy file", (generatorDir() / pickerFolder / name).string());
        return false;
    }
    fs::path file = *found;
    if (!equalsIgnoringCase(pickerFolder, choice.state)) {
        std::error_code ec;
        fs::create_directories(generatorDir() / choice.state, ec);
        const fs::path target = generatorDir() / choice.state / found->filename();
        trov::makeWritable(*found);
        std::string why;
        if (!replaceFile(*found, target, &why)) {
            trov::showErrorBox(target.string(), "Could not copy file\n" + why);
        } else {
            // The original goes only after the copy has succeeded. After a failed copy, file still
            // points into the picker's folder, and the lines below record that place.
            fs::remove(*found, ec);
            file = target;
        }
    }
    wizard_.countryName = choice.country;
    wizard_.stateName = choice.state;
    wizard_.locationCode = codeFor(choice);
    // Taken from where the file ended up: Ames IA.par in the generator's Iowa folder is recorded
    // as that folder name plus the file name.
    wizard_.parFilePath = (fs::path(file.parent_path().filename()) / file.filename()).string();
    // The picker writes the picked point into the file it built.
    stationPar par(file.string());
    if (par.read()) {
        wizard_.latitude = par.getLatitude();
        wizard_.longitude = par.getLongitude();
    }
    return copyToTemp();
}

// A plain overwrite is tried first. When it fails, for instance on a read-only temp.par, the old
// file is made writable and removed before a second attempt, which alone then decides the result.
bool LocationMaker::copyToTemp() const {
    const fs::path source = generatorDir() / wizard_.parFilePath;
    const fs::path temp = generatorDir() / kTempPar;
    std::error_code ec;
    if (fs::copy_file(source, temp, fs::copy_options::overwrite_existing, ec)) return true;
    if (!trov::makeWritable(temp)) trov::showErrorBox(source.string(), "Could not copy file to temp.par");
    // remove also returns false when there was nothing to remove, so exists tells the two cases
    // apart.
    if (!fs::remove(temp, ec) && fs::exists(temp)) trov::showErrorBox(source.string(), "Could not remove temp.par");
    if (!fs::copy_file(source, temp, fs::copy_options::overwrite_existing, ec)) {
        trov::showErrorBox(source.string(), "Could not copy file to temp.par (second attempt)");
        return false;
    }
    return true;
}

bool LocationMaker::adoptNearestStation(const Choice& choice, const std::string& folder) const {
    std::string listedCode;
    // Has to come before temp.par is read: the parameters of the station found are taken from that
    // file below.
    const auto nearest = catalogue_.findParFile(choice.latitude, listedCode);
    // The location stays where the user put it, whatever state the nearest listed station lies in.
    const std::string code = codeFor(choice);
    wizard_.countryName = choice.country;
    if (isUnitedStates(choice.country)) wizard_.stateName = choice.state;
    wizard_.locationCode = code;
    wizard_.parFilePath = (fs::path(folder) / parFileName(choice.stationName, code)).string();
    wizard_.latitude = choice.latitude;
    wizard_.longitude = choice.longitude;
    const fs::path target = generatorDir() / wizard_.parFilePath;
    // Without a station found, "temp.par" is what an earlier run left: another station's.
    if (!nearest) {
        trov::showErrorBox(target.string(), trov::strprintf("Could not get the parameters of the listed station "
                                                            "nearest to latitude %.2f.",
                                                            static_cast<double>(choice.latitude)));
        return true;
    }
    // The listed station's file serves as a template: its name, code and position are replaced by
    // the new location's, and the result goes to the target.
    stationPar par((generatorDir() / kTempPar).string());
    if (par.read()) {
        par.setStationName(choice.stationName);
        par.setStateCode(code);
        par.setLatitude(choice.latitude);
        par.setLongitude(choice.longitude);
        if (par.write(target.string())) return true;
    }
    trov::showErrorBox(target.string(), "Could not copy file");
    // Each path returns true: a failure is told by its box, and the state already names the
    // location.
    return true;
}

}  // namespace climate_location
