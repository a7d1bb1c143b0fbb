#include "stapick/CStapickDoc.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "stapick/MapDataFormats.h"

namespace {

using stapick::IndexEntry;

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) ==
                                                               std::tolower(static_cast<unsigned char>(y)); });
}

bool readLine(std::ifstream& in, std::string& line) {
    line.clear();
    return static_cast<bool>(std::getline(in, line));
}

// Points of a binary record: little-endian 32-bit floats, longitude and
// latitude by turns. Nothing on a short read (or a count past the file's end)
// or a point off the earth.
std::optional<std::vector<float>> readPoints(std::ifstream& in, long count, std::uintmax_t fileSize) {
    const std::streamoff at = in.tellg();
    if (at < 0 || count < 0 || static_cast<std::uintmax_t>(count) * 8 > fileSize - static_cast<std::uintmax_t>(at))
        return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<size_t>(count) * 8);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    std::vector<float> values(static_cast<size_t>(count) * 2);
    for (size_t i = 0; i < values.size(); ++i) {
        const unsigned char* b = &bytes[i * 4];
        const std::uint32_t bits = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                   static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        std::memcpy(&values[i], &bits, sizeof bits);
    }
    for (size_t i = 0; i + 1 < values.size(); i += 2)
        if (!stapick::isOnEarth(values[i], values[i + 1])) return std::nullopt;
    return values;
}

std::uintmax_t sizeOf(std::ifstream& in) {
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    return size < 0 ? 0 : static_cast<std::uintmax_t>(size);
}

class Loader {
public:
    Loader(std::ifstream& states, std::ifstream& counties, const stapick::MapScale* view)
        : states_(states), counties_(counties), statesSize_(sizeOf(states)), countiesSize_(sizeOf(counties)),
          view_(view) {}

    bool outlines(CMapUSState& state, long offset) {
        states_.clear();
        states_.seekg(offset);
        std::string line;
        if (!readLine(states_, line)) return true;
        for (auto header = stapick::parseOutlineHeader(line); header;) {
            const auto points = readPoints(states_, header->pointCount, statesSize_);
            if (!points) return badData();
            state.addOutlinePairs(*points, CMapPolygon::kState, view_);
            if (!readLine(states_, line)) break;
            header = stapick::parseOutlineHeader(line);
            if (header && !sameIgnoringCase(header->stateCode, state.code())) break;
        }
        return true;
    }

    bool counties(CMapUSState& state, long offset) {
        counties_.clear();
        counties_.seekg(offset);
        std::string line;
        while (readLine(counties_, line)) {
            const stapick::CountyHeader h = stapick::splitCountyHeader(line);
            if (h.key.substr(0, 2) != state.countyKey()) break;
            const auto points = readPoints(counties_, h.pointCount, countiesSize_);
            if (!points) return badData();
            state.addCountyPairs(h.name, h.key, *points, view_);
        }
        return true;
    }

private:
    static bool badData() {
        trov::showErrorBox("Error", "bad data");
        return false;
    }

    std::ifstream& states_;
    std::ifstream& counties_;
    std::uintmax_t statesSize_, countiesSize_;
    const stapick::MapScale* view_;
};

bool cannotOpen(const char* name) {
    trov::showErrorBox("Error", trov::strprintf("Can't open file %s", name));
    return false;
}

}  // namespace

CMapUSState* CStapickDoc::findState(const std::string& code) const {
    for (const auto& s : states_)
        if (sameIgnoringCase(s->code(), code)) return s.get();
    return nullptr;
}

void CStapickDoc::rescale() {
    for (auto& s : states_) s->rescale();
}

bool CStapickDoc::OnNewDocument(const std::string& dataDirOption, const std::string& stationFile,
                                const stapick::MapScale* view) {
    // A second load replaces the first instead of adding every state again.
    stations_.clear();
    states_.clear();
    const std::string dir = dataDirOption.empty() ? "." : dataDirOption;
    std::ifstream index(dir + "/mapdata.idx");
    if (!index) return cannotOpen("mapdata.idx");
    std::vector<IndexEntry> entries;
    for (std::string line; readLine(index, line);) {
        const auto entry = stapick::parseIndexLine(line);
        if (!entry) continue;
        if (static_cast<int>(entries.size()) == kMaxStates) {
            trov::showErrorBox("error", "too many states");
            return false;
        }
        entries.push_back(*entry);
    }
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
    Loader loader(states, counties, view);
    for (const IndexEntry& slot : entries) {
        auto state = std::make_unique<CMapUSState>(slot.stateCode, slot.countyKey);
        if (!loader.outlines(*state, slot.outlineOffset) || !loader.counties(*state, slot.countyOffset)) {
            states_.clear();
            return false;
        }
        states_.push_back(std::move(state));
    }
    int tooLong = 0;
    for (std::string line; readLine(list, line);) {
        stapick::StationLine s;
        const stapick::StationParse parsed = stapick::parseStationLine(line, s);
        if (parsed == stapick::StationParse::TextTooLong) ++tooLong;
        if (parsed != stapick::StationParse::Ok) continue;
        const std::string code = s.text.size() >= 2 ? s.text.substr(s.text.size() - 2) : s.text;
        const auto owner = std::ranges::find_if(states_, [&](const auto& st) { return st->code() == code; });
        if (owner != states_.end()) (*owner)->addStation(s.latitude, s.longitude, s.number, s.text, &stations_, view);
    }
    if (tooLong > 0)
        trov::showErrorBox("Error", trov::strprintf("stapick: %d station lines of '%s' have a station text over %zu "
                                                    "characters and were left out",
                                                    tooLong, listPath.c_str(), stapick::kStationTextLimit));
    return true;
}
