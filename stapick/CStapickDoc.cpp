/*
 * Loads the picker's data folder into states with their outlines, counties and climate stations.
 * The index file gives each state's codes and offsets, a reader follows the offsets into the two
 * binary files, and the station list is then spread over the states. Everything is collected in
 * local containers and moved into the document at the end, so an earlier failure changes nothing.
 * The states own the stations, while the document's flat station list only points at them.
 */
#include "stapick/CStapickDoc.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "stapick/MapDataFormats.h"
#include "stapick/MapRecordReader.h"

namespace {

using stapick::IndexEntry;

bool readLine(std::ifstream& in, std::string& line) {
    line.clear();
    return static_cast<bool>(std::getline(in, line));
}

using stapick::mapFileBox;

// Returns false so that a caller can report and fail in one statement.
bool cannotOpen(const char* name) {
    mapFileBox("Error", trov::strprintf("Can't open file %s", name));
    return false;
}

// An empty line counts as blank, since all_of holds for an empty range. The cast matters because
// isspace is undefined for negative char values.
bool blank(const std::string& line) {
    return std::ranges::all_of(line, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// The state slots of "mapdata.idx"; nothing, after a box, when it cannot be
// read whole: a line that is no state line loses a state.
std::optional<std::vector<IndexEntry>> readIndex(const std::string& dir) {
    const std::string path = dir + "/mapdata.idx";
    std::ifstream index(path);
    if (!index) return cannotOpen("mapdata.idx"), std::nullopt;
    std::vector<IndexEntry> entries;
    int number = 0;
    for (std::string line; readLine(index, line);) {
        // Counted before blank lines are skipped, so the box names the line as an editor shows it.
        ++number;
        if (blank(line)) continue;
        const auto entry = stapick::parseIndexLine(line);
        if (!entry) {
            mapFileBox("Error", trov::strprintf("bad data\n%s is damaged: line %d is not a state line.", path.c_str(),
                                                number));
            return std::nullopt;
        }
        // Tested before the entry is added: 49 states fit, and a fiftieth state line fails the
        // load.
        if (static_cast<int>(entries.size()) == CStapickDoc::kMaxStates) {
            mapFileBox("error", "too many states");
            return std::nullopt;
        }
        entries.push_back(*entry);
    }
    if (entries.empty()) {
        mapFileBox("Error", trov::strprintf("bad data\n%s is damaged: it holds no state.", path.c_str()));
        return std::nullopt;
    }
    return entries;
}

}  // namespace

// Returns null for an unknown code. The document keeps ownership, and the pointer dies with the
// next successful load.
CMapUSState* CStapickDoc::findState(const std::string& code) const {
    for (const auto& s : states_)
        if (stapick::sameIgnoringCase(s->code(), code)) return s.get();
    return nullptr;
}

// Places every state's objects again after the map scale has changed; the view calls it before it
// repaints.
void CStapickDoc::rescale() {
    for (auto& s : states_) s->rescale();
}

// All four files are opened before any record is read, so a file that cannot be opened ends the
// load early.
bool CStapickDoc::OnNewDocument(const std::string& dataDirOption, const std::string& stationFile,
                                const stapick::MapScale* view) {
    const std::string dir = dataDirOption.empty() ? "." : dataDirOption;
    const auto entries = readIndex(dir);
    if (!entries) return false;
    std::ifstream states(dir + "/states.bin", std::ios::binary);
    if (!states) return cannotOpen("states.bin");
    std::ifstream counties(dir + "/counties_n.bin", std::ios::binary);
    if (!counties) return cannotOpen("counties_n.bin");
    const std::string listPath = dir + "/" + (stationFile.empty() ? std::string("cli_stat.txt") : stationFile);
    std::ifstream list(listPath);
    if (!list) {
        trov::showErrorBox("Error", trov::strprintf("stapick: Can't open file: '%s'", listPath.c_str()));
        return false;
    }
    // Read aside: a load that fails keeps the map read before, and a second
    // load replaces the first instead of adding every state again.
    std::vector<std::unique_ptr<CMapUSState>> loaded;
    std::vector<CClimateStation*> stations;
    MapRecordReader reader(dir + "/states.bin", states, dir + "/counties_n.bin", counties, view);
    for (const IndexEntry& slot : *entries) {
        auto state = std::make_unique<CMapUSState>(slot.stateCode, slot.countyKey);
        if (!reader.outlines(*state, slot.outlineOffset) || !reader.counties(*state, slot.countyOffset)) return false;
        loaded.push_back(std::move(state));
    }
    int tooLong = 0;
    for (std::string line; readLine(list, line);) {
        stapick::StationLine s;
        const stapick::StationParse parsed = stapick::parseStationLine(line, s);
        // Only counted here, so that many such lines give one box after the load, which still
        // succeeds.
        if (parsed == stapick::StationParse::TextTooLong) ++tooLong;
        if (parsed != stapick::StationParse::Ok) continue;
        // A station belongs to the state named by the last two characters of its text: "AMES IA"
        // goes to "IA". Shorter text is compared whole.
        const std::string code = s.text.size() >= 2 ? s.text.substr(s.text.size() - 2) : s.text;
        // This comparison is case-sensitive, unlike findState. The first state with the code takes
        // the station, and a station matching no state is left out.
        const auto owner = std::ranges::find_if(loaded, [&](const auto& st) { return st->code() == code; });
        if (owner != loaded.end()) (*owner)->addStation(s.latitude, s.longitude, s.number, s.text, &stations, view);
    }
    // Both lists must be replaced together, because stations_ points into objects owned by
    // states_. Moving the vectors does not move those objects, so the collected pointers stay
    // valid.
    states_ = std::move(loaded);
    stations_ = std::move(stations);
    if (tooLong > 0)
        mapFileBox("Error", trov::strprintf(tooLong == 1 ? "stapick: %d station line of '%s' has a station "
                                                                   "text over %zu characters and was left out"
                                                                 : "stapick: %d station lines of '%s' have a station "
                                                                   "text over %zu characters and were left out",
                                                    tooLong, listPath.c_str(), stapick::kStationTextLimit));
    return true;
}
