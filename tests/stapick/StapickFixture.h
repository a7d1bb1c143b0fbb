#pragma once
// Small map data written by the tests: a state of one or more rings, its
// counties and a few stations, in the picker's file formats.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"

#include "platform/core/Reporter.h"

namespace stapick_testing {

namespace fs = std::filesystem;

// Longitude and latitude pairs as the binary files hold them.
inline std::string points(const std::vector<float>& pairs) {
    std::string out;
    for (float v : pairs) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int b = 0; b < 4; ++b) out += static_cast<char>((bits >> (8 * b)) & 0xFF);
    }
    return out;
}

inline std::string record(const std::string& header, const std::vector<float>& pairs) {
    return header + "\n" + points(pairs);
}

// A square ring (closed by its first point) from (west, south) of the size.
inline std::vector<float> square(float west, float south, float size) {
    return {west, south, west + size, south, west + size, south + size, west, south + size, west, south};
}

class MapFiles {
public:
    MapFiles() { fs::create_directories(dir()); }
    fs::path dir() const { return tmp_.path(); }

    // Appends a state's records; its index line gets the offsets they start at.
    void addState(const std::string& code, const std::string& key, const std::vector<std::string>& outlines,
                  const std::vector<std::string>& counties) {
        index_ += code + "," + key + "," + std::to_string(states_.size()) + "," + std::to_string(counties_.size()) + "\n";
        for (const auto& o : outlines) states_ += o;
        for (const auto& c : counties) counties_ += c;
    }
    void setStations(const std::string& text) { stations_ = text; }
    void setIndex(const std::string& text) { index_ = text; }
    void write() const {
        testing_support::writeText(dir() / "mapdata.idx", index_);
        std::ofstream(dir() / "states.bin", std::ios::binary) << states_;
        std::ofstream(dir() / "counties_n.bin", std::ios::binary) << counties_;
        testing_support::writeText(dir() / "cli_stat.txt", stations_);
    }

private:
    testing_support::TempDir tmp_;
    std::string index_, states_, counties_, stations_;
};

// The sample installation's converted map data.
// The map files' boxes: plain notes (information), never the error icon.
inline std::vector<trov::RecordingReporter::Entry> mapFileBoxes(const trov::RecordingReporter& r) {
    std::vector<trov::RecordingReporter::Entry> out;
    for (const auto& e : r.entries())
        if (e.kind == trov::RecordingReporter::Kind::Info) out.push_back(e);
    return out;
}
inline bool hasMapFileBox(const trov::RecordingReporter& r, std::string_view caption, std::string_view part) {
    for (const auto& e : mapFileBoxes(r))
        if (e.caption == caption && e.text.find(part) != std::string::npos) return true;
    return false;
}

inline fs::path installedMapData() { return fs::path(TROV_INSTALL_DIR) / "data/climates/pluvex"; }

}  // namespace stapick_testing
