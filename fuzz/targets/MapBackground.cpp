// A watershed map's background picture, read by the map's loader under the
// extension its first bytes suggest (BMP, JPEG, else TIFF), then drawn as the map draws it.
#include <QImage>
#include <QPainter>

#include "desktop/common/CDib.h"
#include "desktop/watershed/MapBackground.h"
#include "fuzz/FuzzSupport.h"

namespace {

const char* fileName(const std::uint8_t* data, std::size_t size) {
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return "background.bmp";
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8) return "background.jpg";
    return "background.tif";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, fileName(data, size), fuzz::World::Folders, [](const std::string& path) {
        CDib dib;
        if (!map_background::load(path, dib)) return;
        QImage target(64, 48, QImage::Format_RGB32);
        QPainter painter(&target);
        dib.drawStretched(painter, QPoint(0, 0), QSize(64, 48));
    });
    return 0;
}
