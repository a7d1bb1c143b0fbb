// The station picker's data files loaded as its document loads them, then
// rescaled, hit-tested and drawn: TROV_FUZZ_STAPICK 0 reads the input as the
// map data ("mapdata.idx", "states.bin" and "counties_n.bin" one after the
// other, each ended by a line "@@file@@") with a small station list; 1 reads it
// as the station list on a small map of two states.
#include <QImage>
#include <QPainter>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "stapick/CStapickDoc.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileEnd = "@@file@@\n";

void write(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Longitude and latitude pairs as the binary files hold them.
std::string points(const std::vector<float>& pairs) {
    std::string out(pairs.size() * 4, '\0');
    std::memcpy(out.data(), pairs.data(), out.size());
    return out;
}

std::vector<float> square(float west, float south, float size) {
    return {west, south, west + size, south, west + size, south + size, west, south + size, west, south};
}

// A state of two rings and two counties, and one of a ring.
void writeSmallMap(const fs::path& dir) {
    const std::string inStates = "\"IN\",\"US\",5\n" + points(square(-88, 38, 3)) + "\"in\",\"US\",-5\n" +
                                 points(square(-87, 37, 1));
    const std::string inCounties = "\"18\",\"Tippecanoe\",5\n" + points(square(-87, 40, 1)) + "\"18\",\"Owen\",5\n" +
                                   points(square(-87, 39, 1));
    const std::string iaStates = "\"IA\",\"US\",5\n" + points(square(-96, 41, 3));
    const std::string iaCounties = "\"19\",\"Story\",5\n" + points(square(-94, 41, 1));
    write(dir / "mapdata.idx", "IN,18,0,0\nIA,19," + std::to_string(inStates.size()) + "," +
                                   std::to_string(inCounties.size()) + "\n");
    write(dir / "states.bin", inStates + iaStates);
    write(dir / "counties_n.bin", inCounties + iaCounties);
}

void use(CStapickDoc& doc, stapick::MapScale& scale) {
    QImage image(140, 90, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(0.2, -0.2);
    const QImage symbol(10, 16, QImage::Format_RGB32);
    for (const float s : {1.0f, 3.5f}) {
        scale.set(s);
        doc.rescale();
        for (const auto& state : doc.stateList()) {
            std::string county;
            state->hitTest(150, -100, &county);
            state->getExtent(true);
            state->getExtent(false);
            state->drawOutlines(painter, true);
            state->drawCounties(painter, false);
            state->drawStations(painter, symbol);
            float lon = 0, lat = 0;
            std::string text;
            state->findStationAt(420, -142, &lon, &lat, &text);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "stapick/input", fuzz::World::Folders, [&](const std::string& path) {
        const fs::path dir = fs::path(path).parent_path();
        const std::string_view input(reinterpret_cast<const char*>(data), size);
        if (TROV_FUZZ_STAPICK == 0) {
            std::string_view rest = input;
            for (const char* name : {"mapdata.idx", "states.bin", "counties_n.bin"}) {
                const auto end = rest.find(kFileEnd);
                write(dir / name, rest.substr(0, end));
                rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + kFileEnd.size());
            }
            write(dir / "cli_stat.txt", "40.42 -86.92 120784 FERNHALL RIDGE IN\n42.50 -91.45 130200 ORCHARD GROVE IA\n");
        } else {
            writeSmallMap(dir);
            write(dir / "cli_stat.txt", input);
        }
        stapick::MapScale scale;
        CStapickDoc doc;
        if (doc.OnNewDocument(dir.string(), "", &scale)) use(doc, scale);
    });
    return 0;
}
